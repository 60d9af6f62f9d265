#include "text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// What a control keeps of its last fit: the whole text and the text shown for
// it, the hint and the tool tip shown for it, and its geometry before and after.
const char* const FullTextKey = "quillmereFullText";
const char* const ShownTextKey = "quillmereShownText";
const char* const HintKey = "quillmereHint";
const char* const ShownHintKey = "quillmereShownHint";
const char* const DesignedKey = "quillmereDesignedPlace";
const char* const FittedKey = "quillmereFittedPlace";
// A caption's own left edge, and the one KeepBefore gave it.
const char* const DesignedLeftKey = "quillmereDesignedLeft";
const char* const MovedLeftKey = "quillmereMovedLeft";

bool InLayout(const QLayout* Layout, const QWidget* Control) {
  for (int I = 0; I < Layout->count(); ++I) {
    QLayoutItem* Item = Layout->itemAt(I);
    if (Item->widget() == Control)
      return true;
    if (const QLayout* Inner = Item->layout(); Inner && InLayout(Inner, Control))
      return true;
  }
  return false;
}

QString TextOf(const QWidget* Control) {
  if (const auto* Label = qobject_cast<const QLabel*>(Control))
    return Label->text();
  if (const auto* Button = qobject_cast<const QAbstractButton*>(Control))
    return Button->text();
  return {};
}

void SetTextOf(QWidget* Control, const QString& Text) {
  if (auto* Label = qobject_cast<QLabel*>(Control))
    Label->setText(Text);
  else if (auto* Button = qobject_cast<QAbstractButton*>(Control))
    Button->setText(Text);
}

// A button's '&' marks its shortcut key; so does a label's that has a buddy.
bool ShowsMnemonic(const QWidget* Control) {
  if (const auto* Label = qobject_cast<const QLabel*>(Control))
    return Label->buddy() != nullptr;
  return qobject_cast<const QAbstractButton*>(Control) != nullptr;
}

// The text as the control draws it: without the '&' of a shortcut key.
QString Drawn(const QWidget* Control, const QString& Text) {
  if (!ShowsMnemonic(Control))
    return Text;
  QString Result;
  Result.reserve(Text.size());
  for (qsizetype I = 0; I < Text.size(); ++I) {
    if (Text[I] == QLatin1Char('&')) {
      if (I + 1 < Text.size() && Text[I + 1] == QLatin1Char('&'))
        Result += QLatin1Char('&');
      else
        continue;
      ++I;
      continue;
    }
    Result += Text[I];
  }
  return Result;
}

// The controls the fitter looks after: their text is one line or a few of plain
// text, drawn at the place the window gave them.
bool Fittable(const QWidget* Control) {
  if (Control->isWindow() || !Control->parentWidget())
    return false;
  if (const QLayout* Layout = Control->parentWidget()->layout(); Layout && InLayout(Layout, Control))
    return false;
  if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
    // KeepBefore looks after the captions whose texts change while the window is in use.
    if (Label->property(DesignedLeftKey).isValid())
      return false;
    if (Label->wordWrap() || !Label->pixmap().isNull() || Label->movie() || Label->text().isEmpty())
      return false;
    const Qt::TextFormat Format = Label->textFormat();
    return Format == Qt::PlainText || (Format == Qt::AutoText && !Qt::mightBeRichText(Label->text()));
  }
  if (const auto* Button = qobject_cast<const QAbstractButton*>(Control)) {
    if (const auto* Tool = qobject_cast<const QToolButton*>(Control);
        Tool && Tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      return false;
    return !Button->text().isEmpty();
  }
  return false;
}

int FlagsOf(const QWidget* Control) {
  return ShowsMnemonic(Control) ? int(Qt::TextShowMnemonic) : 0;
}

int TextWidth(const QWidget* Control, const QString& Text) {
  return Control->fontMetrics().size(FlagsOf(Control), Text).width();
}

