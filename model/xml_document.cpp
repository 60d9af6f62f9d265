#include "xml_document.h"

#include "file_system.h"
#include "system_error_text.h"
#include "ui_text.h"

#include <algorithm>
#include <cctype>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

bool IsBlank(const char* Text) {
  for (; *Text; ++Text)
    if (*Text != ' ' && *Text != '\t' && *Text != '\n' && *Text != '\r')
      return false;
  return true;
}

// Checks how deeply the document nests and collects the text nodes that are
// blank only after their character references were replaced (such as "&#13; "):
// written back they are blank text between elements, which the next read
// drops, so they are dropped now and every read of a written file sees what
// this one sees. pugixml walks the tree itself, which is far cheaper than
// walking it through its node handles.
class TTidyWalker : public pugi::xml_tree_walker {
public:
  explicit TTidyWalker(bool LookForBlanks) : LookForBlanks(LookForBlanks) {}

  bool for_each(pugi::xml_node& Node) override {
    // depth() counts the document's own children as 0.
    if (depth() >= MaxNestingDepth) {
      TooDeep = true;
      return false;
    }
    if (LookForBlanks && Node.type() == pugi::node_pcdata && IsBlank(Node.value()))
      Blanks.push_back(Node);
    return true;
  }

  const bool LookForBlanks;
  bool TooDeep = false;
  std::vector<pugi::xml_node> Blanks;
};

// Only a character reference can make a text blank after parsing; without "&#"
// in the bytes there is none. Text in UTF-16 or UTF-32 is not searched, only
// assumed to have some.
bool MayHoldCharacterReferences(const char* Bytes, std::size_t Size) {
  const std::string_view Text(Bytes, Size);
  const bool ByteOrderMark = Size >= 2 && static_cast<unsigned char>(Bytes[0]) >= 0xFE;
  const bool Wide = ByteOrderMark || Text.substr(0, 4).find('\0') != std::string_view::npos;
  return Wide || Text.find("&#") != std::string_view::npos;
}

// The file is about to be written as UTF-8, so its declaration must say so.
void DeclareUtf8(pugi::xml_document& Document) {
  pugi::xml_node Declaration;
  for (pugi::xml_node Node = Document.first_child(); Node && !Declaration; Node = Node.next_sibling())
    if (Node.type() == pugi::node_declaration)
      Declaration = Node;
  if (!Declaration)
    Declaration = Document.prepend_child(pugi::node_declaration);
  pugi::xml_attribute Version = Declaration.attribute("version");
  if (!Version) {
    Version = Declaration.prepend_attribute("version");
    Version.set_value("1.0");
  }
  pugi::xml_attribute Encoding = Declaration.attribute("encoding");
  if (!Encoding)
    Encoding = Declaration.insert_attribute_after("encoding", Version);
  Encoding.set_value("utf-8");
}

// Why the file is not well-formed: the parser's Description and where, as line and
// column of a byte offset counted in the file itself: the parsed buffer is no longer
// the file's text once pugixml has worked in it. Text in UTF-16 or UTF-32 is placed
// at the offset in pugixml's own units instead.
std::string NotWellFormed(const std::string& Path, std::ptrdiff_t Offset, const std::string& Description) {
  const TFilePtr File = OpenFileForReading(Path).File;
  std::string Head(static_cast<std::size_t>(std::max<std::ptrdiff_t>(Offset, 0)), '\0');
  const bool Read = File && std::fread(Head.data(), 1, Head.size(), File.get()) == Head.size();
  const bool Wide =
      Head.find('\0') != std::string::npos || (Head.size() >= 2 && static_cast<unsigned char>(Head[0]) >= 0xFE);
  if (!Read || Wide)
    //: %1 is the XML parser's own English description of the fault, %2 a byte offset in the file.
    return FormatText(Translate("XmlDocument", "The file is not well-formed XML: %1 at offset %2."),
                      {Description, std::to_string(Offset)});
  const std::size_t LastBreak = Head.rfind('\n');
  const std::size_t Line = 1 + static_cast<std::size_t>(std::count(Head.begin(), Head.end(), '\n'));
  const std::size_t Column = LastBreak == std::string::npos ? Head.size() + 1 : Head.size() - LastBreak;
  //: %1 is the XML parser's own English description of the fault, as "Start-end tags mismatch".
  return FormatText(Translate("XmlDocument", "The file is not well-formed XML: %1 at line %2, column %3."),
                    {Description, std::to_string(Line), std::to_string(Column)});
}

