// Finding, picking and reading the preference file, and the selection of a
// tablet and of one of its curves.
#include "tablet_session.h"

#include "data_class_xml.h"
#include "driver_paths.h"
#include "file_system.h"
#include "pen_names.h"
#include "preference_lock.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The status line's text while no file is open.
QString NotFoundText() {
  return QCoreApplication::translate("TTabletSession", "Wacom preference file not found...");
}

} // namespace

TTabletSession::TTabletSession(TDesktop Desktop) : Seams(std::move(Desktop)) {
  Last.StatusText = NotFoundText();
}

TTabletSession::~TTabletSession() = default;

bool TTabletSession::FileLoaded() const {
  // Both tests are needed: after an unreadable file the handler still exists, but is not loaded.
  return FileHandler && FileHandler->IsLoaded();
}

TLoadResult TTabletSession::Load(TLoadMode Mode) {
  switch (Mode) {
  case TLoadMode::FindDriverFile:
    return Read(FindDriverFile());
  case TLoadMode::OpenFile: {
    // The dialog starts in the folder of the open file, or in that of the first driver path when
    // the open file is no longer there.
    const std::string StartFolder =
        FileExists(Path) ? ExtractFilePath(Path) : ExtractFilePath(DriverPreferencePaths()[0]);
    // Cancelled, the dialog leaves the open file, which is read again.
    std::string Candidate = Path;
    if (const std::optional<QString> Chosen = Seams.Prompts->ChooseFile(QString::fromStdString(StartFolder)))
      Candidate = Chosen->toStdString();
    return Read(Candidate);
  }
  case TLoadMode::ReloadCurrent:
    return Read(Path);
  }
  // Reached only with a value outside the enumeration; the last result is given back unchanged.
  return Last;
}

std::vector<Pen> TTabletSession::SavedCurves() const {
  return FileLoaded() ? FileHandler->GetSavedCurves() : std::vector<Pen>();
}

std::optional<Pen> TTabletSession::SavedCurve(std::int32_t PenIndex) const {
  const std::vector<Pen> Saved = SavedCurves();
  if (PenIndex < 0 || static_cast<std::size_t>(PenIndex) >= Saved.size())
    return std::nullopt;
  return Saved[static_cast<std::size_t>(PenIndex)];
}

TLoadResult TTabletSession::LoadFile(const std::string& Candidate) {
  return Read(Candidate);
}

// The last of the driver's files that exists, unless the user picks another.
std::array<bool, 3> TTabletSession::DriverFilesPresent() {
  const std::array<std::string, 3> DriverPaths = DriverPreferencePaths();
  std::array<bool, 3> Exists{};
  for (std::size_t I = 0; I < DriverPaths.size(); ++I)
    // What is there but no file is found too, and then refused as what it is.
    Exists[I] = PathExists(DriverPaths[I]);
  return Exists;
}

std::string TTabletSession::FindDriverFile() {
  const std::array<std::string, 3> DriverPaths = DriverPreferencePaths();
  const std::array<bool, 3> Exists = DriverFilesPresent();
  std::string Found;
  // Later paths overwrite earlier ones. With the first and third present, Found ends as the third;
  // with none present it stays empty.
  for (std::size_t I = 0; I < DriverPaths.size(); ++I)
    if (Exists[I])
      Found = DriverPaths[I];
  if (std::count(Exists.begin(), Exists.end(), true) > 1 && Seams.ChooseDriverFile) {
    const std::optional<int> Choice = Seams.ChooseDriverFile(Exists);
    // The choice counts from 1, so 1 means DriverPaths[0]. No answer, or a number outside 1 to 3,
    // keeps the file found above. The choice is not compared with Exists; Read reports a missing
    // file as NotFound.
    if (Choice && *Choice >= 1 && *Choice <= 3)
      Found = DriverPaths[static_cast<std::size_t>(*Choice - 1)];
  }
  return Found;
}

