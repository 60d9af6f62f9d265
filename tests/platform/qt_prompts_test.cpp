#include "qt_prompts.h"

#include "modal_driver.h"
#include "temp_folder.h"
#include "test_translators.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTranslator>
#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <string>

namespace {

const QString ApplyCaption = QStringLiteral("Apply changes");
const QString ApplyText = QStringLiteral("Apply new settings?\r\n\r\n(Please close all tablet-related applications)");

// A language for the dialogs' words, in their context only.

} // namespace

TEST(QtPrompts, ConfirmIsAYesNoWarningWhereOnlyYesGoesOn) {
  struct TCase {
    const char* Name;
    std::function<void(QMessageBox*)> Answer;
    bool Expected;
  };
  // The two key cases go to the box and not to a button, so they rest on its default and escape
  // buttons: Return must give true, Escape false.
  const TCase Cases[] = {
      {"Yes clicked", [](QMessageBox* Box) { Box->button(QMessageBox::Yes)->click(); }, true},
      {"No clicked", [](QMessageBox* Box) { Box->button(QMessageBox::No)->click(); }, false},
      {"Enter takes the default, Yes", [](QMessageBox* Box) { QTest::keyClick(Box, Qt::Key_Return); }, true},
      {"Escape answers No", [](QMessageBox* Box) { QTest::keyClick(Box, Qt::Key_Escape); }, false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TModalDriver Driver([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      // ASSERT_NE returns from this callback alone, not from the test; it keeps the lines below
      // from using a null Box.
      ASSERT_NE(Box, nullptr);
      EXPECT_EQ(Box->windowTitle(), ApplyCaption);
      EXPECT_EQ(Box->text(), ApplyText);
      EXPECT_EQ(Box->icon(), QMessageBox::Warning);
      EXPECT_EQ(Box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      Case.Answer(Box);
    });
    TQtPrompts Prompts;
    EXPECT_EQ(Prompts.Confirm(ApplyCaption, ApplyText), Case.Expected);
    EXPECT_TRUE(Driver.Acted());
  }
}

TEST(QtPrompts, MessagesHaveAnOkButtonAndTheirIconOverTheActiveWindow) {
  QWidget Window;
  Window.show();

  struct TCase {
    const char* Name;
    std::function<void(TQtPrompts&)> Show;
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon;
    QString Details;
  };
  // The simple message has no caption of its own, so the application's display name is expected,
  // with no icon. An empty Details means the box must have no detailed text.
  const TCase Cases[] = {
      {"simple message", [](TQtPrompts& Prompts) { Prompts.ShowMessage("Unable to write new preference file..."); },
       QGuiApplication::applicationDisplayName(), "Unable to write new preference file...", QMessageBox::NoIcon, ""},
      {"error box with the reason as its detailed text",
       [](TQtPrompts& Prompts) {
         Prompts.ShowError("Preference file error", "Pen_Tablet.dat preference file does not contain necessary values.",
                           "The element \"TabletName\" is missing in \"Tablet0\".");
       },
       "Preference file error", "Pen_Tablet.dat preference file does not contain necessary values.",
       QMessageBox::Critical, "The element \"TabletName\" is missing in \"Tablet0\"."},
      {"error box without a reason",
       [](TQtPrompts& Prompts) { Prompts.ShowError("Preference file error", "Nothing to add.", ""); },
       "Preference file error", "Nothing to add.", QMessageBox::Critical, ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The box is expected to have the active window as its parent. Activation comes through the
    // window system and a box of the case before may have taken it, so each case asks again and
    // waits.
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    TModalDriver Driver([&](QWidget* Modal) {
      auto* Box = qobject_cast<QMessageBox*>(Modal);
      ASSERT_NE(Box, nullptr);
      EXPECT_EQ(Box->windowTitle(), Case.Caption);
      EXPECT_EQ(Box->text(), Case.Text);
      EXPECT_EQ(Box->icon(), Case.Icon);
      EXPECT_EQ(Box->detailedText(), Case.Details);
      EXPECT_EQ(Box->standardButtons(), QMessageBox::Ok);
      EXPECT_EQ(Box->parentWidget(), &Window);
      // OK is the only button, so Return presses it and ends the waiting call.
      QTest::keyClick(Box, Qt::Key_Return);
    });
    TQtPrompts Prompts;
    Case.Show(Prompts);
    EXPECT_TRUE(Driver.Acted());
  }
}

TEST(QtPrompts, ChooseFileOffersDatAndAllFilesWithHiddenOnesAndGivesTheNativePath) {
  TTempFolder Folder;
  const QString Chosen = QString::fromStdString(Folder.Write("Wacom_Tablet.dat", "<root/>"));
  Folder.Write(".Hidden_Tablet.dat", "<root/>");
  const QString StartFolder = QString::fromStdString(Folder.Path());

  struct TCase {
    const char* Name;
    std::function<void(QFileDialog*)> Finish;
    std::optional<QString> Expected;
  };
  // Cancelling gives nullopt, not an empty path. A chosen path comes back with the platform's
  // separators: on Windows C:/a/b.dat becomes C:\a\b.dat, elsewhere it stays as it is.
  const TCase Cases[] = {
      {"cancelled", [](QFileDialog* Dialog) { Dialog->reject(); }, std::nullopt},
      {"file chosen",
       [&](QFileDialog* Dialog) {
         // Typed into the name field, as a user would: selectFile() leaves a field that
         // has the focus alone, and whether it has it yet is a race with the window's
         // activation.
         auto* Name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
         ASSERT_NE(Name, nullptr);
         Name->setText(Chosen);
         // accept() is protected in QFileDialog, so it is called by name through the meta-object.
         QMetaObject::invokeMethod(Dialog, "accept");
       },
       QDir::toNativeSeparators(Chosen)},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
#ifdef _WIN32
    // GTEST_SKIP leaves the whole test, not just this pass of the loop; the cancelled case stands
    // first and has run by then.
    if (Case.Expected)
      GTEST_SKIP() << "Windows shows its native file dialog, which takes no selection from the program once open";
#endif
    TModalDriver Driver([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      EXPECT_EQ(Dialog->nameFilters(), QStringList({"Dat (*.dat)", "All Fles (*)"}));
      EXPECT_EQ(Dialog->selectedNameFilter(), "Dat (*.dat)");
      EXPECT_TRUE(Dialog->filter().testFlag(QDir::Hidden));
      EXPECT_TRUE(Dialog->isSizeGripEnabled());
      EXPECT_EQ(Dialog->fileMode(), QFileDialog::ExistingFile);
      // Canonical paths are compared because the temporary folder may be reached through a
      // symbolic link, which would give one folder two spellings.
      EXPECT_EQ(QDir(Dialog->directory()).canonicalPath(), QDir(StartFolder).canonicalPath());
      Case.Finish(Dialog);
    });
    TQtPrompts Prompts;
    EXPECT_EQ(Prompts.ChooseFile(StartFolder), Case.Expected);
    EXPECT_TRUE(Driver.Acted());
  }
}

// Titles and filters are in the language of the moment; a filter whose
// translation lost its pattern is offered in English, so the files still show.
TEST(QtPrompts, FileDialogsTitlesAndFiltersFollowTheLanguage) {
  const std::map<std::string, QString> German = {
      {"Import curve", "Kurve importieren"},
      {"Export curve", "Kurve exportieren"},
      {"Quillmere curve (*.qmcurve)", "Quillmere-Kurve (*.qmcurve)"},
      {"Dat (*.dat)", "Dat-Datei (*.dat)"},
      {"All Fles (*)", "Alle Dateien"},
  };
  struct TCase {
    const char* Name;
    std::map<std::string, QString> Words;
    std::function<void(TQtPrompts&)> Open;
    std::optional<QString> Title; // none: Qt's own
    QStringList Filters;
  };
  const TCase Cases[] = {
      {"import, English",
       {},
       [](TQtPrompts& P) { P.ChooseCurveFile(QDir::tempPath()); },
       "Import curve",
       {"Quillmere curve (*.qmcurve)"}},
      {"export, English",
       {},
       [](TQtPrompts& P) { P.ChooseCurveSaveFile(QDir::tempPath()); },
       "Export curve",
       {"Quillmere curve (*.qmcurve)"}},
      {"import, German",
       German,
       [](TQtPrompts& P) { P.ChooseCurveFile(QDir::tempPath()); },
       "Kurve importieren",
       {"Quillmere-Kurve (*.qmcurve)"}},
      {"export, German",
       German,
       [](TQtPrompts& P) { P.ChooseCurveSaveFile(QDir::tempPath()); },
       "Kurve exportieren",
       {"Quillmere-Kurve (*.qmcurve)"}},
      {"preference file, German with one pattern lost",
       German,
       [](TQtPrompts& P) { P.ChooseFile(QDir::tempPath()); },
       std::nullopt,
       {"Dat-Datei (*.dat)", "All Fles (*)"}},
      {"a pattern changed is lost too",
       {{"Quillmere curve (*.qmcurve)", "Quillmere-Kurve (*.qmkurve)"}},
       [](TQtPrompts& P) { P.ChooseCurveFile(QDir::tempPath()); },
       "Import curve",
       {"Quillmere curve (*.qmcurve)"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TWordsTranslator Words("TQtPrompts", Case.Words);
    ASSERT_TRUE(QCoreApplication::installTranslator(&Words));
    TModalDriver Driver([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr);
      if (Case.Title) {
        EXPECT_EQ(Dialog->windowTitle(), *Case.Title);
      }
      EXPECT_EQ(Dialog->nameFilters(), Case.Filters);
      Dialog->reject();
    });
    TQtPrompts Prompts;
    Case.Open(Prompts);
    EXPECT_TRUE(Driver.Acted());
    QCoreApplication::removeTranslator(&Words);
  }
}
