// Languages made up for a test. Installed with QCoreApplication::installTranslator,
// they make Qt send every widget a LanguageChange, as a real catalogue does; a
// text they do not know stays the source text.
#pragma once

#include <QString>
#include <QTranslator>

#include <map>
#include <set>
#include <string>
#include <utility>

// Words of one context, each source text to its translation.
class TWordsTranslator : public QTranslator {
public:
  TWordsTranslator(std::string Context, std::map<std::string, QString> Words)
      : Context(std::move(Context)), Words(std::move(Words)) {}

  QString translate(const char* Asked, const char* Source, const char* /*Disambiguation*/,
                    int /*Count*/) const override {
    if (Context != Asked)
      return {};
    const auto Found = Words.find(Source);
    return Found == Words.end() ? QString() : Found->second;
  }
  // Qt sends no language change for a translator that says it is empty.
  bool isEmpty() const override { return false; }

private:
  std::string Context;
  std::map<std::string, QString> Words;
};

// Every text of the given contexts marked: Open, the source, "|" and its
// disambiguation where asked for and there is one, Close.
class TMarkingTranslator : public QTranslator {
public:
  TMarkingTranslator(std::set<std::string> Contexts, QString Open, QString Close, bool ShowDisambiguation)
      : Contexts(std::move(Contexts)), Open(std::move(Open)), Close(std::move(Close)),
        ShowDisambiguation(ShowDisambiguation) {}

  QString translate(const char* Context, const char* Source, const char* Disambiguation, int) const override {
    if (!Contexts.count(Context))
      return {};
    QString Marked = Open + QString::fromUtf8(Source);
    if (ShowDisambiguation && Disambiguation && *Disambiguation)
      Marked += QLatin1Char('|') + QString::fromUtf8(Disambiguation);
    return Marked + Close;
  }
  bool isEmpty() const override { return false; }

private:
  std::set<std::string> Contexts;
  QString Open;
  QString Close;
  bool ShowDisambiguation;
};
