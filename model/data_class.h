// The preference handler's interface: one preference file of the tablet driver,
// the records read from it, and the timestamped backups made before a write.
#pragma once

#include "clock.h"
#include "read_result.h"
#include "tt_typedef.h"

#include <functional>
#include <string>
#include <vector>

// What putting the curves into the document came to.
struct TWriteResult {
  // False when the file could not be read again; the document is then gone, and
  // Failure says why, in words the user can be shown.
  bool DocumentRead = false;
  std::string Failure;
  // The edited curves whose settings element is no longer in the file, each
  // named as "tablet / application / button".
  std::vector<std::string> Unwritten;
};

// The lock a backup into Folder holds while it clears leftovers, picks a free name
// and writes: in the temporary folder, like the preference files' own, named after
// the folder itself whatever its spelling, so that nothing but backups lies in
// Backup. Empty when there is no temporary folder.
std::string BackupFolderLockPath(const std::string& Folder);

class TFileHandler {
public:
  explicit TFileHandler(std::string FileName, TClock Clock = LocalNow);
  virtual ~TFileHandler() = default;

  TFileHandler(const TFileHandler&) = delete;
  TFileHandler& operator=(const TFileHandler&) = delete;

  // True when the last read found at least one curve and no error.
  virtual bool IsLoaded() const;
  // Write the document over FileName; failures are thrown to the caller.
  virtual void Save() = 0;
  // Write the document to Path, creating its folder when missing; failures are thrown.
  virtual void SaveToFile(const std::string& Path) = 0;
  // Copy FileName byte for byte to Backup/Tablet_mm-dd-yyyy_hh-nn-ss.bak in the
  // program's folder (Tablet_mm-dd-yyyy_hh-nn-ss_2.bak and on when that second has
  // a backup already), after removing what killed backup writes left there.
  // Returns why no backup could be written, for the caller to tell; empty when it
  // was, or when nothing is loaded and there is nothing to keep. Throws nothing.
  virtual std::string CreateBackup();
  // Read FileName again.
  virtual void Reload() = 0;
  // Read the file at Path in place of FileName, which stays the handler's file.
  virtual void LoadFrom(const std::string& Path) = 0;
  // Put the thresholds and control points of the records changed since the
  // last read or write into a fresh copy of the file's document.
  virtual TWriteResult WriteCurves(const APen& Pens) = 0;

  // Per record, its curve as the file held it at the last read or write of
  // the file: what edits are told apart from. Empty where nothing is tracked.
  virtual std::vector<Pen> GetSavedCurves() const { return {}; }
  // Whether the record at Index is an eraser's curve (else a tip's).
  virtual bool IsEraser(std::size_t /*Index*/) const { return false; }

  // The records of the last read (or those last given to WriteCurves), in
  // reading order.
  const APen& GetPens() const { return Pens; }
  const ATabletInfo& GetTablets() const { return Tablets; }
  const AAppInfo& GetApps() const { return Apps; }

  const std::string& GetFileName() const { return FileName; }
  // Why the last read did or did not give usable curves.
  const TReadResult& GetReadResult() const { return ReadResult; }

protected:
  std::string FileName;
  bool Loaded = false;
  TReadResult ReadResult;
  APen Pens;
  ATabletInfo Tablets;
  AAppInfo Apps;
  TClock Clock;
};
