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
  Box.setDetailedText(Details);
  return Box.exec();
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
  Dialog.setNameFilters({QStringLiteral("Dat (*.dat)"), QStringLiteral("All Fles (*)")});
  // The driver's folder lies under AppData, which Windows hides.
  Dialog.setFilter(Dialog.filter() | QDir::Hidden);
  Dialog.setSizeGripEnabled(true);
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}
