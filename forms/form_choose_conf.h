// The chooser that asks which of the driver's preference files to open when
// more than one exists: its modal result is 1, 2 or 3 for the button pressed.
#pragma once

#include <QDialog>

class QPushButton;

class TFormChoose : public QDialog {
  Q_OBJECT
public:
  explicit TFormChoose(QWidget* Parent = nullptr);

  QPushButton* WB;
  QPushButton* PB;
  QPushButton* IB;

public slots:
  void WBClick();
  void PBClick();
  void IBClick();

protected:
  void changeEvent(QEvent* Event) override;

private:
  // Sets every text the chooser shows in the current language.
  void Retranslate();
};
