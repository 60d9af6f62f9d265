// The main window: the toolbar, the tablet and application lists, the pressure
// graph with its information line, and every command of the program.
#pragma once

#include "curve_history.h"
#include "curve_presets.h"
#include "desktop.h"
#include "elided_combo_box.h"
#include "tablet_session.h"
#include "tt_typedef.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class TAboutBox;
class TDrawClass;
class TFileHandler;
class TFormChoose;
class TFormEdit;
class TFormTestPad;
struct TFitForces;
class TGraphImage;

class TTabletForm : public QWidget {
  Q_OBJECT
public:
  explicit TTabletForm(TDesktop Desktop, QWidget* Parent = nullptr);
  ~TTabletForm() override;

  // The three dialogs are created after the main window; it uses them from then on.
  void SetDialogs(TFormChoose* Choose, TAboutBox* About, TFormEdit* Edit);
  // What the command line asked for, taken up once the first load is shown:
  // Notices in one message, then CurveFile imported onto the shown curve.
  void OpenAtStart(const QString& CurveFile, const QStringList& Notices);

  bool FileLoaded() const { return Session.FileLoaded(); }

  // Everything the window shows and every command it runs, without the widgets.
  TTabletSession& GetSession() { return Session; }
  std::int32_t GetSelectedTablet() const { return Session.SelectedTablet(); }
  std::int32_t GetSelectedPen() const { return Session.SelectedPen(); }
  QString GetFilePath() const { return QString::fromStdString(Session.FilePath()); }
  TDrawClass* GetGraph() const { return Graph.get(); }
  // Null until the test pad is first opened.
  TFormTestPad* GetTestPad() const { return TestPad; }
  TFileHandler* GetHandler() const { return Session.Handler(); }
  const Pen& GetCopiedPen() const { return Session.CopiedCurve(); }
  QString HomePage() const { return HomePageAddress; }

public slots:
  void FormCreate();
  void FormShow();
  void FormDestroy();

  void BtOpenClick();
  void BtOpenFIleClick();
  void BtResetClick();
  void BtSettingsClick();
  void BtAdvSettingsClick();
  void BtApplyClick();
  void BtFileSaveClick();
  void BtSaveFileMClick();

  void CBoxTabletChange();
  void ComboBoxChange();

  void ImageMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void ImageMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // True when the graph used the key.
  bool ImageKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void ImageFocusIn(Qt::FocusReason Reason);

  void PNMMaintainClick();
  void PNMRestrictClick();
  void PNMDisableClick();

  void PMCopyClick();
  void PMPasteClick();
  void PMExportClick();
  void PMImportClick();
  void PMPresetClick(TCurvePreset Preset);
  void PMAllClick();
  void PMEditorClick();
  // Opens the test pad, or brings it to the front.
  void BtTestPadClick();
  void PMUndoClick();
  void PMRedoClick();

  void MenuMToolClick();
  void MenuMBCreateClick();
  void MenuMBRestoreClick();
  void MenuMHomeClick();
  void MenuMAboutClick();
  // Code: a shipped language's code, or empty for the system's language.
  void MenuMLanguageClick(const QString& Code);

