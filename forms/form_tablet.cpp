#include "form_tablet.h"

#include "artwork.h"
#include "curve_history.h"
#include "data_class.h"
#include "elided_combo_box.h"
#include "error_report.h"
#include "file_system.h"
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_layout.h"
#include "form_test_pad.h"
#include "graph_image.h"
#include "program_folder.h"
#include "settings_file.h"
#include "text_fit.h"
#include "translations.h"
#include "ui_draw.h"
#include "ui_language.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

#ifndef QUILLMERE_HOMEPAGE
#define QUILLMERE_HOMEPAGE ""
#endif

namespace {

// These names are looked up in the user's settings file, so after a change of spelling the values
// already stored are no longer found. The middle-point key holds the state of PNMMaintain, the
// linear curve option.
const char* const SettingsSection = "Quillmere";
const char* const PointLimiterKey = "Point Limiter";
const char* const ThresholdLimiterKey = "Threshold Limiter";
const char* const MiddlePointLimiterKey = "MiddlePoint Limiter";
const char* const HomePageKey = "HomePage";
const char* const TestPadKey = "Test Pad";

// The build's address, or else the README shipped beside the program.
QString DefaultHomePage() {
  const QString Configured = QStringLiteral(QUILLMERE_HOMEPAGE);
  if (!Configured.isEmpty())
    return Configured;
  // As a file URL the address is recognised as local by the about box, which then prints it as a
  // path.
  return QUrl::fromLocalFile(QString::fromStdString(ShippedReadmePath())).toString();
}

// The components' texts are set by Retranslate(), in the language in use.
QToolButton* PlaceSpeedButton(QWidget* Parent, const QString& Name, const QString& Glyph, int Left, int Top) {
  auto* Button = new QToolButton(Parent);
  Button->setObjectName(Name);
  Button->setGeometry(Left, Top, 32, 32);
  Button->setIcon(::Glyph(Glyph));
  Button->setIconSize({24, 24});
  Button->setAutoRaise(true);
  // Reached with Tab, as on a Windows toolbar, but a mouse click leaves the focus
  // where it was, so Enter still goes to the window's default button.
  Button->setFocusPolicy(Qt::TabFocus);
  return Button;
}

QLabel* PlacePicture(QWidget* Parent, const QString& Name, const QString& Art, QRect Place) {
  auto* Label = new TArtPicture(Art, Place, Parent);
  Label->setObjectName(Name);
  return Label;
}

TElidedComboBox* PlaceList(QWidget* Parent, const QString& Name, int Left, int Top) {
  auto* List = new TElidedComboBox(Parent);
  List->setObjectName(Name);
  List->setEditable(false);
  List->move(Left, Top);
  List->resize(150, List->sizeHint().height());
  return List;
}

QPushButton* PlaceCommandButton(QWidget* Parent, const QString& Name, const QString& Glyph, QRect Place) {
  auto* Button = PlaceButton(Parent, Name, QString(), Place);
  Button->setIcon(::Glyph(Glyph));
  Button->setIconSize({24, 24});
  return Button;
}

QAction* AddItem(QMenu* Menu, const QString& Name) {
  QAction* Item = Menu->addAction(QString());
  Item->setObjectName(Name);
  return Item;
}

QAction* AddCheckItem(QMenu* Menu, const QString& Name) {
  QAction* Item = AddItem(Menu, Name);
  Item->setCheckable(true);
  return Item;
}

QMenu* AddSubmenu(QMenu* Menu, const QString& Name) {
  QMenu* Submenu = Menu->addMenu(QString());
  Submenu->setObjectName(Name);
  return Submenu;
}

// Where a group box's style draws its contents: below the caption, inside the
// frame. contentsRect() is the whole box, caption included.
QRect GroupBoxClientArea(QGroupBox* Box) {
  QStyleOptionGroupBox Option;
  Option.initFrom(Box);
  Option.text = Box->title();
  Option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  Option.lineWidth = 1;
  return Box->style()->subControlRect(QStyle::CC_GroupBox, &Option, QStyle::SC_GroupBoxContents, Box);
}

} // namespace

