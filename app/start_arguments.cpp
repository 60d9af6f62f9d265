#include "start_arguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TStartArguments ParseStartArguments(const QStringList& Arguments) {
  QCommandLineParser Parser;
  // The program takes no options; the parser tells an option from a file name
  // (and "--" ends the options) as other programs do. "-abc" is one option.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.parse(Arguments);

  TStartArguments Result;
  for (const QString& Option : Parser.unknownOptionNames())
    Result.Notices << QCoreApplication::translate("StartArguments", "Quillmere has no option \"%1\"; it was left out.")
                          .arg(Option);
  const QStringList Files = Parser.positionalArguments();
  for (qsizetype I = 0; I < Files.size(); ++I) {
    const QString Shown = QDir::toNativeSeparators(Files[I]);
    if (I > 0) {
      Result.Notices << QCoreApplication::translate("StartArguments",
                                                    "Quillmere imports one curve file at a time; %1 was left out.")
                            .arg(Shown);
    } else if (!QFileInfo::exists(Files[I])) {
      Result.Notices << QCoreApplication::translate("StartArguments", "The curve file %1 does not exist.").arg(Shown);
    } else {
      Result.CurveFile = QDir::toNativeSeparators(QFileInfo(Files[I]).absoluteFilePath());
    }
  }
  return Result;
}
