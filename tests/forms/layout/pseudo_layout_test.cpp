// Every window in the pseudo-language (each text accented and some 40 % longer,
// scripts/pseudo_translate.py) at the resolution CTest gives the screen (96, 144
// and 192 dpi), made and scaled as the program's start-up does: no label, button,
// menu or list entry may be cut by the room its control has, unless it ends in
// an ellipsis and its tool tip gives the whole text; and no fitted control may
// reach out of its parent. A failure names the control, its text, the width the
// text needs and the room it has.
//
// Whatever a window shows is checked, translated or not: whether every text is
// translated is not this test's question.
#include "elided_combo_box.h"
#include "form_fixture.h"
#include "form_progress.h"
#include "form_scaling.h"
#include "form_test_pad.h"
#include "text_fit.h"
#include "translations.h"
#include "ui_language.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <fstream>
#include <sstream>

namespace {

const QChar Ellipsis(0x2026);

int Dpi() {
  return PrimaryScreenDpi().X;
}

// The smallest screen the main window is laid out for: 800 pixels wide at 96 dpi.
int ScreenWidth() {
  return ScaleFromDpi(800, Dpi(), 96);
}

// The text as drawn: a shortcut key's '&' left out, "&&" shown as '&'.
QString WithoutMnemonic(const QString& Text) {
  QString Result;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    if (Text[I] == QLatin1Char('&') && I + 1 < Text.size())
      ++I;
    Result += Text[I];
  }
  return Result;
}

bool InLayout(QLayout* Layout, const QWidget* Control) {
  for (int I = 0; Layout && I < Layout->count(); ++I) {
    QLayoutItem* Item = Layout->itemAt(I);
    if (Item->widget() == Control || InLayout(Item->layout(), Control))
      return true;
  }
  return false;
}

QString TextOfControl(const QWidget* Control) {
  if (const auto* Label = qobject_cast<const QLabel*>(Control))
    return Label->text();
  if (const auto* Button = qobject_cast<const QAbstractButton*>(Control))
    return Button->text();
  return {};
}

bool PlacedByHand(const QWidget* Control) {
  QWidget* Parent = Control->parentWidget();
  return Parent && !InLayout(Parent->layout(), Control);
}

class TMisfits {
public:
  void Cut(const QWidget* Control, const QString& Text, int Needs, int Room) {
    std::ostringstream Line;
    Line << Name(Control) << ": \"" << Text.toStdString() << "\" needs " << Needs << " px, has " << Room << " px";
    Found.push_back(Line.str());
  }
  void Add(const QWidget* Control, const std::string& What) { Found.push_back(Name(Control) + ": " + What); }

  std::string Report() const {
    std::string Result;
    for (const std::string& Line : Found)
      Result += "  " + Line + "\n";
    return Result;
  }
  bool Empty() const { return Found.empty(); }

private:
  static std::string Name(const QWidget* Control) {
    std::string Result = Control->objectName().toStdString();
    if (Result.empty())
      Result = std::string("(unnamed ") + Control->metaObject()->className() + ")";
    if (Control->window() && Control->window() != Control)
      Result = Control->window()->objectName().toStdString() + "/" + Result;
    return Result;
  }

  std::vector<std::string> Found;
};

// A text shown cut must end in the ellipsis, and its tool tip must begin with
// the whole text (the control's own hint may follow).
void CheckCut(TMisfits& Misfits, const QWidget* Control, const QString& Shown, int Needs, int Room) {
  if (Needs > Room)
    Misfits.Cut(Control, Shown, Needs, Room);
  const QString Whole = WithoutMnemonic(FullText(Control));
  if (Whole == WithoutMnemonic(Shown))
    return;
  const QString Kept = WithoutMnemonic(Shown).section(Ellipsis, 0, 0);
  const QString Tip = Control->toolTip();
  if (!Shown.contains(Ellipsis) || !Whole.startsWith(Kept))
    Misfits.Add(Control,
                "shows \"" + Shown.toStdString() + "\" of \"" + Whole.toStdString() + "\" without marking the cut");
  else if (!Tip.startsWith(Whole))
    Misfits.Add(Control, "\"" + Shown.toStdString() + "\" is cut, and its tool tip \"" + Tip.toStdString() +
                             "\" does not give the whole \"" + Whole.toStdString() + "\"");
}