// The session shows its progress and asks for a driver file through this window.
static TDesktop WithWindow(TDesktop Desktop, TTabletForm* Form,
                           std::unique_ptr<TProgress> (TTabletForm::*Progress)(const QString&, const QString&),
                           std::optional<int> (TTabletForm::*Choose)(const std::array<bool, 3>&)) {
  // Both callbacks keep a bare pointer to the form and so must not be called after it is gone. The
  // handlers arrive as member pointers named by the constructor, so this free function needs no
  // access to them itself.
  Desktop.Progress = [Form, Progress](const QString& Caption, const QString& Step) {
    return (Form->*Progress)(Caption, Step);
  };
  Desktop.ChooseDriverFile = [Form, Choose](const std::array<bool, 3>& Exists) { return (Form->*Choose)(Exists); };
  return Desktop;
}

TTabletForm::TTabletForm(TDesktop Desktop, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Session(WithWindow(std::move(Desktop), this, &TTabletForm::ShowProgress, &TTabletForm::ChooseDriverFile)) {
  setObjectName(QStringLiteral("TabletForm"));
  setWindowTitle(QStringLiteral("Quillmere"));
  setWindowIcon(Glyph(QStringLiteral("quillmere")));
  setFont(FormFont());
  setFixedSize(757, 591);
  CreateComponents();
  CreateMenus();
  ConnectHandlers();
  FormCreate();
  Retranslate();
}

TTabletForm::~TTabletForm() {
  // The settings are taken from the menu items, so this has to run before QWidget's destructor
  // deletes the children.
  FormDestroy();
}

void TTabletForm::CreateComponents() {
  BtOpen = PlaceSpeedButton(this, QStringLiteral("BtOpen"), QStringLiteral("folder"), 8, 16);
  BtOpenFIle = PlaceSpeedButton(this, QStringLiteral("BtOpenFIle"), QStringLiteral("folder_system"), 48, 16);
  BtSaveFileM = PlaceSpeedButton(this, QStringLiteral("BtSaveFileM"), QStringLiteral("diskette"), 88, 16);
  BtSettings = PlaceSpeedButton(this, QStringLiteral("BtSettings"), QStringLiteral("gear"), 128, 16);
  BtAdvSettings = PlaceSpeedButton(this, QStringLiteral("BtAdvSettings"), QStringLiteral("curve"), 168, 16);
  // Under the two lists, with its name beside its glyph: the toolbar's row is full.
  BtTestPad = PlaceSpeedButton(this, QStringLiteral("BtTestPad"), QStringLiteral("pen"), 48, 148);
  BtTestPad->setGeometry(48, 148, 150, 32);
  BtTestPad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  Image1 = PlacePicture(this, QStringLiteral("Image1"), QStringLiteral("tablet"), {8, 64, 32, 32});
  CBoxTablet = PlaceList(this, QStringLiteral("CBoxTablet"), 48, 68);
  Image2 = PlacePicture(this, QStringLiteral("Image2"), QStringLiteral("application"), {8, 104, 32, 32});
  ComboBox = PlaceList(this, QStringLiteral("ComboBox"), 48, 108);

  BtApply = PlaceCommandButton(this, QStringLiteral("BtApply"), QStringLiteral("check"), {24, 480, 128, 32});
  BtApply->setFont(Bold(FormFont()));
  BtApply->setDefault(true);
  DefaultButton = BtApply;
  BtFileSave = PlaceCommandButton(this, QStringLiteral("BtFileSave"), QStringLiteral("diskette"), {24, 480, 128, 32});
  BtFileSave->setFont(Bold(FormFont()));
  BtFileSave->hide();
  BtReset = PlaceCommandButton(this, QStringLiteral("BtReset"), QStringLiteral("reload"), {160, 480, 32, 32});

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(208, 8, 544, 553);
  GroupBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The group box's children are placed in its client area, below its caption.
  auto* Client = GroupBox1Client = new QWidget(GroupBox1);
  Client->setObjectName(QStringLiteral("GroupBox1Client"));
  Client->setGeometry(GroupBoxClientArea(GroupBox1));

  Image = new TGraphImage(Client);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setGeometry(8, 0, 500, 500);
  Image_Right = PlacePicture(Client, QStringLiteral("Image_Right"), QStringLiteral("axis_force"), {508, 0, 25, 500});
  Image_Bottom =
      PlacePicture(Client, QStringLiteral("Image_Bottom"), QStringLiteral("axis_opacity"), {8, 500, 500, 25});
  Image3 = PlacePicture(Client, QStringLiteral("Image3"), QString(), {508, 500, 25, 25});

  LabelPt = PlaceLabel(Client, QStringLiteral("LabelPt"), QString(), 24, 0);
  LabelOP = PlaceLabel(Client, QStringLiteral("LabelOP"), QString(), 328, 0);
  LabelPX = PlaceLabel(Client, QStringLiteral("LabelPX"), QString(), 368, 0);
  LabelIP = PlaceLabel(Client, QStringLiteral("LabelIP"), QString(), 424, 0);
  LabelPY = PlaceLabel(Client, QStringLiteral("LabelPY"), QString(), 456, 0);
  LabelPY->setFixedSize(70, 13);
  LabelPt->setAlignment(Qt::AlignCenter);
  // The information line lies over the graph's top frame band.
  for (QLabel* Label : {LabelPt, LabelOP, LabelPX, LabelIP, LabelPY})
    Label->raise();

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setGeometry(0, 568, 757, 23);
  StatusPanel = new QLabel(StatusBar);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setMinimumWidth(50);
  StatusBar->addWidget(StatusPanel, 1);
}

void TTabletForm::CreateMenus() {
  PopupMain = new QMenu(this);
  PopupMain->setObjectName(QStringLiteral("PopupMain"));
  MenuMTool = AddItem(PopupMain, QStringLiteral("MenuMTool"));
  PopupMain->addSeparator();
  MenuMBackup = AddSubmenu(PopupMain, QStringLiteral("MenuMBackup"));
  MenuMBCreate = AddItem(MenuMBackup, QStringLiteral("MenuMBCreate"));
  MenuMBRestore = AddItem(MenuMBackup, QStringLiteral("MenuMBRestore"));
  PopupMain->addSeparator();
  CreateLanguageItems();
  PopupMain->addSeparator();
  MenuMHome = AddItem(PopupMain, QStringLiteral("MenuMHome"));
  MenuMAbout = AddItem(PopupMain, QStringLiteral("MenuMAbout"));

  PopupPenSettings = new QMenu(this);
  PopupPenSettings->setObjectName(QStringLiteral("PopupPenSettings"));
  CreateHistoryItems();
  PMCopy = AddItem(PopupPenSettings, QStringLiteral("PMCopy"));
  PMPaste = AddItem(PopupPenSettings, QStringLiteral("PMPaste"));
  CreateCurveFileItems();
  PopupPenSettings->addSeparator();
  PMAll = AddItem(PopupPenSettings, QStringLiteral("PMAll"));
  PopupPenSettings->addSeparator();
  PNSettings = AddSubmenu(PopupPenSettings, QStringLiteral("PNSettings"));
  PNMMaintain = AddCheckItem(PNSettings, QStringLiteral("PNMMaintain"));
  PNMRestrict = AddCheckItem(PNSettings, QStringLiteral("PNMRestrict"));
  PNMDisable = AddCheckItem(PNSettings, QStringLiteral("PNMDisable"));
  PopupPenSettings->addSeparator();
  PMEditor = AddItem(PopupPenSettings, QStringLiteral("PMEditor"));
  PMTestPad = AddItem(PopupPenSettings, QStringLiteral("PMTestPad"));
  CreateTestPadItems();
}

// System default first, then each shipped language under its own name, which
// stays untranslated: a user lost in a foreign language still finds their own.
void TTabletForm::CreateLanguageItems() {
  MenuMLanguage = AddSubmenu(PopupMain, QStringLiteral("MenuMLanguage"));
  LanguageItems = new QActionGroup(this);
  LanguageItems->setExclusive(true);
  MenuMLanguageSystem = AddCheckItem(MenuMLanguage, QStringLiteral("MenuMLanguageSystem"));
  LanguageItems->addAction(MenuMLanguageSystem);
  MenuMLanguage->addSeparator();
  for (const TUiLanguage& Language : ShippedLanguages()) {
    const QString Code = QString::fromLatin1(Language.Code);
    QAction* Item = AddCheckItem(MenuMLanguage, QStringLiteral("MenuMLanguage_") + Code);
    Item->setText(QString::fromUtf8(Language.NativeName));
    Item->setData(Code);
    LanguageItems->addAction(Item);
  }
  QString Stored;
  // A settings file that cannot be read leaves the choice to the system.
  try {
    Stored = StoredLanguageChoice();
  } catch (const std::exception& Error) {
    qWarning("Quillmere: language choice not read: %s", Error.what());
  }
  CheckLanguageChoice(Stored);
}

void TTabletForm::CheckLanguageChoice(const QString& Code) {
  for (QAction* Item : LanguageItems->actions())
    if (Item != MenuMLanguageSystem && Item->data().toString() == Code) {
      Item->setChecked(true);
      return;
    }
  MenuMLanguageSystem->setChecked(true);
}

void TTabletForm::ConnectHandlers() {
  connect(BtOpen, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtOpenClick));
  connect(BtOpenFIle, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtOpenFIleClick));
  connect(BtSaveFileM, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtSaveFileMClick));
  connect(BtSettings, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtSettingsClick));
  connect(BtAdvSettings, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtAdvSettingsClick));
  connect(BtApply, &QPushButton::clicked, this, Reported(this, &TTabletForm::BtApplyClick));
  connect(BtFileSave, &QPushButton::clicked, this, Reported(this, &TTabletForm::BtFileSaveClick));
  connect(BtReset, &QPushButton::clicked, this, Reported(this, &TTabletForm::BtResetClick));
  connect(CBoxTablet, &QComboBox::activated, this, Reported(this, &TTabletForm::CBoxTabletChange));
  connect(ComboBox, &QComboBox::activated, this, Reported(this, &TTabletForm::ComboBoxChange));
  connect(GroupBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { RunReported([&] { PopupPenSettings->popup(GroupBox1->mapToGlobal(At)); }); });

  connect(Image, &TGraphImage::MouseDown, this, Reported(this, &TTabletForm::ImageMouseDown));
  connect(Image, &TGraphImage::MouseMove, this, Reported(this, &TTabletForm::ImageMouseMove));
  connect(Image, &TGraphImage::MouseUp, this, Reported(this, &TTabletForm::ImageMouseUp));
  connect(Image, &TGraphImage::FocusIn, this, Reported(this, &TTabletForm::ImageFocusIn));
  Image->SetKeyHandler([this](int Key, Qt::KeyboardModifiers Shift) {
    bool Used = false;
    RunReported([&] { Used = ImageKeyDown(Key, Shift); });
    return Used;
  });

  connect(MenuMTool, &QAction::triggered, this, Reported(this, &TTabletForm::MenuMToolClick));
  connect(MenuMBCreate, &QAction::triggered, this, Reported(this, &TTabletForm::MenuMBCreateClick));
  connect(MenuMBRestore, &QAction::triggered, this, Reported(this, &TTabletForm::MenuMBRestoreClick));
  connect(MenuMHome, &QAction::triggered, this, Reported(this, &TTabletForm::MenuMHomeClick));
  connect(MenuMAbout, &QAction::triggered, this, Reported(this, &TTabletForm::MenuMAboutClick));
  connect(LanguageItems, &QActionGroup::triggered, this,
          [this](QAction* Item) { RunReported([&] { MenuMLanguageClick(Item->data().toString()); }); });
  connect(PMCopy, &QAction::triggered, this, Reported(this, &TTabletForm::PMCopyClick));
  connect(PMPaste, &QAction::triggered, this, Reported(this, &TTabletForm::PMPasteClick));
  ConnectHistoryHandlers();
  ConnectCurveFileHandlers();
  connect(PMAll, &QAction::triggered, this, Reported(this, &TTabletForm::PMAllClick));
  connect(PNMMaintain, &QAction::triggered, this, Reported(this, &TTabletForm::PNMMaintainClick));
  connect(PNMRestrict, &QAction::triggered, this, Reported(this, &TTabletForm::PNMRestrictClick));
  connect(PNMDisable, &QAction::triggered, this, Reported(this, &TTabletForm::PNMDisableClick));
  connect(PMEditor, &QAction::triggered, this, Reported(this, &TTabletForm::PMEditorClick));
}