// A label's width for Text, as QLabel sizes itself, but not widened to its
// minimum size: margins, indent, frame and contents margins around the text.
int LabelWidth(const QLabel* Label, const QString& Text) {
  const QFontMetrics Metrics = Label->fontMetrics();
  int Extra = 2 * Label->margin() + (Label->width() - Label->contentsRect().width());
  int Indent = Label->indent();
  if (Indent < 0 && Label->frameWidth() > 0)
    Indent = Metrics.horizontalAdvance(QLatin1Char('x')) - 2 * Label->margin();
  if (Indent > 0 && (Label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
    Extra += Indent;
  const int Flags = int(Label->alignment()) | FlagsOf(Label);
  return Metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Flags, Text).width() + Extra;
}

// A push button's width for Text, as QPushButton sizes itself, but without the
// least width some styles give every button with a text (75 or 80 pixels): the
// design's narrower buttons are wide enough as long as their text fits.
int PushButtonWidth(const QPushButton* Button, const QString& Text) {
  QStyleOptionButton Option;
  Option.initFrom(Button);
  Option.features = QStyleOptionButton::None;
  if (Button->isFlat())
    Option.features |= QStyleOptionButton::Flat;
  if (Button->menu())
    Option.features |= QStyleOptionButton::HasMenu;
  if (Button->autoDefault())
    Option.features |= QStyleOptionButton::AutoDefaultButton;
  if (Button->isDefault())
    Option.features |= QStyleOptionButton::DefaultButton;
  Option.text = Text;
  Option.icon = Button->icon();
  Option.iconSize = Button->iconSize();
  int Width = 0, Height = 0;
  if (!Button->icon().isNull()) {
    Width += Option.iconSize.width() + 4;
    Height = Option.iconSize.height();
  }
  const QSize TextSize = Button->fontMetrics().size(Qt::TextShowMnemonic, Text);
  Width += TextSize.width();
  Height = std::max(Height, TextSize.height());
  if (Button->menu())
    Width += Button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &Option, Button);
  // Far above any least width, the style adds only its frame and margins.
  constexpr int Wide = 10000;
  return Button->style()
             ->sizeFromContents(QStyle::CT_PushButton, &Option, QSize(Width + Wide, Height), Button)
             .width() -
         Wide;
}

// The width the control needs for its current text.
int Needed(const QWidget* Control) {
  if (const auto* Label = qobject_cast<const QLabel*>(Control))
    return LabelWidth(Label, Label->text());
  if (const auto* Push = qobject_cast<const QPushButton*>(Control))
    return PushButtonWidth(Push, Push->text());
  return Control->sizeHint().width();
}

// Whether the control shows its text whole at Width: a label also when only
// the empty side of its last glyph is cut (its box may end under the next
// control's, as the graph's information line is designed).
bool FitsIn(const QWidget* Control, int Need, int Width) {
  if (Need <= Width)
    return true;
  const auto* Label = qobject_cast<const QLabel*>(Control);
  if (!Label || Label->text().contains(QLatin1Char('\n')) ||
      (QStyle::visualAlignment(Label->layoutDirection(), Label->alignment()) & (Qt::AlignRight | Qt::AlignHCenter)))
    return false;
  const int Ink = Label->contentsRect().left() + Label->margin() +
                  Label->fontMetrics().tightBoundingRect(Drawn(Label, Label->text())).right() + 1;
  return Ink <= Width;
}

bool GrowsLeft(const QWidget* Control) {
  const auto* Label = qobject_cast<const QLabel*>(Control);
  return Label && (QStyle::visualAlignment(Label->layoutDirection(), Label->alignment()) & Qt::AlignRight);
}

bool FixedWidth(const QWidget* Control) {
  return Control->minimumWidth() == Control->maximumWidth();
}

void Place(QWidget* Control, const QRect& Rect) {
  if (FixedWidth(Control))
    Control->setFixedWidth(Rect.width());
  Control->setGeometry(Rect);
}

// The place the window designed for the control, as it is now: a control the
// fitter widened gets its designed width back, scaled as the window was scaled
// since (its anchored edge where it is now).
QRect DesignedPlace(const QWidget* Control) {
  QRect Now = Control->geometry();
  const QVariant Designed = Control->property(DesignedKey), Fitted = Control->property(FittedKey);
  if (!Designed.isValid() || !Fitted.isValid())
    return Now;
  const QRect Was = Designed.toRect(), Left = Fitted.toRect();
  if (Now == Left)
    return Was;
  // Scaled since the last fit: the designed size, scaled as the fitted one was.
  if (Was.width() != Left.width() && Left.width() > 0) {
    const int Width = int(std::lround(double(Was.width()) * Now.width() / Left.width()));
    if (GrowsLeft(Control))
      Now.setLeft(Now.right() - Width + 1);
    else
      Now.setWidth(Width);
  }
  if (Was.height() != Left.height() && Left.height() > 0)
    Now.setHeight(int(std::lround(double(Was.height()) * Now.height() / Left.height())));
  return Now;
}

