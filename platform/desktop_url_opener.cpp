/*
 * Hands the address to the desktop's URL handler and drops the result.
 */
#include "desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

void TDesktopUrlOpener::Open(const QString& Url) {
  QDesktopServices::openUrl(QUrl(Url));
}