// Keeps bare pointers, so the dialogs must stay alive as long as the window may use them. The
// about box may be null. The address was settled in FormCreate, which the constructor has already
// run, so it can be handed on here.
void TTabletForm::SetDialogs(TFormChoose* Choose, TAboutBox* About, TFormEdit* Edit) {
  FormChoose = Choose;
  AboutBox = About;
  FormEdit = Edit;
  if (AboutBox)
    AboutBox->SetHomePage(HomePageAddress);
}

void TTabletForm::FormCreate() {
  // Qt paints every widget off-screen first: the window is double-buffered already.
  Graph = std::make_unique<TDrawClass>(Image);
  // The graph shows a copy of the selected curve and tells what the user does
  // with it: each change goes to the session, its texts to the information
  // line, a finished drag or key move to the history as one step.
  connect(Graph.get(), &TDrawClass::CurveChanged, this, &TTabletForm::StoreGraphCurve);
  connect(Graph.get(), &TDrawClass::CaptionsChanged, this, &TTabletForm::ShowCaptions);
  connect(Graph.get(), &TDrawClass::DragBegan, this, &TTabletForm::NoteDragStart);
  connect(Graph.get(), &TDrawClass::DragEnded, this, &TTabletForm::PushDrag);
  connect(Graph.get(), &TDrawClass::DragCancelled, this, [this] { DragCurve.reset(); });
  connect(Graph.get(), &TDrawClass::KeyMoved, this, &TTabletForm::PushKeyMove);

  bool RestrictPoints = true;
  bool LockThresholds = true;
  bool LinearCurve = false;
  HomePageAddress = DefaultHomePage();
  if (FileExists(SettingsFilePath())) {
    const TSettingsFile SettingsFile(SettingsFilePath());
    RestrictPoints = SettingsFile.ReadBool(SettingsSection, PointLimiterKey, true);
    LockThresholds = SettingsFile.ReadBool(SettingsSection, ThresholdLimiterKey, true);
    LinearCurve = SettingsFile.ReadBool(SettingsSection, MiddlePointLimiterKey, false);
    TestPadPlace = SettingsFile.ReadString(SettingsSection, TestPadKey, "");
    // As with the other keys, an empty value means the default.
    const std::string HomePage = SettingsFile.ReadString(SettingsSection, HomePageKey, "");
    if (!HomePage.empty())
      HomePageAddress = QString::fromStdString(HomePage);
  }
  PNMRestrict->setChecked(RestrictPoints);
  PNMDisable->setChecked(LockThresholds);
  PNMMaintain->setChecked(LinearCurve);

  Graph->SetRestrictPoints(PNMRestrict->isChecked());
  Graph->SetLinearCurve(PNMMaintain->isChecked());
  Graph->SetLockThresholds(PNMDisable->isChecked());
  FirstShow = true;
}