// Whether Other lies on Control's row (they share some of their height).
bool SameRow(const QRect& Control, const QRect& Other) {
  return Other.top() <= Control.bottom() && Other.bottom() >= Control.top();
}

struct TRoom {
  // The width the control has, inside its parent and short of a sibling that
  // starts within it.
  int Given;
  // The furthest its far edge may go: the next visible sibling on its row, or
  // the parent's edge, each with a gap (the parent's a double one).
  int Limit;
};

TRoom RoomOf(const QWidget* Control, const QRect& At) {
  const QWidget* Parent = Control->parentWidget();
  const bool Left = GrowsLeft(Control);
  const int Gap = std::max(2, Control->fontMetrics().height() / 3);
  const int ParentWidth = Parent->width();
  const int Margin = 2 * Gap;
  int Limit = Left ? Margin : ParentWidth - Margin;
  // A control reaching beyond its parent's right edge is pulled in to the margin.
  int Given = At.width();
  if (At.right() >= ParentWidth)
    Given = std::max(ParentWidth - Margin, At.left() + 1) - At.left();
  for (const QObject* Child : Parent->children()) {
    const auto* Sibling = qobject_cast<const QWidget*>(Child);
    if (!Sibling || Sibling == Control || Sibling->isWindow() || Sibling->isHidden())
      continue;
    const QRect Other = Sibling->geometry();
    if (Other.isEmpty() || !SameRow(At, Other))
      continue;
    if (!Left) {
      if (Other.left() > At.right())
        Limit = std::min(Limit, Other.left() - Gap);
      else if (Other.left() > At.left()) {
        Given = std::min(Given, Other.left() - At.left());
        Limit = std::min(Limit, Other.left());
      }
    } else {
      if (Other.right() < At.left())
        Limit = std::max(Limit, Other.right() + 1 + Gap);
      else if (Other.right() < At.right()) {
        Given = std::min(Given, At.right() - Other.right());
        Limit = std::max(Limit, Other.right() + 1);
      }
    }
  }
  return {std::max(Given, 1), Limit};
}

// The text as wide as Width lets it be, with an ellipsis where it is cut; every
// line of it on its own.
void Elide(QWidget* Control, const QString& Text, int Width) {
  const QFontMetrics Metrics = Control->fontMetrics();
  const int Flags = FlagsOf(Control);
  const QStringList Lines = Text.split(QLatin1Char('\n'));
  int Room = Width - (Needed(Control) - TextWidth(Control, Text));
  for (int Attempt = 0; Attempt < 64; ++Attempt) {
    QStringList Shown;
    for (const QString& Line : Lines)
      Shown << Metrics.elidedText(Line, Qt::ElideRight, std::max(Room, 0), Flags);
    SetTextOf(Control, Shown.join(QLatin1Char('\n')));
    const int Over = Needed(Control) - Width;
    if (Over <= 0 || Room <= 0)
      return;
    Room -= Over;
  }
}