void CheckLabel(TMisfits& Misfits, const QLabel* Label) {
  if (Label->text().isEmpty() || !Label->pixmap().isNull())
    return;
  if (Label->wordWrap()) {
    const int Needs = Label->heightForWidth(Label->width());
    if (Needs > Label->height())
      Misfits.Add(Label, "\"" + Label->text().toStdString() + "\" needs " + std::to_string(Needs) +
                             " px of height, has " + std::to_string(Label->height()));
    return;
  }
  const int Flags = Label->buddy() ? int(Qt::TextShowMnemonic) : 0;
  // A script drawn by a taller fallback font (CJK) must not lose its top or foot.
  const int Tall = Label->fontMetrics().size(Flags, Label->text()).height();
  if (Tall > Label->contentsRect().height())
    Misfits.Add(Label, "\"" + Label->text().toStdString() + "\" needs " + std::to_string(Tall) + " px of height, has " +
                           std::to_string(Label->contentsRect().height()));
  const int Needs = Label->fontMetrics().size(Flags, Label->text()).width();
  const int Room = Label->contentsRect().width() - 2 * Label->margin();
  CheckCut(Misfits, Label, Label->text(), Needs, Room);
}

void CheckButton(TMisfits& Misfits, const QAbstractButton* Button) {
  if (Button->text().isEmpty())
    return;
  const QStyle* Style = Button->style();
  const int Text = Button->fontMetrics().size(Qt::TextShowMnemonic, Button->text()).width();
  const int Icon = Button->icon().isNull() ? 0 : Button->iconSize().width() + 4;
  int Room = 0;
  if (const auto* Tool = qobject_cast<const QToolButton*>(Button)) {
    if (Tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      return;
    Room = Tool->width() - 2 * Style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Tool);
  } else {
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.rect = Button->rect();
    QStyle::SubElement Contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(Button))
      Contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(Button))
      Contents = QStyle::SE_RadioButtonContents;
    Room = Style->subElementRect(Contents, &Option, Button).width();
  }
  CheckCut(Misfits, Button, Button->text(), Text + Icon, Room);
}

void CheckList(TMisfits& Misfits, const QComboBox* List) {
  if (List->count() == 0)
    return;
  // The drop-down shows every entry whole, as wide as its widest entry.
  const int Widest = List->view()->sizeHintForColumn(0);
  if (Widest > ScreenWidth())
    Misfits.Add(List,
                "its entries need " + std::to_string(Widest) + " px, the screen has " + std::to_string(ScreenWidth()));
  const QString Current = List->currentText();
  if (const auto* Elided = qobject_cast<const TElidedComboBox*>(List)) {
    const QString Shown = Elided->ShownText();
    if (Shown != Current && !Elided->toolTip().contains(Current))
      Misfits.Add(List, "shows \"" + Shown.toStdString() + "\" of \"" + Current.toStdString() +
                            "\", and its tool tip \"" + Elided->toolTip().toStdString() + "\" lacks it");
    return;
  }
  QStyleOptionComboBox Option;
  Option.initFrom(List);
  Option.rect = List->rect();
  const int Room =
      List->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, List).width();
  const int Needs = List->fontMetrics().horizontalAdvance(Current);
  if (Needs > Room)
    Misfits.Cut(List, Current, Needs, Room);
}

void CheckMenu(TMisfits& Misfits, QMenu* Menu) {
  const int Width = Menu->sizeHint().width();
  if (Width > ScreenWidth()) {
    QString Widest;
    for (const QAction* Item : Menu->actions())
      if (Item->text().size() > Widest.size())
        Widest = Item->text();
    Misfits.Cut(Menu, Widest, Width, ScreenWidth());
  }
}

// The ink of a text control placed by hand must not run into a visible control
// beside it on its row, which would hide its end. A control it starts on (the
// graph under its information line) is its background.
void CheckNeighbours(TMisfits& Misfits, const QWidget* Control) {
  QRect Ink = Control->geometry();
  if (const auto* Label = qobject_cast<const QLabel*>(Control)) {
    // The ink of the text, without a glyph's empty sides.
    const QRect Text = Label->fontMetrics().tightBoundingRect(WithoutMnemonic(Label->text()));
    const int Width = std::min(Label->width(), Label->contentsRect().left() + Text.right() + 1);
    if (Label->alignment() & Qt::AlignRight)
      Ink.setLeft(Ink.right() + 1 - Width);
    else
      Ink.setWidth(Width);
  }
  for (const QObject* Child : Control->parentWidget()->children()) {
    const auto* Sibling = qobject_cast<const QWidget*>(Child);
    if (!Sibling || Sibling == Control || Sibling->isWindow() || Sibling->isHidden())
      continue;
    const QRect Other = Sibling->geometry();
    if (Other.intersects(Ink) && Other.left() > Ink.left())
      Misfits.Add(Control, "\"" + TextOfControl(Control).toStdString() + "\" runs into " +
                               Sibling->objectName().toStdString() + " at x " + std::to_string(Other.left()) +
                               ", its text reaches x " + std::to_string(Ink.right()));
  }
}