// A show event comes again whenever the window is shown again, so two flags limit centring and
// loading to the first one: FirstLoadQueued covers the gap until FormShow clears FirstShow.
void TTabletForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (FirstShow && !FirstLoadQueued) {
    // With a work area of 1920 by 1040 at the origin, the centre (959, 519) less (378, 295) puts
    // the window at (581, 224).
    if (const QScreen* Screen = screen())
      move(Screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // The first load may ask which file to open; queued, it runs once the
    // window is on screen, so the question appears over it rather than alone.
    FirstLoadQueued = true;
    QTimer::singleShot(0, this, Reported(this, &TTabletForm::FormShow));
  }
}

void TTabletForm::FormShow() {
  if (!FirstShow)
    return;
  // Cleared before the load, which may open a dialog and so run a nested event loop: a second call
  // during it returns at once.
  FirstShow = false;
  ShowLoad(Session.Load(TLoadMode::FindDriverFile));
  ShowStartRequest();
}

// Saves the settings and drops the graph, at most once: the flag makes a later call, such as the
// destructor's after an earlier one, return at once.
void TTabletForm::FormDestroy() {
  if (Destroyed)
    return;
  Destroyed = true;
  // Exiting must never fail or hang: a settings file that cannot be written
  // (say, a read-only program folder) only loses this run's graph settings.
  try {
    TSettingsFile SettingsFile(SettingsFilePath());
    SettingsFile.WriteBool(SettingsSection, PointLimiterKey, PNMRestrict->isChecked());
    SettingsFile.WriteBool(SettingsSection, ThresholdLimiterKey, PNMDisable->isChecked());
    SettingsFile.WriteBool(SettingsSection, MiddlePointLimiterKey, PNMMaintain->isChecked());
    if (TestPad)
      SettingsFile.WriteString(SettingsSection, TestPadKey, TestPadPlaceNow());
    SettingsFile.UpdateFile();
  } catch (const std::exception& Error) {
    // The destructor calls this function, and an exception leaving a destructor ends the program,
    // so the error is only logged.
    qWarning("Quillmere: settings not saved: %s", Error.what());
  }
  // The graph was built on Image, a child widget, and on the session's array. Dropping it here,
  // outside the try block, ends it before either of them goes, even when saving failed.
  Graph.reset();
}

