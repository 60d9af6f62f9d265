#include "preference_lock.h"

#include "file_system.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

QString PreferenceLockPath(const std::string& Path) {
  const QString Folder = QDir::tempPath();
  if (Folder.isEmpty())
    return {};
  QString Absolute = QDir::cleanPath(QFileInfo(QString::fromStdString(Path)).absoluteFilePath());
#ifdef _WIN32
  // Windows names one file in any case of its letters.
  Absolute = Absolute.toCaseFolded();
#endif
  const QByteArray Hash = QCryptographicHash::hash(Absolute.toUtf8(), QCryptographicHash::Sha256).toHex();
  return QDir(Folder).filePath(QStringLiteral("quillmere-write-") + QString::fromLatin1(Hash.left(32)) +
                               QStringLiteral(".lock"));
}

TPreferenceLock::TPreferenceLock(const std::string& Path) : Path(Path), Lock(PreferenceLockPath(Path)) {
  // A live holder is never taken over, however long it writes (Apply alone may wait
  // 30 seconds for the services); only a lock whose process is gone is stale.
  Lock.setStaleLockTime(std::chrono::milliseconds::zero());
}

bool TPreferenceLock::TryLock(std::chrono::milliseconds Wait) {
  if (Lock.fileName().isEmpty() || !Lock.tryLock(Wait))
    return false;
  RemoveLeftoverTemporaryFiles(Path);
  return true;
}
