/*
 * Turns each question or notice into a modal Qt dialog and blocks in its exec() until the user
 * answers. The message boxes share one helper that returns the button pressed; the two curve
 * dialogs share another that turns the result into a native path or nothing. No state is kept
 * between calls: each dialog lives on the stack and takes the window active at that moment as its
 * parent.
 */
#include "qt_prompts.h"

#include <QApplication>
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

const QString CurveFilter = QStringLiteral("Quillmere curve (*.qmcurve)");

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
  // Qt starts with the first filter, so of the files only .dat ones show until the user picks the
  // second.
  Dialog.setNameFilters({QStringLiteral("Dat (*.dat)"), QStringLiteral("All Fles (*)")});
  // The driver's folder lies under AppData, which Windows hides.
  Dialog.setFilter(Dialog.filter() | QDir::Hidden);
  Dialog.setSizeGripEnabled(true);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}

std::optional<QString> TQtPrompts::ChooseCurveFile(const QString& StartFolder) {
  QFileDialog Dialog(QApplication::activeWindow(), QStringLiteral("Import curve"), StartFolder, CurveFilter);
  Dialog.setObjectName(QStringLiteral("OpenCurveDialog"));
  Dialog.setAcceptMode(QFileDialog::AcceptOpen);
  Dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(Dialog);
}

std::optional<QString> TQtPrompts::ChooseCurveSaveFile(const QString& SuggestedPath) {
  QFileDialog Dialog(QApplication::activeWindow(), QStringLiteral("Export curve"), SuggestedPath, CurveFilter);
  Dialog.setObjectName(QStringLiteral("SaveCurveDialog"));
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile allows a name that does not exist yet, which ExistingFile would refuse.
  Dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without the extension still gets it, so that import finds the file.
  Dialog.setDefaultSuffix(QStringLiteral("qmcurve"));
  return RunFileDialog(Dialog);
}