  // Sets every text the window shows in the language now in use; the texts that
  // follow the window's state are made again from it.
  void Retranslate();

protected:
  void showEvent(QShowEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  void CreateComponents();
  void CreateMenus();
  // The gear menu's Language submenu: System default and the shipped languages,
  // the stored choice checked.
  void CreateLanguageItems();
  void CheckLanguageChoice(const QString& Code);
  // Export, import and the presets submenu, added to the graph's menu where it stands.
  void CreateCurveFileItems();
  void RetranslateCurveFileItems();
  void ConnectCurveFileHandlers();
  void ImportCurveFile(const QString& Path);
  void ShowStartRequest();
  // Undo and redo, heading the graph's menu; the session's edits are recorded
  // as steps, each named by the command that made it.
  void CreateHistoryItems();
  void ConnectHistoryHandlers();
  // The undo and redo items name the step they would take back or make again.
  void ShowHistoryItems();
  void ShowCurveOf(std::size_t Index);
  std::size_t ShownIndex() const;
  // The test pad: its toolbar button and menu item, and how it follows the
  // curve on show, the curves the driver applies, and tells where the pen is.
  void CreateTestPadItems();
  void PadFollowsCurve();
  void PadFollowsAppliedCurves();
  void ShowPenForce(std::optional<double> Force, bool Touching);
  void ShowPenEnd(bool Eraser);
  void ShowFitPreview(const std::optional<Pen>& Proposal, const TFitForces& Forces);
  void UseFittedCurve(const Pen& Curve);
  void PlaceTestPad();
  // The open test pad's place as the settings file keeps it.
  std::string TestPadPlaceNow() const;
  // After a selection or an edit of the records: the graph draws the selected
  // curve anew, and the test pad follows.
  void RedrawShownCurve();
  // The graph shows the selected curve, with its saved curve; the empty graph
  // when none is selected.
  void ShowSelectedOnGraph();
  // A curve edit of a menu, a dialog or the pad, as one user action: a mouse
  // drag the edit cuts short (its release went to a menu) ends first, as a
  // step of its own; then the edit runs, its changes are pushed as one undo
  // step named Name, its result is shown, and a done edit is drawn.
  void RunEdit(TCurveHistory::TStepName Name, const std::function<TCommandResult()>& Edit);
  // The graph's drags and key moves as undo steps.
  void NoteDragStart(int Handle);
  void PushDrag(int Handle, const Pen& Before, const Pen& After);
  void PushKeyMove(int Handle, const Pen& Before, const Pen& After);
  void ResetHistory();
  void NoteCurvesWritten();
  void ConnectHandlers();
  // The information line with the graph's texts.
  void ShowCaptions(const TCaptions& Captions);
  // Puts the graph's edit of the shown curve into the session.
  void StoreGraphCurve(const Pen& Values);
  void FitInformationLine();

  void ShowRestCaptions();
  // The information line's captions as designed, before the first load.
  void ShowDesignedCaptions();
  // The status line as the last load left it.
  void ShowStatus();
  // Enter triggers this button, as a dialog's default button would.
  void MakeDefaultButton(QPushButton* Button);

  // Puts the window in the state a load left the session in, then tells what
  // the load has to tell, so that every box shows over the window as it now is.
  void ShowLoad(const TLoadResult& Result);
  // The state alone.
  void ShowLoadState(const TLoadResult& Result);
  // The one place a command's result is shown: a restore's reload and what the
  // command has to tell the user.
  void ShowResult(const TCommandResult& Result);
  void SetLoadedState();
  void SetNoFileState();
  void SetCustomFileState();
  // The curve list of the selected tablet, and the curve selected in it.
  void ShowEntries();
  void ShowSelectedCurve();
  // Curve commands need a curve on show; they follow whether one is.
  void EnableCurveCommands(bool Enabled);
  std::unique_ptr<TProgress> ShowProgress(const QString& Caption, const QString& FirstStep);
  std::optional<int> ChooseDriverFile(const std::array<bool, 3>& Exists);

  TTabletSession Session;

  // Components, named as designed.
  QToolButton* BtOpen;
  QToolButton* BtOpenFIle;
  QToolButton* BtSaveFileM;
  QToolButton* BtSettings;
  QToolButton* BtAdvSettings;
  QLabel* Image1;
  TElidedComboBox* CBoxTablet;
  QLabel* Image2;
  TElidedComboBox* ComboBox;
  QPushButton* BtApply;
  QPushButton* BtFileSave;
  QPushButton* BtReset;
  QGroupBox* GroupBox1;
  QWidget* GroupBox1Client = nullptr;
  TGraphImage* Image;
  QLabel* Image_Right;
  QLabel* Image_Bottom;
  QLabel* Image3;
  QLabel* LabelPt;
  QLabel* LabelOP;
  QLabel* LabelPX;
  QLabel* LabelIP;
  QLabel* LabelPY;
  QStatusBar* StatusBar;
  QLabel* StatusPanel;

  QMenu* PopupMain;
  QAction* MenuMTool;
  QMenu* MenuMBackup;
  QAction* MenuMBCreate;
  QAction* MenuMBRestore;
  QMenu* MenuMLanguage;
  QActionGroup* LanguageItems;
  QAction* MenuMLanguageSystem;
  QAction* MenuMHome;
  QAction* MenuMAbout;

  QMenu* PopupPenSettings;
  QAction* PMUndo;
  QAction* PMRedo;
  QAction* PMCopy;
  QAction* PMPaste;
  QAction* PMExport;
  QAction* PMImport;
  QMenu* PMPresets;
  QAction* PMAll;
  QMenu* PNSettings;
  QAction* PNMMaintain;
  QAction* PNMRestrict;
  QAction* PNMDisable;
  QAction* PMEditor;
  QToolButton* BtTestPad;
  QAction* PMTestPad;
  TFormTestPad* TestPad = nullptr;
  // Where the test pad was last, "left,top,width,height"; empty for beside the window.
  std::string TestPadPlace;

  TFormChoose* FormChoose = nullptr;
  TAboutBox* AboutBox = nullptr;
  TFormEdit* FormEdit = nullptr;

  std::unique_ptr<TDrawClass> Graph;
  bool FirstShow = false;
  bool FirstLoadQueued = false;
  bool Destroyed = false;
  QPushButton* DefaultButton = nullptr;
  QString HomePageAddress;
  std::unique_ptr<TCurveHistory> History;
  // The curve a mouse drag in progress began on.
  std::optional<std::size_t> DragCurve;
  QString StartCurveFile;
  QStringList StartNotices;

  // What the texts that follow the state were last made from.
  enum class TCaptionsShown { Designed, Rest, Graph };
  TCaptionsShown CaptionsShown = TCaptionsShown::Designed;
  // Until the first load the group box has its designed title.
  bool LoadShown = false;
  // The tablet list holds only the placeholder for no tablet.
  bool TabletPlaceholder = false;
  std::optional<TLoadResult> LastLoad;
};