bool IsText(const pugi::xml_node& Node) {
  return Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata;
}

} // namespace

namespace {

// Where the next '<' at or after From is, or npos. Markup is dense, the next
// one mostly a few bytes on: sixteen bytes are looked at a time, inline,
// where the processor can.
std::size_t NextMarkup(std::string_view Text, std::size_t From) {
#ifdef __SSE2__
  const __m128i Less = _mm_set1_epi8('<');
  while (From + 16 <= Text.size()) {
    const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text.data() + From));
    const auto Mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, Less)));
    if (Mask != 0)
      return From + static_cast<std::size_t>(__builtin_ctz(Mask));
    From += 16;
  }
#endif
  return Text.find('<', From);
}

struct TQuotes {
  std::size_t Double = 0;
  std::size_t Single = 0;
};

// How many '"' and '\'' Text holds, sixteen bytes at a time where the processor can.
TQuotes CountQuotes(std::string_view Text) {
  TQuotes Count;
  std::size_t From = 0;
#ifdef __SSE2__
  const __m128i Double = _mm_set1_epi8('"');
  const __m128i Single = _mm_set1_epi8('\'');
  for (; From + 16 <= Text.size(); From += 16) {
    const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text.data() + From));
    Count.Double += static_cast<std::size_t>(
        __builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, Double)))));
    Count.Single += static_cast<std::size_t>(
        __builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Block, Single)))));
  }
#endif
  for (; From < Text.size(); ++From) {
    Count.Double += Text[From] == '"' ? 1 : 0;
    Count.Single += Text[From] == '\'' ? 1 : 0;
  }
  return Count;
}

} // namespace

std::size_t TagEnd(std::string_view Text, std::size_t From) {
  char Quote = 0;
  for (std::size_t End = From; End < Text.size(); ++End) {
    const char C = Text[End];
    if (Quote) {
      if (C == Quote)
        Quote = 0;
    } else if (C == '"' || C == '\'') {
      Quote = C;
    } else if (C == '>') {
      return End;
    }
  }
  return std::string_view::npos;
}

