// The changed values of the preference file written into its bytes as read:
// everything around them stays as the driver wrote it (its byte order mark, its
// declaration, its empty-element tags, indentation and line ends).
#pragma once

#include <cstddef>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// Splicing, not a parse that keeps everything: pugixml already holds the file's
// tree and tells where each element's start tag is in the bytes it was parsed
// from in place (xml_node::offset_debug), and the values are plain numbers, so
// only their few bytes need finding; the driver's own formatting needs no model.
class TValueSplice {
public:
  // Bytes: the file as read, from which the document whose elements are given
  // below was parsed in place, unchanged. Only UTF-8 bytes can take splices; a
  // file in another encoding is written whole.
  explicit TValueSplice(std::string Bytes);

  // Element's content becomes Text. An element whose content is anything but one
  // text (a comment, CDATA, a child in it) cannot be spliced.
  void SetText(const pugi::xml_node& Element, std::string_view Text);
  // A new element Name holding Text just before Before, with the attributes of
  // Like as the file spells them, and then the blanks and line end that stand
  // before Before, so that the two are laid out alike.
  void InsertBefore(const pugi::xml_node& Before, const pugi::xml_node& Like, std::string_view Name,
                    std::string_view Text);

  // False once a change could not be placed in the bytes: the document must then
  // be written whole.
  bool Usable() const { return Ok; }
  // The bytes as read with every change made, handed to Write piece by piece in
  // their order, so that no second copy of the whole file is made.
  void WriteTo(const std::function<void(std::string_view Piece)>& Write) const;

private:
  struct TSplice {
    std::size_t From = 0;
    std::size_t To = 0;
    std::string Text;
  };
  // Where Element's start tag is: its '<' and the '>' that ends it; false when
  // the bytes do not hold the element's name there.
  bool StartTag(const pugi::xml_node& Element, std::size_t& Open, std::size_t& Close) const;

  std::string Bytes;
  std::vector<TSplice> Splices;
  bool Ok = true;
};