TLoadResult TTabletSession::Read(const std::string& Candidate) {
  Copied = false;
  Last = TLoadResult{};
  if (!PathExists(Candidate)) {
    // Whatever was open before is closed: nothing is left for a command to write.
    FileHandler.reset();
    Close();
    Last.Status = TLoadStatus::NotFound;
    Last.StatusText = NotFoundText();
    return Last;
  }

  FileHandler.reset();
  {
    // Not while another Quillmere replaces the file: on Windows the read would fail,
    // or make the other's replacement fail. Once the wait has run out, it reads anyway.
    std::unique_ptr<TProgress> Progress;
    std::unique_ptr<TPreferenceLock> Lock =
        TakeLock(Candidate, Progress, QCoreApplication::translate("TTabletSession", "Reading preference file"));
    Progress.reset();
    FileHandler = std::make_unique<TXMLHandler>(Candidate, Seams.Clock);
    // Kept for the write, where the desktop says so.
    if (Seams.HoldLockFromReadToWrite && Lock->IsLocked() && FileHandler->IsLoaded())
      ReadLock = std::move(Lock);
  }
  if (!FileHandler->IsLoaded()) {
    Close();
    const TReadResult& Failure = FileHandler->GetReadResult();
    // A file refused unread has nothing to do with the driver's values: its reason is the whole story.
    const bool Unread = Failure.Status == TReadStatus::CannotOpen || Failure.Status == TReadStatus::TooLarge;
    //: %1 is the preference file's name, as "Wacom_Tablet.dat"; Wacom Tablet Properties is the driver's own program.
    const QString Text =
        Unread ? QString::fromStdString(Failure.Reason)
               : QCoreApplication::translate("TTabletSession",
                                             "%1 preference file does not contain necessary values. Try to run "
                                             "Wacom Tablet Properties first.")
                     .arg(QString::fromStdString(ExtractFileName(Candidate)));
    Last.Notices.push_back(TNotice::Error(QCoreApplication::translate("TTabletSession", "Preference file error"), Text,
                                          Unread ? QString() : QString::fromStdString(Failure.Reason)));
    Last.Status = TLoadStatus::Unreadable;
    Last.StatusText = Text;
    return Last;
  }

  Path = Candidate;
  KeepFirstBackupPoint();
  CurvePens = FileHandler->GetPens();
  PenNames = ListedPenNames(CurvePens, FileHandler->GetTablets());
  const std::array<std::string, 3> DriverPaths = DriverPreferencePaths();
  Last.Status = TLoadStatus::Loaded;
  Last.Path = Path;
  Last.DriverFile = std::find(DriverPaths.begin(), DriverPaths.end(), Path) != DriverPaths.end();
  Last.StatusText = QString::fromStdString(Path);
  SelectTablet(FileHandler->GetTablets().empty() ? -1 : 0);
  return Last;
}

void TTabletSession::Close() {
  Path.clear();
  CurvePens.clear();
  PenNames.clear();
  SelectTablet(-1);
}

void TTabletSession::KeepFirstBackupPoint() {
  if (!DirectoryExists(BackupFolder()) && !ForceDirectories(BackupFolder())) {
    Last.Notices.push_back(
        TNotice::Message(QCoreApplication::translate("TTabletSession", "Unable to create directory for backup: %1")
                             .arg(QString::fromStdString(BackupFolder()))));
  } else if (!FileExists(BackupPointPath())) {
    try {
      CopyFileAtomically(Path, BackupPointPath());
    } catch (const std::exception&) {
      Last.Notices.push_back(
          TNotice::Message(QCoreApplication::translate("TTabletSession", "Unable to write backup point: %1")
                               .arg(QString::fromStdString(BackupPointPath()))));
    }
  }
}

const ATabletInfo& TTabletSession::Tablets() const {
  // The method returns a reference, so the empty list has to outlive the call.
  static const ATabletInfo None;
  return FileLoaded() ? FileHandler->GetTablets() : None;
}

const AAppInfo& TTabletSession::Apps() const {
  static const AAppInfo None;
  return FileLoaded() ? FileHandler->GetApps() : None;
}

std::string TTabletSession::ApplicationName(const Pen& Record) const {
  std::string Name;
  for (const TAppInfo& App : Apps())
    if (App.ApplicationId == Record.ApplicationId)
      Name = App.ApplicationName;
  return Name;
}

std::string TTabletSession::ListedPenName(std::int32_t PenIndex) const {
  // An index out of range gives an empty name, unlike CurveLabelOf, where at() throws.
  return PenIndex >= 0 && static_cast<std::size_t>(PenIndex) < PenNames.size()
             ? PenNames[static_cast<std::size_t>(PenIndex)]
             : std::string();
}

std::string TTabletSession::CurveLabelOf(std::int32_t PenIndex) const {
  const Pen& Record = CurvePens.at(static_cast<std::size_t>(PenIndex));
  return CurveLabel(ApplicationName(Record), ListedPenName(PenIndex), Record.ButtonName);
}

