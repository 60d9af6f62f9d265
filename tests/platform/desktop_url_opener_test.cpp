/*
 * Registers a catcher object as the desktop's https handler, so the opener's URL lands in a list
 * to compare.
 */
#include "desktop_url_opener.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gmock/gmock.h>

namespace {

class TUrlCatcher : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Received;
public slots:
  void Catch(const QUrl& Url) { Received.append(Url); }
};

} // namespace

TEST(DesktopUrlOpener, HandsTheAddressToTheDesktop) {
  TUrlCatcher Catcher;
  QDesktopServices::setUrlHandler("https", &Catcher, "Catch");
  TDesktopUrlOpener().Open("https://example.org/quillmere/home page?from=about");
  // Qt keeps the handler registered until told otherwise, so it goes before Catcher is destroyed.
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(Catcher.Received, QList<QUrl>({QUrl("https://example.org/quillmere/home page?from=about")}));
}

#include "desktop_url_opener_test.moc"
