// The preference file as an XML document on pugixml: read the way the driver's
// file must be read, and the few DOM operations the handler needs on it.
#pragma once

#include "read_result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <system_error>

// A driver file is a few levels deep; a document whose nodes (elements and the
// text in them) nest deeper than this is refused as unreadable, since writing
// it back indented would multiply its size.
inline constexpr int MaxNestingDepth = 1000;

// Real preference files are under 1 MB; a file larger than this is refused by its
// size before a byte of it is read.
inline constexpr std::uintmax_t MaxPreferenceFileBytes = std::uintmax_t{64} * 1024 * 1024;

// The whole file, parsed with whitespace-only text between elements dropped and
// everything else kept, its declaration saying "utf-8"; null when it cannot be
// read, is not well-formed or nests too deeply, and then Failure, when given,
// says why: a path where no regular file is, a file over MaxPreferenceFileBytes,
// and the system's refusals name their cause (system_error_text.h). Entities
// other than XML's own are never expanded, and nothing outside the file is ever
// read. AsRead, when given, receives the file's bytes as they were before
// parsing, which the document's offsets count in.
std::unique_ptr<pugi::xml_document> ParsePreferenceFile(const std::string& Path, TReadResult* Failure = nullptr,
                                                        std::string* AsRead = nullptr);

// The end of a tag whose name ends before From: the first '>' from From on that
// stands outside a quoted attribute value; npos when there is none.
std::size_t TagEnd(std::string_view Text, std::size_t From);

// An upper bound on how deeply the elements of well-formed UTF-8 markup nest,
// found from the bytes alone; nothing when the bytes hold something the scan
// does not follow. It never reports less than the depth of the tree pugixml
// builds from the same bytes.
std::optional<int> ElementDepthBound(std::string_view Text);

// The deepest element of the document: its document element counts 1.
int ElementDepth(const pugi::xml_document& Document);

// The first element of that name below Root, in document order.
pugi::xml_node FindDescendant(const pugi::xml_node& Root, const char* Name);

// The first child element of that name; unlike xml_node::child, processing
// instructions of that name do not count.
pugi::xml_node FirstChildElement(const pugi::xml_node& Parent, const char* Name);

// The first child element of each of the names, found in one pass over the children.
template <std::size_t Count>
std::array<pugi::xml_node, Count> FirstChildElements(const pugi::xml_node& Parent,
                                                     const std::array<const char*, Count>& Names) {
  std::array<pugi::xml_node, Count> Found{};
  std::array<bool, Count> Seen{};
  std::size_t Missing = Count;
  for (pugi::xml_node Node = Parent.first_child(); Node && Missing > 0; Node = Node.next_sibling()) {
    // Names first: most children are not wanted, and only then does the type matter.
    const char* Name = Node.name();
    for (std::size_t Index = 0; Index < Count; ++Index)
      if (!Seen[Index] && Name[0] == Names[Index][0] && std::strcmp(Name, Names[Index]) == 0 &&
          Node.type() == pugi::node_element) {
        Found[Index] = Node;
        Seen[Index] = true;
        --Missing;
        break;
      }
  }
  return Found;
}

// All text below Element joined, as a DOM's text content. The usual element
// holds a single text node, whose text is returned as it is; anything else is
// joined in Joined.
std::string_view TextContent(const pugi::xml_node& Element, std::string& Joined);
std::string TextContent(const pugi::xml_node& Element);

// Replaces everything inside Element by one text node.
void SetTextContent(pugi::xml_node Element, const std::string& Text);

// Writes a document into an open file as pugixml's own file writer does, except
// that it stops at the first write that fails and keeps its cause (pugixml's
// writer drops it, and a full disk became an error without a reason).
class TFileWriter : public pugi::xml_writer {
public:
  explicit TFileWriter(std::FILE* File) : File(File) {}
  void write(const void* Data, std::size_t Size) override;
  // Empty while every write went through.
  const std::error_code& Failure() const { return Error; }

private:
  std::FILE* File;
  std::error_code Error;
};
