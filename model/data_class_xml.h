// The handler of the tablet driver's XML preference file: reads the tablets,
// applications and curves, and writes edited curves back into the file: into its
// bytes as read where they can take them, else into the whole document.
#pragma once

#include "curve_identity.h"
#include "data_class.h"
#include "value_splice.h"
#include "xml_document.h"

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The program's file name in an application entry's ApplicationLongName, the
// Windows path the driver keeps there: the part after the last '\' or '/'.
// Empty for an empty path; a bare name is its own file name.
std::string ApplicationFileName(std::string_view LongName);

class TXMLHandler : public TFileHandler {
public:
  // Reads FileName at once; ask IsLoaded whether it held usable curves.
  explicit TXMLHandler(std::string FileName, TClock Clock = LocalNow);
  ~TXMLHandler() override;

  void Save() override;
  void SaveToFile(const std::string& Path) override;
  void Reload() override;
  void LoadFrom(const std::string& Path) override;
  // Each changed record goes into the settings element of its own identity in
  // the file as it is now; see curve_identity.h.
  TWriteResult WriteCurves(const APen& Pens) override;
  std::vector<Pen> GetSavedCurves() const override { return AsWritten; }
  bool IsEraser(std::size_t Index) const override { return Index < Identities.Size() && Identities.IsEraser(Index); }

  // Reads FileName into a new Document and fresh arrays. True when at least one
  // curve was read and nothing failed; never throws.
  bool ReadPreferences();

  // The document the write operations write; null when the last read could not parse the file.
  const pugi::xml_document* GetDocument() const { return Document.get(); }
  // Whether a write puts the changes of the last WriteCurves into the file's bytes
  // as read then, leaving every other byte. False after a mere read, and where the
  // file is not UTF-8 or a changed element holds more than one text: the document
  // is then written whole.
  bool WritesBytesAsRead() const { return Splice && Splice->Usable(); }

  static constexpr int MaxNestingDepth = ::MaxNestingDepth;

protected:
  std::unique_ptr<pugi::xml_document> Document;

private:
  void WriteDocument(const std::string& Path);
  std::string DescribeCurve(std::size_t Index) const;

  // Per record from the last read: its values as the file holds them, and its identity.
  std::vector<Pen> AsWritten;
  TCurveIdentities Identities;
  // The records put into Document by the last WriteCurves, until it is written to FileName.
  std::vector<std::pair<std::size_t, Pen>> Pending;
  // The file's bytes as the last WriteCurves read them, with its changes; none
  // after a read, which keeps no second copy of the file.
  std::optional<TValueSplice> Splice;
};
