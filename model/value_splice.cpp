#include "value_splice.h"

#include "xml_document.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// UTF-8 is what offset_debug counts in: the bytes of a file in UTF-16 or UTF-32
// were converted before parsing, and so were those of one declared in another
// encoding, so offsets in them are not offsets in the file.
bool IsUtf8(std::string_view Bytes) {
  if (Bytes.size() >= 2 && static_cast<unsigned char>(Bytes[0]) >= 0xFE)
    return false;
  if (Bytes.substr(0, 4).find('\0') != std::string_view::npos)
    return false;
  if (Bytes.substr(0, 3) == "\xEF\xBB\xBF")
    Bytes.remove_prefix(3);
  if (Bytes.substr(0, 5) != "<?xml")
    return true;
  const std::string_view Declaration = Bytes.substr(0, Bytes.find("?>"));
  const std::size_t Encoding = Declaration.find("encoding");
  if (Encoding == std::string_view::npos)
    return true;
  const std::size_t Quote = Declaration.find_first_of("\"'", Encoding);
  if (Quote == std::string_view::npos)
    return false;
  const std::string_view Name = Declaration.substr(Quote + 1, 5);
  std::string Lower;
  for (const char C : Name)
    Lower += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Lower == "utf-8" && Quote + 6 < Declaration.size() && Declaration[Quote + 6] == Declaration[Quote];
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

} // namespace

TValueSplice::TValueSplice(std::string Bytes) : Bytes(std::move(Bytes)), Ok(IsUtf8(this->Bytes)) {}

bool TValueSplice::StartTag(const pugi::xml_node& Element, std::size_t& Open, std::size_t& Close) const {
  // An element's offset is where its name begins, just after the '<', counted from
  // the buffer's first byte: a byte order mark is counted in.
  const std::ptrdiff_t At = Element.offset_debug();
  const std::string_view Name = Element.name();
  if (At < 1 || static_cast<std::size_t>(At) + Name.size() >= Bytes.size())
    return false;
  Open = static_cast<std::size_t>(At) - 1;
  if (Bytes[Open] != '<' || Bytes.compare(Open + 1, Name.size(), Name) != 0)
    return false;
  Close = TagEnd(Bytes, Open + 1 + Name.size());
  return Close != std::string_view::npos;
}

void TValueSplice::SetText(const pugi::xml_node& Element, std::string_view Text) {
  std::size_t Open = 0;
  std::size_t Close = 0;
  if (!Ok || !StartTag(Element, Open, Close)) {
    Ok = false;
    return;
  }
  const std::string_view Name = Element.name();
  if (Bytes[Close - 1] == '/') {
    // <Name type="integer"/> opens and closes at once: it takes the text and an end tag.
    Splices.push_back({Close - 1, Close + 1, ">" + std::string(Text) + "</" + std::string(Name) + ">"});
    return;
  }
  // A single text runs to the next '<', which must then begin the element's end tag.
  const std::size_t End = Bytes.find('<', Close + 1);
  const std::size_t AfterName = End + 2 + Name.size();
  if (End == std::string::npos || Bytes.compare(End, 2, "</") != 0 || Bytes.compare(End + 2, Name.size(), Name) != 0 ||
      AfterName >= Bytes.size() || (Bytes[AfterName] != '>' && !IsBlank(Bytes[AfterName]))) {
    Ok = false;
    return;
  }
  Splices.push_back({Close + 1, End, std::string(Text)});
}

void TValueSplice::InsertBefore(const pugi::xml_node& Before, const pugi::xml_node& Like, std::string_view Name,
                                std::string_view Text) {
  std::size_t Open = 0;
  std::size_t Close = 0;
  std::size_t LikeOpen = 0;
  std::size_t LikeClose = 0;
  if (!Ok || !StartTag(Before, Open, Close) || !StartTag(Like, LikeOpen, LikeClose)) {
    Ok = false;
    return;
  }
  const std::size_t AttributesFrom = LikeOpen + 1 + std::string_view(Like.name()).size();
  const std::size_t AttributesTo = Bytes[LikeClose - 1] == '/' ? LikeClose - 1 : LikeClose;
  std::size_t LayoutFrom = Open;
  while (LayoutFrom > 0 && IsBlank(Bytes[LayoutFrom - 1]))
    --LayoutFrom;
  std::string Element = "<" + std::string(Name);
  Element.append(Bytes, AttributesFrom, AttributesTo - AttributesFrom);
  Element += ">" + std::string(Text) + "</" + std::string(Name) + ">";
  Element.append(Bytes, LayoutFrom, Open - LayoutFrom);
  Splices.push_back({Open, Open, std::move(Element)});
}

void TValueSplice::WriteTo(const std::function<void(std::string_view Piece)>& Write) const {
  std::vector<const TSplice*> InOrder;
  for (const TSplice& Splice : Splices)
    InOrder.push_back(&Splice);
  // An insertion before an element comes before any change inside it.
  std::stable_sort(InOrder.begin(), InOrder.end(),
                   [](const TSplice* A, const TSplice* B) { return A->From < B->From; });
  const std::string_view All(Bytes);
  std::size_t Copied = 0;
  for (const TSplice* Splice : InOrder) {
    Write(All.substr(Copied, Splice->From - Copied));
    Write(Splice->Text);
    Copied = Splice->To;
  }
  Write(All.substr(Copied));
}