// Every control Window shows, and the menus it owns.
TMisfits MisfitsOf(QWidget* Window) {
  TMisfits Misfits;
  for (QWidget* Control : Window->findChildren<QWidget*>()) {
    if (auto* Menu = qobject_cast<QMenu*>(Control)) {
      CheckMenu(Misfits, Menu);
      continue;
    }
    if (Control->window() != Window || !Control->isVisibleTo(Window))
      continue;
    const auto* Label = qobject_cast<const QLabel*>(Control);
    const auto* Button = qobject_cast<const QAbstractButton*>(Control);
    if (Label)
      CheckLabel(Misfits, Label);
    else if (Button)
      CheckButton(Misfits, Button);
    else if (const auto* List = qobject_cast<const QComboBox*>(Control))
      CheckList(Misfits, List);
    const bool HasText =
        (Label && !Label->text().isEmpty() && !Label->wordWrap()) || (Button && !Button->text().isEmpty());
    if (!HasText || !PlacedByHand(Control))
      continue;
    CheckNeighbours(Misfits, Control);
    if (!QRect(QPoint(), Control->parentWidget()->size()).contains(Control->geometry()))
      Misfits.Add(Control, "lies at " + std::to_string(Control->x()) + "," + std::to_string(Control->y()) + " " +
                               std::to_string(Control->width()) + "x" + std::to_string(Control->height()) +
                               ", outside its parent " + std::to_string(Control->parentWidget()->width()) + "x" +
                               std::to_string(Control->parentWidget()->height()));
  }
  return Misfits;
}

#define EXPECT_ALL_FIT(Window)                                                                                         \
  do {                                                                                                                 \
    const TMisfits Misfits = MisfitsOf(Window);                                                                        \
    EXPECT_TRUE(Misfits.Empty()) << (Window)->objectName().toStdString() << " at " << Dpi() << " dpi:\n"               \
                                 << Misfits.Report();                                                                  \
  } while (false)

// Checks the progress window at each pause of a command, while it is up.
class TProgressCheck : public TRecordingPause {
public:
  int Checked = 0;
  void Sleep(int Milliseconds) override {
    for (QWidget* Window : QApplication::topLevelWidgets())
      if (Window->objectName() == QLatin1String("ProgressForm") && Window->isVisible()) {
        ++Checked;
        EXPECT_ALL_FIT(Window);
      }
    TRecordingPause::Sleep(Milliseconds);
  }
};

// Every window in one language: the pseudo-language, whose texts are all 40 %
// wider than the English, or one of the catalogues Quillmere ships.
class LanguageLayout : public TFormFixture, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    TFormFixture::SetUp();
    if (QLatin1String(GetParam()) == QLatin1String("pseudo")) {
      ASSERT_TRUE(Pseudo.load(QStringLiteral(QUILLMERE_PSEUDO_QM))) << QUILLMERE_PSEUDO_QM;
      QCoreApplication::installTranslator(&Pseudo);
    } else {
      ASSERT_EQ(UseLanguage(QString::fromLatin1(GetParam())), QString::fromLatin1(GetParam()));
    }
    Pause = Progress;
  }
  void TearDown() override {
    TFormFixture::TearDown();
    QCoreApplication::removeTranslator(&Pseudo);
    UseLanguage(QStringLiteral("en"));
  }

  // As the program starts: the four windows made, scaled to the screen and their
  // texts fitted again at the scaled sizes; then the main window shown with the
  // demo's driver file, so that its lists have entries.
  void Start() {
    std::ifstream Demo(QUILLMERE_SOURCE_DIR "/demo/WTablet/Wacom_Tablet.dat", std::ios::binary);
    ASSERT_TRUE(Demo);
    std::ostringstream Content;
    Content << Demo.rdbuf();
    WriteDriverFile("Wacom_Tablet.dat", Content.str());
    CreateForm();
    const QList<QWidget*> Windows{Form.get(), Choose.get(), About.get(), Edit.get()};
    ScaleFormsFromDpi(Windows, 96, PrimaryScreenDpi());
    for (QWidget* Window : Windows)
      FitTexts(Window);
    ShowForm();
    ASSERT_GT(Part<QComboBox>(*Form, "ComboBox")->count(), 1);
    ASSERT_GT(Part<QComboBox>(*Form, "CBoxTablet")->count(), 0);
  }

  QTranslator Pseudo;
  std::shared_ptr<TProgressCheck> Progress = std::make_shared<TProgressCheck>();
};

