#include "preference_lock.h"

#include "file_system.h"

#include <QCryptographicHash>
#include <QDir>

QString PreferenceLockPath(const std::string& Path) {
  const QString Folder = QDir::tempPath();
  if (Folder.isEmpty())
    return {};
  const QByteArray Hash =
      QCryptographicHash::hash(QByteArray::fromStdString(FileIdentity(Path)), QCryptographicHash::Sha256).toHex();
  return QDir(Folder).filePath(QStringLiteral("quillmere-write-") + QString::fromLatin1(Hash.left(32)) +
                               QStringLiteral(".lock"));
}

TPreferenceLock::TPreferenceLock(const std::string& Path)
    : Path(Path), Where(PreferenceLockPath(Path)), Lock(QDir::toNativeSeparators(Where).toStdString()) {}

bool TPreferenceLock::TryLock(std::chrono::milliseconds Wait) {
  if (!Lock.TryLock(Wait))
    return false;
  RemoveLeftoverTemporaryFiles(Path);
  return true;
}
