/*
 * Builds the main window and turns its clicks, keys and graph drags into calls on the session,
 * which holds the pen records, and the graph, which edits the shown curve. Construction has a
 * fixed order: controls, menus, connections, then FormCreate, which needs the menu items and the
 * image to exist. The graph reads the session's records directly but writes back through a
 * callback. The first load waits until the window has been shown and the event loop runs. Settings
 * are read in FormCreate and written in FormDestroy.
 */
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
#include "ui_draw.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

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

std::string SettingsFilePath() {
  // The name is appended directly, so ProgramFolder() has to end in a separator.
  return ProgramFolder() + "Quillmere.ini";
}

QToolButton* PlaceSpeedButton(QWidget* Parent, const QString& Name, const QString& Glyph, const QString& Hint, int Left,
                              int Top) {
  auto* Button = new QToolButton(Parent);
  Button->setObjectName(Name);
  Button->setGeometry(Left, Top, 32, 32);
  // The parameter Glyph hides the function of the same name here, hence the leading ::.
  Button->setIcon(::Glyph(Glyph));
  Button->setIconSize({24, 24});
  Button->setAutoRaise(true);
  Button->setToolTip(Hint);
  // Reached with Tab, as on a Windows toolbar, but a mouse click leaves the focus
  // where it was, so Enter still goes to the window's default button.
  Button->setFocusPolicy(Qt::TabFocus);
  return Button;
}

QLabel* PlacePicture(QWidget* Parent, const QString& Name, const QString& Art, QRect Place, const QString& Hint,
                     bool ShowHint) {
  auto* Label = new TArtPicture(Art, Place, Parent);
  Label->setObjectName(Name);
  // Without ShowHint the text becomes a status tip, which Qt sends as an event on hover instead of
  // popping it up over the picture.
  if (ShowHint)
    Label->setToolTip(Hint);
  else
    Label->setStatusTip(Hint);
  return Label;
}

QComboBox* PlaceList(QWidget* Parent, const QString& Name, const QString& Hint, int Left, int Top) {
  auto* List = new TElidedComboBox(Parent);
  List->setObjectName(Name);
  List->setEditable(false);
  List->move(Left, Top);
  // The height comes from the style and the inherited font, so the window's font has to be set
  // before this runs; the width stays 150 however long the entries are.
  List->resize(150, List->sizeHint().height());
  List->SetHint(Hint);
  return List;
}

QPushButton* PlaceCommandButton(QWidget* Parent, const QString& Name, const QString& Glyph, const QString& Hint,
                                QRect Place) {
  auto* Button = PlaceButton(Parent, Name, QString(), Place);
  Button->setIcon(::Glyph(Glyph));
  Button->setIconSize({24, 24});
  Button->setToolTip(Hint);
  return Button;
}

QAction* AddItem(QMenu* Menu, const QString& Name, const QString& Caption) {
  QAction* Item = Menu->addAction(Caption);
  Item->setObjectName(Name);
  return Item;
}

QAction* AddCheckItem(QMenu* Menu, const QString& Name, const QString& Caption) {
  QAction* Item = AddItem(Menu, Name, Caption);
  Item->setCheckable(true);
  return Item;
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

// The callbacks given to Session are bound to a form still under construction: at that point none
// of its controls exists. The font is set before the controls are made because they inherit it and
// size themselves by it.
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
}

TTabletForm::~TTabletForm() {
  // The settings are taken from the menu items, so this has to run before QWidget's destructor
  // deletes the children.
  FormDestroy();
}

