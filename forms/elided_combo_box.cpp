/*
 * Draws a combo box whose current entry is cut to fit, while the entries and currentText() stay
 * untouched. Painting and the tool tip both go through ShownText(), so the tip gives the full
 * entry exactly when the fitted text differs from it. The tip is worked out again when the text,
 * hint, size, font or style changes, since each can alter the fit or the tip.
 */
#include "elided_combo_box.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TElidedComboBox::TElidedComboBox(QWidget* Parent) : QComboBox(Parent) {
  connect(this, &QComboBox::currentTextChanged, this, [this] { UpdateToolTip(); });
}

void TElidedComboBox::SetHint(const QString& Text) {
  Hint = Text;
  UpdateToolTip();
}

// The room the style gives the entry's text, less the margin it draws it with.
int TElidedComboBox::TextWidth() const {
  QStyleOptionComboBox Option;
  initStyleOption(&Option);
  const QRect Field = style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this);
  return Field.width() - 4;
}

QString TElidedComboBox::ShownText() const {
  const QString Text = currentText();
  const QFontMetrics Metrics = fontMetrics();
  const int Width = TextWidth();
  if (Metrics.horizontalAdvance(Text) <= Width)
    return Text;
  // An entry without this role yields an invalid variant, whose toInt() is 0, so it falls through
  // to the plain middle cut.
  const int Kept = currentIndex() >= 0 ? itemData(currentIndex(), KeptEndRole).toInt() : 0;
  if (Kept > 0 && Kept < Text.size()) {
    const QString End = Text.right(Kept);
    const QString Start =
        Metrics.elidedText(Text.left(Text.size() - Kept), Qt::ElideRight, Width - Metrics.horizontalAdvance(End));
    // Some of the start must be left to read, more than the ellipsis alone.
    if (Start.size() > 2)
      return Start + End;
  }
  return Metrics.elidedText(Text, Qt::ElideMiddle, Width);
}

void TElidedComboBox::UpdateToolTip() {
  setToolTip(ShownText() == currentText() ? Hint : currentText());
}

void TElidedComboBox::paintEvent(QPaintEvent* /*Event*/) {
  QStylePainter Painter(this);
  QStyleOptionComboBox Option;
  initStyleOption(&Option);
  Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
  // The frame is drawn with the option as it stands; only the label gets the shortened text.
  Option.currentText = ShownText();
  Painter.drawControl(QStyle::CE_ComboBoxLabel, Option);
}

void TElidedComboBox::resizeEvent(QResizeEvent* Event) {
  QComboBox::resizeEvent(Event);
  UpdateToolTip();
}

void TElidedComboBox::changeEvent(QEvent* Event) {
  QComboBox::changeEvent(Event);
  if (Event->type() == QEvent::FontChange || Event->type() == QEvent::StyleChange)
    UpdateToolTip();
}
