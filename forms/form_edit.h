// The advanced curve editor: the shown curve's control points and thresholds
// typed in as whole numbers, each clamped to 0..PressureResolution.
#pragma once

#include "tt_typedef.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;
class TPrompts;

class TFormEdit : public QDialog {
  Q_OBJECT
public:
  TFormEdit(std::shared_ptr<TPrompts> Prompts, QWidget* Parent = nullptr);

  void SetData(std::int32_t Index, const APen& PenArray);
  APen GetData() const { return Pens; }
  std::int32_t ClampValue(std::int32_t Value) const;

  QLineEdit* P1X;
  QLineEdit* P1Y;
  QLineEdit* P2X;
  QLineEdit* P2Y;
  QLineEdit* P3X;
  QLineEdit* P3Y;
  QLineEdit* UT;
  QLineEdit* LT;
  QPushButton* OKButton;
  QPushButton* CancelButton;

public slots:
  void OKButtonClick();

private:
  // The edits in the order of CurveFields, in which they are validated and stored.
  std::array<QLineEdit*, 8> Edits() const;

  std::shared_ptr<TPrompts> Prompts;
  std::int32_t PenIndex = -1;
  APen Pens;
};
