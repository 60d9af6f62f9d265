#include "qt_prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

int ShowBox(QMessageBox::Icon Icon, const QString& Caption, const QString& Text, QMessageBox::StandardButtons Buttons,
            QMessageBox::StandardButton Default, const QString& Details = QString()) {
  QMessageBox Box(Icon, Caption, Text, Buttons, QApplication::activeWindow());
  Box.setDefaultButton(Default);
  // With an empty text Qt adds no details button, so callers without details get a plain box.
  Box.setDetailedText(Details);
  return Box.exec();
}

// A file dialog's filter in the current language: a description and the
// pattern in parentheses that picks the files. A translation that does not end
// with the English pattern would offer other files, or none: the English one
// is offered instead.
QString NameFilter(const char* Source) {
  const QString English = QString::fromUtf8(Source);
  const QString Pattern = English.mid(English.lastIndexOf(QLatin1Char('(')));
  const QString Text = QCoreApplication::translate("TQtPrompts", Source);
  return Text.endsWith(Pattern) ? Text : English;
}

QString CurveFilter() {
  //: File type in the filter list of the Import curve and Export curve dialogs: a curve file of this program.
  //: Keep "(*.qmcurve)" at the end exactly as it is.
  return NameFilter(QT_TRANSLATE_NOOP("TQtPrompts", "Quillmere curve (*.qmcurve)"));
}

std::optional<QString> RunFileDialog(QFileDialog& Dialog) {
  Dialog.setSizeGripEnabled(true);
  // An accepted dialog without a selection counts as cancelled, which also keeps constFirst() off
  // an empty list.
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // Qt hands out paths with forward slashes; on Windows C:/a/b becomes C:\a\b here.
  return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}

} // namespace

bool TQtPrompts::Confirm(const QString& Caption, const QString& Text) {
  return ShowBox(QMessageBox::Warning, Caption, Text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

void TQtPrompts::ShowMessage(const QString& Text) {
  ShowBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtPrompts::ShowError(const QString& Caption, const QString& Text, const QString& Details) {
  ShowBox(QMessageBox::Critical, Caption, Text, QMessageBox::Ok, QMessageBox::Ok, Details);
}

std::optional<QString> TQtPrompts::ChooseFile(const QString& StartFolder) {
  QFileDialog Dialog(QApplication::activeWindow(), QString(), StartFolder);
  Dialog.setObjectName(QStringLiteral("OpenDialog"));
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  Dialog.setNameFilters({
      //: File type in the filter list of the dialog that opens the tablet driver's preference file (a .dat file).
      //: Keep "(*.dat)" at the end exactly as it is.
      NameFilter(QT_TRANSLATE_NOOP("TQtPrompts", "Dat (*.dat)")),
      //: File type in the filter list of the dialog that opens the tablet driver's preference file: every file
      //: ("Fles" is a misspelling of "Files" kept in the English). Keep "(*)" at the end exactly as it is.
      NameFilter(QT_TRANSLATE_NOOP("TQtPrompts", "All Fles (*)")),
  });
  // The driver's folder lies under AppData, which Windows hides.
  Dialog.setFilter(Dialog.filter() | QDir::Hidden);
  Dialog.setSizeGripEnabled(true);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}

std::optional<QString> TQtPrompts::ChooseCurveFile(const QString& StartFolder) {
  QFileDialog Dialog(QApplication::activeWindow(),
                     //: Title of the dialog that opens a curve file to take its curve into the shown one.
                     QCoreApplication::translate("TQtPrompts", "Import curve"), StartFolder, CurveFilter());
  Dialog.setObjectName(QStringLiteral("OpenCurveDialog"));
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(Dialog);
}

std::optional<QString> TQtPrompts::ChooseCurveSaveFile(const QString& SuggestedPath) {
  QFileDialog Dialog(QApplication::activeWindow(),
                     //: Title of the dialog that saves the shown curve to a curve file.
                     QCoreApplication::translate("TQtPrompts", "Export curve"), SuggestedPath, CurveFilter());
  Dialog.setObjectName(QStringLiteral("SaveCurveDialog"));
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  Dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without the extension still gets it, so that import finds the file.
  Dialog.setDefaultSuffix(QStringLiteral("qmcurve"));
  return RunFileDialog(Dialog);
}