void TTabletForm::CreateComponents() {
  BtOpen =
      PlaceSpeedButton(this, QStringLiteral("BtOpen"), QStringLiteral("folder"), QStringLiteral("Open file"), 8, 16);
  BtOpenFIle = PlaceSpeedButton(this, QStringLiteral("BtOpenFIle"), QStringLiteral("folder_system"),
                                QStringLiteral("Open system file"), 48, 16);
  BtSaveFileM = PlaceSpeedButton(this, QStringLiteral("BtSaveFileM"), QStringLiteral("diskette"),
                                 QStringLiteral("Save file"), 88, 16);
  BtSettings =
      PlaceSpeedButton(this, QStringLiteral("BtSettings"), QStringLiteral("gear"), QStringLiteral("Settings"), 128, 16);
  BtAdvSettings = PlaceSpeedButton(this, QStringLiteral("BtAdvSettings"), QStringLiteral("curve"),
                                   QStringLiteral("Graph settings"), 168, 16);
  // Under the two lists, with its name beside its glyph: the toolbar's row is full.
  BtTestPad = PlaceSpeedButton(this, QStringLiteral("BtTestPad"), QStringLiteral("pen"),
                               QStringLiteral("Draw with the pen to feel the curve (Ctrl+T)"), 48, 148);
  // PlaceSpeedButton makes a 32 by 32 square; here it is widened to 150, the width of the lists
  // above, which also start at 48.
  BtTestPad->setGeometry(48, 148, 150, 32);
  BtTestPad->setText(QStringLiteral("Test pad"));
  BtTestPad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  Image1 = PlacePicture(this, QStringLiteral("Image1"), QStringLiteral("tablet"), {8, 64, 32, 32},
                        QStringLiteral("Tablet"), false);
  CBoxTablet = PlaceList(this, QStringLiteral("CBoxTablet"), QStringLiteral("Tablet name"), 48, 68);
  Image2 = PlacePicture(this, QStringLiteral("Image2"), QStringLiteral("application"), {8, 104, 32, 32},
                        QStringLiteral("Application"), false);
  ComboBox = PlaceList(this, QStringLiteral("ComboBox"), QStringLiteral("Application profile"), 48, 108);

  BtApply = PlaceCommandButton(this, QStringLiteral("BtApply"), QStringLiteral("check"),
                               QStringLiteral("Apply changes"), {24, 480, 128, 32});
  BtApply->setFont(Bold(FormFont()));
  BtApply->setDefault(true);
  DefaultButton = BtApply;
  // It takes the same rectangle as BtApply and starts hidden, so one spot can serve either
  // command.
  BtFileSave = PlaceCommandButton(this, QStringLiteral("BtFileSave"), QStringLiteral("diskette"),
                                  QStringLiteral("Save changes"), {24, 480, 128, 32});
  BtFileSave->setFont(Bold(FormFont()));
  BtFileSave->hide();
  BtReset = PlaceCommandButton(this, QStringLiteral("BtReset"), QStringLiteral("reload"),
                               QStringLiteral("Reload settings"), {160, 480, 32, 32});

  GroupBox1 = new QGroupBox(QStringLiteral("Pressure Graph"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(208, 8, 544, 553);
  GroupBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The group box's children are placed in its client area, below its caption.
  auto* Client = new QWidget(GroupBox1);
  Client->setObjectName(QStringLiteral("GroupBox1Client"));
  // contentsRect() is read once, so this must follow the group box's setGeometry. The coordinates
  // below count from this widget's corner, not the group box's.
  Client->setGeometry(GroupBox1->contentsRect());

  Image = new TGraphImage(Client);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setGeometry(8, 0, 500, 500);
  // The pictures fit around the 500 by 500 graph: it spans 8 to 508 across and 0 to 500 down, so
  // the force axis starts at x 508, the opacity axis at y 500, and Image3 fills the 25 by 25
  // corner between them.
  Image_Right = PlacePicture(Client, QStringLiteral("Image_Right"), QStringLiteral("axis_force"), {508, 0, 25, 500},
                             QStringLiteral("Force"), true);
  Image_Bottom = PlacePicture(Client, QStringLiteral("Image_Bottom"), QStringLiteral("axis_opacity"), {8, 500, 500, 25},
                              QStringLiteral("Opacity"), true);
  Image3 = PlacePicture(Client, QStringLiteral("Image3"), QString(), {508, 500, 25, 25}, QString(), false);

  LabelPt = PlaceLabel(Client, QStringLiteral("LabelPt"), QStringLiteral("Point"), 24, 0);
  LabelPt->setAlignment(Qt::AlignCenter);
  LabelOP = PlaceLabel(Client, QStringLiteral("LabelOP"), QStringLiteral("Output"), 328, 0);
  LabelPX = PlaceLabel(Client, QStringLiteral("LabelPX"), QStringLiteral("PointX"), 368, 0);
  LabelIP = PlaceLabel(Client, QStringLiteral("LabelIP"), QStringLiteral("Input"), 424, 0);
  LabelPY = PlaceLabel(Client, QStringLiteral("LabelPY"), QStringLiteral("PointY"), 456, 0);
  // This label keeps its fixed size: ShowCaptions fits the other four to their text but not this
  // one.
  LabelPY->setFixedSize(70, 13);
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
  // Entries are appended as they are added, so the order of the calls here is the order in the
  // menu.
  MenuMTool = AddItem(PopupMain, QStringLiteral("MenuMTool"), QStringLiteral("Wacom utility (Backup, Reset)..."));
  PopupMain->addSeparator();
  MenuMBackup = PopupMain->addMenu(QStringLiteral("Backup"));
  MenuMBackup->setObjectName(QStringLiteral("MenuMBackup"));
  MenuMBCreate = AddItem(MenuMBackup, QStringLiteral("MenuMBCreate"), QStringLiteral("C&reate backup point"));
  MenuMBRestore = AddItem(MenuMBackup, QStringLiteral("MenuMBRestore"), QStringLiteral("R&estore backup point"));
  PopupMain->addSeparator();
  MenuMHome = AddItem(PopupMain, QStringLiteral("MenuMHome"), QStringLiteral("HomePage..."));
  MenuMAbout = AddItem(PopupMain, QStringLiteral("MenuMAbout"), QStringLiteral("About..."));

  PopupPenSettings = new QMenu(this);
  PopupPenSettings->setObjectName(QStringLiteral("PopupPenSettings"));
  CreateHistoryItems();
  PMCopy = AddItem(PopupPenSettings, QStringLiteral("PMCopy"), QStringLiteral("Copy curve"));
  PMPaste = AddItem(PopupPenSettings, QStringLiteral("PMPaste"), QStringLiteral("Paste curve"));
  CreateCurveFileItems();
  PopupPenSettings->addSeparator();
  PMAll = AddItem(PopupPenSettings, QStringLiteral("PMAll"), QStringLiteral("Copy curve to all applications"));
  PopupPenSettings->addSeparator();
  PNSettings = PopupPenSettings->addMenu(QStringLiteral("Graph Settings"));
  PNSettings->setObjectName(QStringLiteral("PNSettings"));
  PNMMaintain = AddCheckItem(PNSettings, QStringLiteral("PNMMaintain"), QStringLiteral("Maintain linear curve"));
  PNMRestrict =
      AddCheckItem(PNSettings, QStringLiteral("PNMRestrict"), QStringLiteral("Restict control point movement"));
  PNMDisable =
      AddCheckItem(PNSettings, QStringLiteral("PNMDisable"), QStringLiteral("Disable editing of threshold points"));
  PopupPenSettings->addSeparator();
  PMEditor = AddItem(PopupPenSettings, QStringLiteral("PMEditor"), QStringLiteral("Advanced curve editor..."));
  PMTestPad = AddItem(PopupPenSettings, QStringLiteral("PMTestPad"), QStringLiteral("Test pad"));
  CreateTestPadItems();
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
  // activated is emitted only when the user picks an entry, even the same one again. Filling the
  // lists or selecting in them from code does not run these handlers, as it would with
  // currentIndexChanged.
  connect(CBoxTablet, &QComboBox::activated, this, Reported(this, &TTabletForm::CBoxTabletChange));
  connect(ComboBox, &QComboBox::activated, this, Reported(this, &TTabletForm::ComboBoxChange));
  // The requested point is relative to GroupBox1, while popup() wants screen coordinates.
  connect(GroupBox1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { RunReported([&] { PopupPenSettings->popup(GroupBox1->mapToGlobal(At)); }); });

  connect(Image, &TGraphImage::MouseDown, this, Reported(this, &TTabletForm::ImageMouseDown));
  connect(Image, &TGraphImage::MouseMove, this, Reported(this, &TTabletForm::ImageMouseMove));
  connect(Image, &TGraphImage::MouseUp, this, Reported(this, &TTabletForm::ImageMouseUp));
  connect(Image, &TGraphImage::FocusIn, this, Reported(this, &TTabletForm::ImageFocusIn));
  // The handler's answer tells the image whether the key was used. It travels out of the inner
  // lambda through Used, which stays false if ImageKeyDown does not return normally.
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

// Ties the graph to the session, then brings the menu marks and the graph's options to the same
// three settings, taken from the file or from the defaults: points restricted, thresholds locked,
// curve not linear.
void TTabletForm::FormCreate() {
  Session.SetFileClosedListener([this] { SetNoFileState(); });
  // Qt paints every widget off-screen first: the window is double-buffered already.
  Graph = std::make_unique<TDrawClass>(Image);
  // The graph reads the session's records (the array stays the same one from
  // load to load); its edits of the shown curve go to the session.
  Graph->SetPenArray(Session.Pens());
  // SelectedPen() is asked at each edit rather than once here, so an edit goes to the pen selected
  // at that time.
  Graph->SetCurveStore([this](const Pen& Values) { Session.SetCurve(Session.SelectedPen(), Values); });

  bool RestrictPoints = true;
  bool LockThresholds = true;
  bool LinearCurve = false;
  HomePageAddress = DefaultHomePage();
  if (FileExists(SettingsFilePath())) {
    // Without a file the defaults above stand. The fallbacks passed to ReadBool repeat them, so
    // that a missing key gives the same result as a missing file; the two have to be changed
    // together.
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
  // setChecked emits toggled but not triggered, so the click handlers do not run and the graph has
  // to be given the values explicitly below.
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

// The graph takes the press first, so that the captions are read from its state after the press.
// The mouse button is not looked at here.
void TTabletForm::ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  Graph->MouseDown(X, Y);
  NoteDragStart();
  ShowCaptions();
}

void TTabletForm::ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  Graph->MouseMove(X, Y);
  ShowCaptions();
}

// The position is not passed on: the graph knows only those from the earlier press and move calls.
void TTabletForm::ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  Graph->MouseUp();
  NoteDragEnd();
  ShowCaptions();
}

void TTabletForm::ShowCaptions() {
  const TCaptions Captions = Graph->GetCaptions();
  // The X texts go to the Output labels and the Y texts to the Input ones, as opacity runs along
  // the bottom of the graph and force along its right side.
  LabelOP->setText(QString::fromStdString(Captions.CaptionX));
  LabelIP->setText(QString::fromStdString(Captions.CaptionY));
  LabelPX->setText(QString::fromStdString(Captions.ValueX));
  LabelPY->setText(QString::fromStdString(Captions.ValueY));
  LabelPt->setText(QString::fromStdString(Captions.Title));
  for (QLabel* Label : {LabelOP, LabelIP, LabelPX, LabelPt})
    Label->adjustSize();
  // repaint() draws at once instead of queueing a paint event, so the numbers keep up while mouse
  // moves stream in.
  for (QLabel* Label : {LabelOP, LabelIP, LabelPX, LabelPY})
    Label->repaint();
}
