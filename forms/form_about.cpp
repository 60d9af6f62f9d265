#include "form_about.h"

#include "artwork.h"
#include "error_report.h"
#include "form_layout.h"
#include "launcher.h"
#include "quillmere_version.h"
#include "text_fit.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

namespace {

// The running program's word size, as the version line names it.
QString Architecture() {
  return sizeof(void*) == 8 ? QStringLiteral("x64") : QStringLiteral("x32");
}

// What the homepage line shows of Address: a local file as its path in the
// platform's spelling, free to wrap after each folder; any other address as it is.
QString Shown(const QString& Address) {
  const QUrl Url(Address);
  if (!Url.isLocalFile())
    return Address;
  QString Path = QDir::toNativeSeparators(Url.toLocalFile());
  Path.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
  return Path;
}

void Colour(QLabel* Label, const QColor& Text) {
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Text);
  Label->setPalette(Palette);
}

} // namespace

TAboutBox::TAboutBox(std::shared_ptr<TUrlOpener> Urls, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Urls(std::move(Urls)) {
  setObjectName(QStringLiteral("AboutBox"));
  setFont(FormFont());
  setFixedSize(366, 135);

  Image1 = new TArtPicture(QStringLiteral("quillmere"), {8, 8, 64, 64}, this);
  Image1->setObjectName(QStringLiteral("Image1"));

  Version = PlaceLabel(this, QStringLiteral("Version"), QString(), 93, 16);
  Version->setFont(Bold(FormFont()));

  Comments = PlaceLabel(this, QStringLiteral("Comments"), QString(), 148, 36);
  Comments->setWordWrap(true);
  Comments->setFixedWidth(366 - 148 - 8);
  Comments->setCursor(Qt::PointingHandCursor);
  // Font and palette rather than a style sheet: a style sheet would pin the
  // font, and it could no longer be scaled with the box.
  QFont Link = FormFont();
  Link.setUnderline(true);
  Comments->setFont(Link);
  Colour(Comments, QColor(0x0000FF));
  Comments->installEventFilter(this);

  Label2 = PlaceLabel(this, QStringLiteral("Label2"), QString(), 48, 78);
  Colour(Label2, QColor(0x800000));

  OKButton = PlaceButton(this, QStringLiteral("OKButton"), QString(), {247, 104, 110, 25});
  OKButton->setFont(Bold(FormFont()));
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  Retranslate();
}

void TAboutBox::Retranslate() {
  //: The about box's window title.
  setWindowTitle(tr("About"));
  OKButton->setText(tr("OK"));
  FormCreate();
  // No homepage line until one is given.
  if (HomePageGiven)
    ShowHomePage();
  FitTexts(this);
}

void TAboutBox::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    Retranslate();
  QDialog::changeEvent(Event);
}

void TAboutBox::FormCreate() {
  //: %1 is the version number, %2 the build's word size ("x64" or "x32").
  Version->setText(tr("Quillmere version: %1 - %2").arg(QStringLiteral(QUILLMERE_VERSION), Architecture()));
  Version->adjustSize();
}

void TAboutBox::SetHomePage(const QString& Address) {
  HomePageAddress = Address;
  HomePageGiven = true;
  ShowHomePage();
}

void TAboutBox::ShowHomePage() {
  //: The about box's link line; %1 is the program's web address or the path of its local page.
  Comments->setText(tr("Homepage: %1").arg(Shown(HomePageAddress)));
  Comments->setToolTip(HomePageAddress);
  Comments->adjustSize();
}

void TAboutBox::CommentsClick() {
  Urls->Open(HomePageAddress);
}

bool TAboutBox::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Comments && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    RunReported([this] { CommentsClick(); });
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}