// QPushButton keeps a single default only inside a QDialog, and this window is a plain QWidget, so
// the flag is cleared by hand on the other button. DefaultButton records the choice for the
// window's own use.
void TTabletForm::MakeDefaultButton(QPushButton* Button) {
  for (QPushButton* Candidate : {BtApply, BtFileSave})
    Candidate->setDefault(Candidate == Button);
  DefaultButton = Button;
  Button->setFocus();
}

void TTabletForm::BtSettingsClick() {
  PopupMain->popup(QCursor::pos());
}

void TTabletForm::BtAdvSettingsClick() {
  PopupPenSettings->popup(QCursor::pos());
}

void TTabletForm::PNMMaintainClick() {
  // The action has already turned its check mark over when it reports the click.
  Graph->SetLinearCurve(PNMMaintain->isChecked());
}

void TTabletForm::PNMRestrictClick() {
  Graph->SetRestrictPoints(PNMRestrict->isChecked());
}

void TTabletForm::PNMDisableClick() {
  Graph->SetLockThresholds(PNMDisable->isChecked());
}

void TTabletForm::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  Graph->MouseDown(X, Y);
}

void TTabletForm::ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  Graph->MouseMove(X, Y);
}

void TTabletForm::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  Graph->MouseUp();
}

// The graph's curve changed (a drag step, a key move, Escape): the session
// takes it, and the test pad draws through it at once.
void TTabletForm::StoreGraphCurve(const Pen& Values) {
  Session.SetCurve(Session.SelectedPen(), Values);
  PadFollowsCurve();
}

