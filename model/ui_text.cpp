#include "ui_text.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<TTextTranslator> Installed{nullptr};

std::string WithCount(std::string Text, int Count) {
  if (Count == -1)
    return Text;
  const std::string Number = std::to_string(Count);
  for (std::size_t At = Text.find("%n"); At != std::string::npos; At = Text.find("%n", At + Number.size()))
    Text.replace(At, 2, Number);
  return Text;
}

} // namespace

void SetTextTranslator(TTextTranslator Translator) {
  Installed.store(Translator);
}

std::string Translate(const char* Context, const char* Source, const char* Disambiguation, int Count) {
  if (const TTextTranslator Translator = Installed.load())
    return Translator(Context, Source, Disambiguation, Count);
  return WithCount(Source, Count);
}

std::string FormatText(const std::string& Template, std::initializer_list<std::string> Args) {
  const std::vector<std::string> Values(Args);
  std::string Text;
  Text.reserve(Template.size());
  for (std::size_t I = 0; I < Template.size(); ++I) {
    const char Next = I + 1 < Template.size() ? Template[I + 1] : '\0';
    if (Template[I] == '%' && Next >= '1' && Next <= '9' && static_cast<std::size_t>(Next - '1') < Values.size()) {
      Text += Values[static_cast<std::size_t>(Next - '1')];
      ++I;
    } else {
      Text += Template[I];
    }
  }
  return Text;
}
