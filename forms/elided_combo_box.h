// A list box that keeps its designed width: a current entry too long for it is
// shown with its middle left out, and its tool tip then gives the whole entry.
// An entry may name how much of its end to keep whole (KeptEndRole): then the
// part before it gives way first ("Krita — Ölf… — Pro Pen 3D (Tip)"). The
// drop-down shows every entry in full.
#pragma once

#include <QComboBox>

class TElidedComboBox : public QComboBox {
  Q_OBJECT

public:
  // An item's number of characters at its end that stay whole while the text
  // before them can give way.
  static constexpr int KeptEndRole = Qt::UserRole + 1;

  explicit TElidedComboBox(QWidget* Parent = nullptr);

  // What the tool tip says while the entry is shown whole.
  void SetHint(const QString& Text);
  // The text the box shows of its current entry.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  void UpdateToolTip();
  int TextWidth() const;

  QString Hint;
};