std::int32_t TTabletSession::PenEndCurve(std::int32_t PenIndex, bool Eraser) const {
  if (!FileLoaded() || PenIndex < 0 || static_cast<std::size_t>(PenIndex) >= CurvePens.size())
    return -1;
  const auto Index = static_cast<std::size_t>(PenIndex);
  if (FileHandler->IsEraser(Index) == Eraser)
    return PenIndex;
  // An entry's eraser curve follows its tip curve.
  const std::size_t Other = Eraser ? Index + 1 : Index - 1;
  // A neighbour may belong to another entry, so it has to match in end, tablet, application and
  // pen before it is taken.
  if (Other >= CurvePens.size() || FileHandler->IsEraser(Other) != Eraser ||
      CurvePens[Other].TabletIndex != CurvePens[Index].TabletIndex ||
      CurvePens[Other].ApplicationId != CurvePens[Index].ApplicationId ||
      CurvePens[Other].Transducer != CurvePens[Index].Transducer)
    return -1;
  return static_cast<std::int32_t>(Other);
}

std::int32_t TTabletSession::AppliedCurve(std::int32_t PenIndex, bool Eraser, const std::string& Executable) const {
  if (!FileLoaded() || PenIndex < 0 || static_cast<std::size_t>(PenIndex) >= CurvePens.size())
    return -1;
  const Pen& InHand = CurvePens[static_cast<std::size_t>(PenIndex)];
  const auto CurveOf = [&](const std::string& Program) -> std::int32_t {
    const QString Wanted = QString::fromStdString(Program);
    for (const TAppInfo& App : Apps()) {
      // Case is ignored, so "KRITA.EXE" finds "krita.exe". If a matching application has no curve
      // for this pen and end, the search moves on to the next match.
      if (QString::fromStdString(App.ExecutableName).compare(Wanted, Qt::CaseInsensitive) != 0)
        continue;
      for (std::size_t I = 0; I < CurvePens.size(); ++I)
        if (CurvePens[I].TabletIndex == InHand.TabletIndex && CurvePens[I].ApplicationId == App.ApplicationId &&
            CurvePens[I].Transducer == InHand.Transducer && FileHandler->IsEraser(I) == Eraser)
          return static_cast<std::int32_t>(I);
    }
    return -1;
  };
  const std::int32_t Own = Executable.empty() ? -1 : CurveOf(Executable);
  // The general curve also steps in when the program's application is listed but has no curve for
  // this end of the pen.
  return Own >= 0 ? Own : CurveOf("");
}

void TTabletSession::SelectTablet(std::int32_t TabletEntry) {
  // The clipboard holds a curve of the tablet it was copied on.
  Copied = false;
  TabletSelected = TabletEntry;
  // The list has to be renewed before SelectEntry, which looks up the record in it. A tablet
  // without curves, or -1, leaves no pen selected.
  CurveEntries = EntriesOf(TabletEntry);
  SelectEntry(CurveEntries.empty() ? -1 : 0);
}

void TTabletSession::SelectEntry(std::int32_t Entry) {
  // Entry is a place in the list, PenSelected a place in CurvePens. If the entries show records 3
  // and 4, selecting entry 1 sets PenSelected to 4.
  PenSelected = Entry >= 0 && static_cast<std::size_t>(Entry) < CurveEntries.size()
                    ? CurveEntries[static_cast<std::size_t>(Entry)].PenIndex
                    : -1;
}

std::vector<TCurveListEntry> TTabletSession::EntriesOf(std::int32_t TabletEntry) const {
  std::vector<TCurveListEntry> Result;
  const ATabletInfo& TabletList = Tablets();
  if (TabletEntry < 0 || static_cast<std::size_t>(TabletEntry) >= TabletList.size())
    return Result;
  // TabletEntry is a position in the tablet list, while curves refer to the tablet's own
  // TabletIndex. If the first tablet has TabletIndex 2, entry 0 lists the curves that carry 2.
  const std::int32_t TabletIndex = TabletList[static_cast<std::size_t>(TabletEntry)].TabletIndex;
  const AAppInfo& AppList = Apps();
  // Each entry remembers the record it was built from, so that an application
  // listed twice, or a curve without an application, never shifts the pairing.
  for (std::size_t PenIndex = 0; PenIndex < CurvePens.size(); ++PenIndex) {
    const Pen& Curve = CurvePens[PenIndex];
    if (Curve.TabletIndex != TabletIndex)
      continue;
    // A curve gets one entry per matching application, so none if its application is not listed.
    // If record 1 of three has no application, the entries hold records 0 and 2.
    for (const TAppInfo& App : AppList)
      if (App.ApplicationId == Curve.ApplicationId)
        Result.push_back({CurveLabel(App.ApplicationName, PenNames[PenIndex], Curve.ButtonName),
                          static_cast<std::int32_t>(PenIndex), App.ApplicationName.size()});
  }
  return Result;
}