std::optional<int> ElementDepthBound(std::string_view Text) {
  if (Text.size() >= 2 && static_cast<unsigned char>(Text[0]) >= 0xFE)
    return std::nullopt;
  if (Text.substr(0, 4).find('\0') != std::string_view::npos)
    return std::nullopt;
  const auto SkipPast = [&](std::size_t From, std::string_view Marker) {
    const std::size_t Found = Text.find(Marker, From);
    return Found == std::string_view::npos ? Found : Found + Marker.size();
  };
  int Depth = 0;
  int Deepest = 0;
  std::size_t At = NextMarkup(Text, 0);
  while (At != std::string_view::npos) {
    if (At + 1 >= Text.size())
      return std::nullopt;
    const char Next = Text[At + 1];
    if (Next == '/') {
      // An end tag's name holds no '<'.
      --Depth;
      At = NextMarkup(Text, At + 2);
      continue;
    }
    std::size_t After = std::string_view::npos;
    if (Next == '?') {
      // pugixml reads an xml declaration's attributes as a tag's, so "/>" ends
      // it as well as "?>": it ends where such a tag would.
      const bool Declaration = At + 5 < Text.size() && (Text[At + 2] | 0x20) == 'x' && (Text[At + 3] | 0x20) == 'm' &&
                               (Text[At + 4] | 0x20) == 'l' && std::isspace(static_cast<unsigned char>(Text[At + 5]));
      if (Declaration) {
        const std::size_t End = TagEnd(Text, At + 1);
        After = End == std::string_view::npos ? End : End + 1;
      } else {
        After = SkipPast(At + 2, "?>");
      }
    } else if (Next == '!') {
      if (Text.compare(At, 4, "<!--") == 0)
        After = SkipPast(At + 4, "-->");
      else if (Text.compare(At, 9, "<![CDATA[") == 0)
        After = SkipPast(At + 9, "]]>");
      else
        return std::nullopt;
    } else {
      // A start tag. No '<' stands in a well-formed tag's values, so the tag ends
      // before the next '<', at the last '>' there or at one before it, in the
      // text that follows. Only a '/' before that last '>' can make it an
      // empty-element tag, which the tag itself then has to show; a text that
      // hides an empty tag's end counts one level too many, never too few (and
      // a file that is not well-formed is refused by the parser in any case).
      const std::size_t Following = NextMarkup(Text, At + 1);
      std::size_t Last = (Following == std::string_view::npos ? Text.size() : Following) - 1;
      // pugixml takes a '<' inside a quoted value all the same, and the tag then
      // runs past the next '<': such a tag is not followed. A value still open
      // there leaves an odd count of its quote before it; with both kinds of
      // quote about, the tag is read quote by quote.
      const TQuotes Quotes = CountQuotes(Text.substr(At + 1, Last - At));
      if ((Quotes.Double != 0 && Quotes.Single != 0) || Quotes.Double % 2 != 0 || Quotes.Single % 2 != 0) {
        const std::size_t End = TagEnd(Text, At + 1);
        if (End == std::string_view::npos || End > Last)
          return std::nullopt;
      }
      while (Last > At && Text[Last] != '>')
        --Last;
      if (Last == At)
        return std::nullopt;
      bool Empty = false;
      if (Text[Last - 1] == '/') {
        const std::size_t End = TagEnd(Text, At + 1);
        if (End == std::string_view::npos)
          return std::nullopt;
        Empty = Text[End - 1] == '/';
      }
      // An empty-element tag is a level of its own, though it opens none for what follows.
      Deepest = std::max(Deepest, Depth + 1);
      if (!Empty)
        ++Depth;
      At = Following;
      continue;
    }
    if (After == std::string_view::npos)
      return std::nullopt;
    At = NextMarkup(Text, After);
  }
  return Deepest;
}

int ElementDepth(const pugi::xml_document& Document) {
  class TDepthWalker : public pugi::xml_tree_walker {
  public:
    bool for_each(pugi::xml_node& Node) override {
      if (Node.type() == pugi::node_element)
        Deepest = std::max(Deepest, depth() + 1);
      return true;
    }
    int Deepest = 0;
  } Walker;
  const_cast<pugi::xml_document&>(Document).traverse(Walker);
  return Walker.Deepest;
}