void Fit(QWidget* Control) {
  // Start over from the whole text and the hint: the window may have set new ones.
  QString Text = TextOf(Control);
  const QVariant ShownText = Control->property(ShownTextKey);
  if (ShownText.isValid() && Text == ShownText.toString())
    Text = Control->property(FullTextKey).toString();
  QString Hint = Control->toolTip();
  const QVariant ShownHint = Control->property(ShownHintKey);
  if (ShownHint.isValid() && Hint == ShownHint.toString())
    Hint = Control->property(HintKey).toString();
  Control->setProperty(ShownTextKey, QVariant());
  Control->setProperty(ShownHintKey, QVariant());
  Control->setProperty(FullTextKey, QVariant());
  Control->setProperty(HintKey, QVariant());
  if (Text != TextOf(Control))
    SetTextOf(Control, Text);
  if (Hint != Control->toolTip())
    Control->setToolTip(Hint);

  const QRect Designed = DesignedPlace(Control);
  Control->setProperty(DesignedKey, Designed);
  // A label as tall as its text: a script another font draws (CJK) may stand a
  // pixel or two taller than the design's letters. It grows downwards.
  QRect Base = Designed;
  if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
    const int Frame = Label->height() - Label->contentsRect().height();
    const int Tall = Label->fontMetrics().size(FlagsOf(Label), Label->text()).height() + Frame;
    if (Tall > Base.height())
      Base.setHeight(Tall);
  }
  if (Base != Control->geometry())
    Place(Control, Base);
  Control->setProperty(FittedKey, Base);

  const int Need = Needed(Control);
  const TRoom Room = RoomOf(Control, Base);
  if (FitsIn(Control, Need, Room.Given))
    return;
  QRect Fitted = Base;
  if (GrowsLeft(Control)) {
    const int Left = std::min(Base.right() + 1 - Room.Given, std::max(Room.Limit, Base.right() + 1 - Need));
    Fitted.setLeft(Left);
  } else {
    const int Right = std::max(Base.left() + Room.Given, std::min(Room.Limit, Base.left() + Need));
    Fitted.setRight(Right - 1);
  }
  if (Fitted != Base)
    Place(Control, Fitted);
  Control->setProperty(FittedKey, Fitted);
  if (FitsIn(Control, Need, Fitted.width()))
    return;

  Elide(Control, Text, Fitted.width());
  const QString Whole = Drawn(Control, Text);
  const QString Tip = Hint.isEmpty() ? Whole : Whole + QLatin1Char('\n') + Hint;
  Control->setToolTip(Tip);
  Control->setProperty(FullTextKey, Text);
  Control->setProperty(ShownTextKey, TextOf(Control));
  Control->setProperty(HintKey, Hint);
  Control->setProperty(ShownHintKey, Tip);
}

} // namespace

void FitTexts(QWidget* Window) {
  if (!Window)
    return;
  for (QWidget* Control : Window->findChildren<QWidget*>())
    if (Fittable(Control))
      Fit(Control);
}

void KeepBefore(QLabel* Caption, const QWidget* Next) {
  int Left = Caption->x();
  const QVariant Designed = Caption->property(DesignedLeftKey), Moved = Caption->property(MovedLeftKey);
  if (Designed.isValid() && Moved.isValid() && Moved.toInt() == Left)
    Left = Designed.toInt();
  Caption->setProperty(DesignedLeftKey, Left);
  Caption->setProperty(MovedLeftKey, Left);
  // Where the ink of its text ends, from its left edge: a glyph's empty side
  // may lie over Next, as it does in the designed layout.
  const int Ink = Caption->contentsRect().left() + Caption->fontMetrics().tightBoundingRect(Caption->text()).right();
  int Wanted = Left;
  if (Left + Ink >= Next->x()) {
    const int Gap = std::max(2, Caption->fontMetrics().height() / 3);
    const QRect At(Left, Caption->y(), Caption->width(), Caption->height());
    // The room before it ends at the previous control on its row.
    int Limit = 0;
    for (const QObject* Child : Caption->parentWidget()->children()) {
      const auto* Sibling = qobject_cast<const QWidget*>(Child);
      if (!Sibling || Sibling == Caption || Sibling->isWindow() || Sibling->isHidden() ||
          !SameRow(At, Sibling->geometry()) || Sibling->geometry().right() >= At.left())
        continue;
      Limit = std::max(Limit, Sibling->geometry().right() + 1 + Gap);
    }
    Wanted = std::max(Limit, std::min(Left, Next->x() - Gap - Ink - 1));
  }
  if (Wanted != Caption->x())
    Caption->move(Wanted, Caption->y());
  Caption->setProperty(MovedLeftKey, Wanted);
}

QString FullText(const QWidget* Control) {
  const QString Text = TextOf(Control);
  const QVariant ShownText = Control->property(ShownTextKey);
  if (ShownText.isValid() && Text == ShownText.toString())
    return Control->property(FullTextKey).toString();
  return Text;
}