// The line's labels as wide as their texts, each caption clear of its value,
// and all of one height, so that their texts stand on one line: a CJK caption
// drawn by a taller font beside a Latin value would otherwise sit lower.
void TTabletForm::FitInformationLine() {
  for (QLabel* Label : {LabelPt, LabelOP, LabelPX, LabelIP})
    Label->adjustSize();
  KeepBefore(LabelOP, LabelPX);
  KeepBefore(LabelIP, LabelPY);
  int Height = 0;
  for (const QLabel* Label : {LabelPt, LabelOP, LabelPX, LabelIP, LabelPY})
    Height = std::max(Height, Label->height());
  for (QLabel* Label : {LabelPt, LabelOP, LabelPX, LabelIP})
    Label->resize(Label->width(), Height);
  if (LabelPY->height() != Height)
    LabelPY->setFixedHeight(Height);
}

void TTabletForm::ShowCaptions(const TCaptions& Captions) {
  CaptionsShown = TCaptionsShown::Graph;
  LabelOP->setText(QString::fromStdString(Captions.CaptionX));
  LabelIP->setText(QString::fromStdString(Captions.CaptionY));
  LabelPX->setText(QString::fromStdString(Captions.ValueX));
  LabelPY->setText(QString::fromStdString(Captions.ValueY));
  LabelPt->setText(QString::fromStdString(Captions.Title));
  FitInformationLine();
  for (QLabel* Label : {LabelOP, LabelIP, LabelPX, LabelPY})
    Label->repaint();
}