TEST_P(LanguageLayout, TheMainWindowItsMenusAndItsDialogs) {
  Start();
  for (QWidget* Window : std::initializer_list<QWidget*>{Form.get(), Choose.get(), About.get(), Edit.get()})
    EXPECT_ALL_FIT(Window);
  // The graph's information line as a drag shows it.
  const QPoint From = Form->GetGraph()->GetPointPx()[0];
  Form->ImageMouseDown(Qt::LeftButton, {}, From.x(), From.y());
  Form->ImageMouseMove({}, From.x() + 40, From.y() - 40);
  EXPECT_ALL_FIT(Form.get());
  Form->ImageMouseUp(Qt::LeftButton, {}, From.x() + 40, From.y() - 40);
}

TEST_P(LanguageLayout, TheProgressWindowAtEachStepOfAnApply) {
  Start();
  const QPoint From = Form->GetGraph()->GetPointPx()[0];
  Form->ImageMouseDown(Qt::LeftButton, {}, From.x(), From.y());
  Form->ImageMouseMove({}, From.x() + 40, From.y() - 40);
  Form->ImageMouseUp(Qt::LeftButton, {}, From.x() + 40, From.y() - 40);
  Prompts->Answers = {true};
  Form->BtApplyClick();
  EXPECT_GT(Progress->Checked, 0) << "no progress window was seen";
}

// The pad, then its fit panel at each of its steps: the three rounds' asks, as the
// pen draws their strokes, and the proposal with its "Use this curve".
TEST_P(LanguageLayout, TheTestPadAndItsFit) {
  Start();
  Part<QToolButton>(*Form, "BtTestPad")->click();
  TFormTestPad* Pad = Form->GetTestPad();
  ASSERT_NE(Pad, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Pad));
  EXPECT_ALL_FIT(Pad);
  // The pressure as the pen gives it, so that the strokes' forces make a proposal.
  Part<QComboBox>(*Pad, "PadPressure")->setCurrentIndex(1);
  Part<QPushButton>(*Pad, "PadFit")->click();
  // The panel's texts are set as it appears: its layout settles once the events
  // it posted are handled.
  const auto Settle = [Pad] {
    QCoreApplication::processEvents();
    Pad->layout()->activate();
  };
  Settle();
  ASSERT_TRUE(Part<QWidget>(*Pad, "PadFitPanel")->isVisible());
  EXPECT_ALL_FIT(Pad);
  QStringList Steps{Part<QLabel>(*Pad, "PadFitStep")->text()};
  TPenPad* Canvas = Pad->Canvas();
  for (const double Pressure : {0.1, 0.45, 0.85}) {
    for (int Stroke = 0; Stroke < TFitWalk::StrokesPerRound; ++Stroke) {
      const double Y = 30 + (20.0 * Stroke);
      Canvas->TakePen(TPenPhase::Press, {30, Y}, Pressure, false, true);
      Canvas->TakePen(TPenPhase::Move, {90, Y}, Pressure, false, true);
      Canvas->TakePen(TPenPhase::Release, {150, Y}, 0, false, false);
    }
    Settle();
    Steps << Part<QLabel>(*Pad, "PadFitStep")->text();
    EXPECT_ALL_FIT(Pad);
  }
  EXPECT_TRUE(Part<QPushButton>(*Pad, "PadFitUse")->isVisible()) << Steps.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Steps.removeDuplicates(), 0) << "a round's strokes did not move the fit on";
}

std::vector<const char*> Languages() {
  std::vector<const char*> Codes{"pseudo"};
  for (const TUiLanguage& Language : ShippedLanguages())
    Codes.push_back(Language.Code);
  return Codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageLayout, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
