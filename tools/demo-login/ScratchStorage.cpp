#include "ScratchStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

ScratchStorage::ScratchStorage() : _folder(QDir(QDir::tempPath()).filePath(PREFIX + QStringLiteral("XXXXXX")))
{
    if (!_folder.isValid())
        return;
    _lock = std::make_unique<QLockFile>(QDir(_folder.path()).filePath(LOCK_FILE));
    // Held for the whole run: only a dead process's lock counts as stale.
    _lock->setStaleLockTime(0);
    _lock->tryLock(0);
    QDir(_folder.path()).mkpath(FILES);
}

QString ScratchStorage::path() const
{
    return QDir(_folder.path()).filePath(FILES);
}

// The lock goes before the folder, which takes the lock file with it.
ScratchStorage::~ScratchStorage()
{
    _lock.reset();
}

void ScratchStorage::removeAbandoned()
{
    const QDir temporary(QDir::tempPath());
    const QFileInfoList folders =
        temporary.entryInfoList({PREFIX + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const QString lockPath = QDir(folder.absoluteFilePath()).filePath(LOCK_FILE);
        if (!QFileInfo::exists(lockPath)) {
            if (folder.lastModified().secsTo(QDateTime::currentDateTime()) >= UNLOCKED_GRACE_SECONDS)
                QDir(folder.absoluteFilePath()).removeRecursively();
            continue;
        }
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a running process holds it
        lock.unlock();
        QDir(folder.absoluteFilePath()).removeRecursively();
    }
}
