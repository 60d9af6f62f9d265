// Quillmere's entry: the application object, the four windows in their order,
// the scaling to the screen's resolution, the curve file it was given, and the event loop.
#include "application.h"
#include "desktop.h"
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_scaling.h"
#include "form_tablet.h"
#include "start_arguments.h"
#include "text_fit.h"
#include "translations.h"

#include <memory>

int main(int Argc, char** Argv) {
  // The windows are laid out in pixels at 96 dpi and scaled by the program
  // itself, so Qt must not scale them a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#ifdef _WIN32
  // The manifest makes the process system-DPI aware, as that scaling needs; Qt would
  // ask Windows for per-monitor awareness instead and warn when refused.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "windows:dpiawareness=1");
#endif
  QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
  TApplication Application(Argc, Argv);
  // The language before the first window, so every text starts in it.
  UseLanguage(StoredLanguageChoice());

  const TDesktop Desktop = RealDesktop();
  auto TabletForm = std::make_unique<TTabletForm>(Desktop);
  auto FormChoose = std::make_unique<TFormChoose>();
  auto AboutBox = std::make_unique<TAboutBox>(Desktop.Urls);
  auto FormEdit = std::make_unique<TFormEdit>(Desktop.Prompts);
  TabletForm->SetDialogs(FormChoose.get(), AboutBox.get(), FormEdit.get());
  const TStartArguments Start = ParseStartArguments(QCoreApplication::arguments());
  TabletForm->OpenAtStart(Start.CurveFile, Start.Notices);

  const QList<QWidget*> Windows{TabletForm.get(), FormChoose.get(), AboutBox.get(), FormEdit.get()};
  ScaleFormsFromDpi(Windows, 96, PrimaryScreenDpi());
  // Scaled fonts do not grow exactly with their controls: the texts are fitted again.
  for (QWidget* Window : Windows)
    FitTexts(Window);

  TabletForm->show();
  return Application.exec();
}
