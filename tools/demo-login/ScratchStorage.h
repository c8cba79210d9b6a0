#pragma once

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The storage of a run that names none: a fresh folder "quorb-demo-login-…"
// in the system's temporary folder, removed at the end of the run and held
// locked meanwhile, so that a later run can tell one that a killed run left
// behind (its lock's process gone) and removes it first.
class ScratchStorage
{
public:
    static inline const QString PREFIX = QStringLiteral("quorb-demo-login-");
    static inline const QString LOCK_FILE = QStringLiteral("run.lock");
    static inline const QString FILES = QStringLiteral("files");
    // A folder without a lock is taken as abandoned only from this age on,
    // so that one just made by another run is left alone.
    static constexpr qint64 UNLOCKED_GRACE_SECONDS = 60;

    ScratchStorage();
    ~ScratchStorage();
    ScratchStorage(const ScratchStorage&) = delete;
    ScratchStorage& operator=(const ScratchStorage&) = delete;

    bool isValid() const { return _folder.isValid() && _lock && _lock->isLocked(); }
    // The user's files, in a folder of their own beside the lock.
    QString path() const;

    // Removes the folders of earlier runs that no running process holds.
    static void removeAbandoned();

private:
    QTemporaryDir _folder;
    std::unique_ptr<QLockFile> _lock;
};