std::unique_ptr<pugi::xml_document> ParsePreferenceFile(const std::string& Path, TReadResult* Failure,
                                                        std::string* AsRead) {
  const auto Fail = [Failure](TReadStatus Status, std::string Reason) {
    if (Failure)
      *Failure = {Status, std::move(Reason)};
    return nullptr;
  };
  TOpenedFile Opened = OpenFileForReading(Path);
  if (Opened.NotAFile)
    return Fail(TReadStatus::CannotOpen, FormatText(Translate("XmlDocument", "%1 is not a file."), {Path}));
  if (!Opened.File)
    //: %1 is the file's path, %2 the system's reason, as "The disk is full".
    return Fail(TReadStatus::CannotOpen,
                FormatText(Translate("XmlDocument", "Cannot open %1: %2."), {Path, SystemErrorText(Opened.Error)}));
  if (Opened.Size > MaxPreferenceFileBytes)
    return Fail(
        TReadStatus::TooLarge,
        FormatText(Translate("XmlDocument", "The file %1 is larger than %2 MiB, more than a preference file holds."),
                   {Path, std::to_string(MaxPreferenceFileBytes >> 20)}));
  const TFilePtr File = std::move(Opened.File);
  const auto Size = static_cast<std::size_t>(Opened.Size);
  if (Size == 0)
    return Fail(TReadStatus::NotWellFormed, Translate("XmlDocument", "The file is empty."));
  void* Buffer = pugi::get_memory_allocation_function()(Size);
  if (!Buffer)
    return Fail(TReadStatus::CannotOpen, FormatText(Translate("XmlDocument", "Not enough memory to read %1."), {Path}));
  errno = 0;
  if (std::fread(Buffer, 1, Size, File.get()) != Size) {
    // A file cut short since it was opened reads short without an error.
    const std::error_code Error(std::ferror(File.get()) && errno ? errno : EIO, std::generic_category());
    pugi::get_memory_deallocation_function()(Buffer);
    //: %1 is the file's path, %2 the system's reason, as "The disk is full".
    return Fail(TReadStatus::CannotOpen,
                FormatText(Translate("XmlDocument", "Cannot read %1: %2."), {Path, SystemErrorText(Error)}));
  }
  const std::string_view Bytes(static_cast<const char*>(Buffer), Size);
  if (AsRead)
    AsRead->assign(Bytes);
  const bool LookForBlanks = MayHoldCharacterReferences(Bytes.data(), Size);
  // Elements this shallow cannot hold nodes as deep as the limit, text included.
  const std::optional<int> DepthBound = LookForBlanks ? std::nullopt : ElementDepthBound(Bytes);
  const bool CheckDepth = !DepthBound || *DepthBound + 1 >= MaxNestingDepth;
  auto Document = std::make_unique<pugi::xml_document>();
  // Line ends are kept as they are: the writer writes a carriage return in a text
  // as it is, and normalising it on the next read would change the text.
  constexpr unsigned int Options = pugi::parse_full & ~pugi::parse_eol;
  // The document owns the buffer from here on, whatever the result.
  const pugi::xml_parse_result Parsed = Document->load_buffer_inplace_own(Buffer, Size, Options, pugi::encoding_auto);
  if (!Parsed)
    return Fail(TReadStatus::NotWellFormed, NotWellFormed(Path, Parsed.offset, Parsed.description()));
  if (LookForBlanks || CheckDepth) {
    TTidyWalker Tidy(LookForBlanks);
    Document->traverse(Tidy);
    if (Tidy.TooDeep)
      return Fail(TReadStatus::TooDeep,
                  FormatText(Translate("XmlDocument",
                                       "The file nests deeper than %1 levels, more than a preference file does."),
                             {std::to_string(MaxNestingDepth)}));
    for (pugi::xml_node& Blank : Tidy.Blanks)
      Blank.parent().remove_child(Blank);
  }
  DeclareUtf8(*Document);
  return Document;
}

pugi::xml_node FindDescendant(const pugi::xml_node& Root, const char* Name) {
  pugi::xml_node Node = Root.first_child();
  while (Node) {
    if (Node.type() == pugi::node_element && std::strcmp(Node.name(), Name) == 0)
      return Node;
    if (Node.first_child()) {
      Node = Node.first_child();
      continue;
    }
    while (!Node.next_sibling()) {
      Node = Node.parent();
      if (Node == Root)
        return {};
    }
    Node = Node.next_sibling();
  }
  return {};
}

pugi::xml_node FirstChildElement(const pugi::xml_node& Parent, const char* Name) {
  for (pugi::xml_node Node = Parent.first_child(); Node; Node = Node.next_sibling())
    if (Node.type() == pugi::node_element && std::strcmp(Node.name(), Name) == 0)
      return Node;
  return {};
}

std::string_view TextContent(const pugi::xml_node& Element, std::string& Joined) {
  const pugi::xml_node First = Element.first_child();
  if (!First)
    return {};
  if (!First.next_sibling() && IsText(First))
    return First.value();
  Joined.clear();
  pugi::xml_node Node = First;
  while (Node) {
    if (IsText(Node))
      Joined += Node.value();
    if (Node.first_child()) {
      Node = Node.first_child();
      continue;
    }
    while (Node && !Node.next_sibling()) {
      Node = Node.parent();
      if (Node == Element)
        return Joined;
    }
    Node = Node.next_sibling();
  }
  return Joined;
}

std::string TextContent(const pugi::xml_node& Element) {
  std::string Joined;
  return std::string(TextContent(Element, Joined));
}

void SetTextContent(pugi::xml_node Element, const std::string& Text) {
  Element.remove_children();
  Element.append_child(pugi::node_pcdata).set_value(Text.c_str());
}

void TFileWriter::write(const void* Data, std::size_t Size) {
  if (Error)
    return;
  errno = 0;
  if (std::fwrite(Data, 1, Size, File) != Size)
    Error = LastWriteError();
}
