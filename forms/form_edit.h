// The advanced curve editor: the shown curve's control points and thresholds
// typed in as whole numbers, each clamped to 0..PressureResolution; a curve
// without a positive resolution takes none (curve_values.h).
#pragma once

#include "tt_typedef.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TPrompts;

class TFormEdit : public QDialog {
  Q_OBJECT
public:
  TFormEdit(std::shared_ptr<TPrompts> Prompts, QWidget* Parent = nullptr);

  // The curve to edit. The dialog works on its own copy; the caller puts the
  // result where it belongs.
  void SetData(const Pen& Curve);
  // The curve as "Apply" left it: every field stored, or those before a
  // refused one. Unchanged when nothing was applied.
  const Pen& GetData() const { return Curve; }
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

protected:
  void changeEvent(QEvent* Event) override;

private:
  // Sets every text the dialog shows in the current language.
  void Retranslate();
  // The edits in the order of CurveFields, in which they are validated and stored.
  std::array<QLineEdit*, 8> Edits() const;

  std::shared_ptr<TPrompts> Prompts;
  Pen Curve;
  QLabel* LabelPoint;
  QLabel* LabelForce;
  QLabel* LabelOpacity;
  QLabel* LabelThreshold;
  QLabel* LabelLower;
  QLabel* LabelCenter;
  QLabel* LabelUpper;
  QLabel* LabelLT;
  QLabel* LabelUT;
};