// The choice is kept for the next start; when the settings file cannot take it,
// the language still changes for this run, and the user is told.
void TTabletForm::MenuMLanguageClick(const QString& Code) {
  QString NotKept;
  try {
    StoreLanguageChoice(Code);
  } catch (const std::exception& Error) {
    NotKept = QString::fromUtf8(Error.what());
  }
  // Qt then sends every window a LanguageChange, on which each sets its texts again.
  UseLanguage(Code);
  CheckLanguageChoice(Code);
  if (!NotKept.isNull())
    Session.Desktop().Prompts->ShowError(
        tr("Language"),
        //: %1 is the settings file's path.
        tr("The language could not be kept in %1. Quillmere speaks it until it is closed.")
            .arg(QDir::toNativeSeparators(QString::fromStdString(SettingsFilePath()))),
        NotKept);
}

void TTabletForm::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange)
    Retranslate();
}

void TTabletForm::Retranslate() {
  //: Tool tip of the toolbar button that opens a preference file the user picks.
  BtOpen->setToolTip(tr("Open file"));
  //: Tool tip of the toolbar button that opens the Wacom driver's own preference file.
  BtOpenFIle->setToolTip(tr("Open system file"));
  //: Tool tip of the toolbar button that writes the open preference file at once.
  BtSaveFileM->setToolTip(tr("Save file"));
  //: Tool tip of the toolbar button that opens the program's menu (backup, language, about).
  BtSettings->setToolTip(tr("Settings"));
  //: Tool tip of the toolbar button that opens the graph's menu.
  BtAdvSettings->setToolTip(tr("Graph settings"));
  BtTestPad->setToolTip(tr("Draw with the pen to feel the curve (Ctrl+T)"));
  //: The test pad: a window to draw in with the pen. Caption of its button and of its graph menu item.
  BtTestPad->setText(tr("Test pad"));
  //: Status tip of the picture of a tablet beside the tablet list.
  Image1->setStatusTip(tr("Tablet"));
  //: Status tip of the picture beside the list of applications.
  Image2->setStatusTip(tr("Application"));
  //: Tool tip of the list of tablets.
  CBoxTablet->SetHint(tr("Tablet name"));
  //: Tool tip of the list of the tablet's curves, one per application and pen button.
  ComboBox->SetHint(tr("Application profile"));
  //: Tool tip of the button that writes the changes to the driver's preference file.
  BtApply->setToolTip(tr("Apply changes"));
  //: Tool tip of the button that writes the changes to a preference file the user opened.
  BtFileSave->setToolTip(tr("Save changes"));
  //: Tool tip of the button that reads the preference file again, dropping the changes.
  BtReset->setToolTip(tr("Reload settings"));
  //: Tool tip of the graph's vertical axis: the pen's force.
  Image_Right->setToolTip(tr("Force"));
  //: Tool tip of the graph's horizontal axis: the opacity (output) the force gives.
  Image_Bottom->setToolTip(tr("Opacity"));
  if (LoadShown)
    //: The graph's frame title once the window has looked for the preference file.
    GroupBox1->setTitle(tr("Pressure graph"));
  else
    //: The graph's frame title as the window opens, before the preference file is read.
    GroupBox1->setTitle(tr("Pressure Graph"));
  // The graph stands below its frame's title, however tall the language's letters.
  GroupBox1Client->move(GroupBoxClientArea(GroupBox1).topLeft());

  MenuMTool->setText(tr("Wacom utility (Backup, Reset)..."));
  //: The gear menu's submenu of the backup point.
  MenuMBackup->setTitle(tr("Backup"));
  MenuMBCreate->setText(tr("C&reate backup point"));
  MenuMBRestore->setText(tr("R&estore backup point"));
  //: The gear menu's submenu that chooses the language Quillmere speaks.
  MenuMLanguage->setTitle(tr("Language"));
  //: The language menu's item that follows the system's language.
  MenuMLanguageSystem->setText(tr("System default"));
  MenuMHome->setText(tr("HomePage..."));
  MenuMAbout->setText(tr("About..."));

  PMCopy->setText(tr("Copy curve"));
  PMPaste->setText(tr("Paste curve"));
  PMAll->setText(tr("Copy curve to all applications"));
  //: The graph menu's submenu of how the mouse edits the graph.
  PNSettings->setTitle(tr("Graph Settings"));
  PNMMaintain->setText(tr("Maintain linear curve"));
  PNMRestrict->setText(tr("Restict control point movement"));
  PNMDisable->setText(tr("Disable editing of threshold points"));
  PMEditor->setText(tr("Advanced curve editor..."));
  PMTestPad->setText(tr("Test pad"));
  RetranslateCurveFileItems();
  // The steps' names were made in the language before; the stack says nothing of
  // their new names, so the items are set again from them.
  if (History)
    History->Retranslate();
  ShowHistoryItems();
  // The pad's line names the applied curve by the list's words.
  PadFollowsAppliedCurves();

  switch (CaptionsShown) {
  case TCaptionsShown::Designed:
    ShowDesignedCaptions();
    break;
  case TCaptionsShown::Rest:
    ShowRestCaptions();
    break;
  case TCaptionsShown::Graph:
    if (Graph)
      ShowCaptions(Graph->GetCaptions());
    break;
  }
  if (TabletPlaceholder && CBoxTablet->count() == 1)
    CBoxTablet->setItemText(0, tr("No Tablet available"));
  ShowStatus();
  FitTexts(this);
}

void TTabletForm::ShowDesignedCaptions() {
  CaptionsShown = TCaptionsShown::Designed;
  //: Heads the information line above the graph before a file is read; later the line names the point in hand.
  LabelPt->setText(tr("Point"));
  //: Information line above the graph, before a file is read: caption of the output (opacity) value.
  LabelOP->setText(tr("Output"));
  //: Information line above the graph, before a file is read: stands where a point's output value will be.
  LabelPX->setText(tr("PointX"));
  //: Information line above the graph, before a file is read: caption of the input (force) value.
  LabelIP->setText(tr("Input"));
  //: Information line above the graph, before a file is read: stands where a point's input value will be.
  LabelPY->setText(tr("PointY"));
  FitInformationLine();
}

// A path is shown as it is; why no file is open is said anew, and a file that
// could not be read keeps the words its load gave.
void TTabletForm::ShowStatus() {
  if (!LastLoad)
    return;
  if (LastLoad->Status == TLoadStatus::NotFound)
    //: The status line when no preference file was found.
    StatusPanel->setText(tr("Wacom preference file not found..."));
  else
    StatusPanel->setText(LastLoad->StatusText);
}
