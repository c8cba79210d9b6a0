/*
 * Runs the sync's own command map entries on a test shell, with a temporary directory as storage.
 * A test names a backend with useServer, starts a run, and then reads the outcome from two places:
 * the events recorded in shell.heard and the files below the storage directory. The counts cover
 * all that was recorded so far, so a test that repeats a step clears the record or compares with
 * an earlier count.
 */
#pragma once

#include "shell/ShellHarness.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/ShowSyncDialogCommand.h"
#include "content/SyncCommandConfig.h"
#include "content/VideosResourcesDataModel.h"
#include "security/backend/EventLoopWait.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/NetworkManager.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The sync as the app wires it: its command map entries on a shell with the
// brand's resources, a storage directory of its own (tests run side by side)
// and every sync notice and alert recorded.
class SyncHarness : public ::testing::Test
{
protected:
    SyncHarness()
    {
        // On Linux QStandardPaths derives the app data folder from this variable, so it has to be
        // set before a command looks up a path.
        qputenv("XDG_DATA_HOME", _storage.path().toUtf8());
        SyncCommandConfig::configure(shell.context().commandMap());
        // A type has to be recorded before it is sent. An end event missing here would leave
        // runEnds unchanged and runSync waiting until its timeout.
        for (const QString& type :
             {AssetSyncEvent::START_ASSET_SYNC, AssetSyncEvent::ASSET_VERSION_MISMATCH,
              AssetSyncEvent::ASSETS_CHECK_SUCCESS, AssetSyncEvent::ASSETS_CHECK_FAILED,
              AssetSyncEvent::ASSET_PROGRESS_CHANGED, AssetSyncEvent::ASSET_SYNC_COMPLETE,
              AssetSyncEvent::ASSET_SYNC_FAILED, AssetSyncEvent::START_VIDEO_ASSET_SYNC,
              AssetSyncEvent::VIDEO_VERSION_MISMATCH, AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS,
              AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED, AssetSyncEvent::VIDEO_PROGRESS_CHANGED,
              AssetSyncEvent::VIDEO_FILE_DOWNLOADED, AssetSyncEvent::VIDEO_SYNC_COMPLETE,
              AssetSyncEvent::VIDEO_SYNC_FAILED, AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED,
              ApplicationMessageEvent::SHOW_ALERT})
            shell.record(type);
    }
    // The network manager outlives the test, so the override is taken back for the next one in
    // this process.
    ~SyncHarness() override { NetworkManager::getInstance().overrideReading(std::nullopt); }

    AssetsResourcesDataModel& assets() { return shell.get<AssetsResourcesDataModel>(); }
    VideosResourcesDataModel& videos() { return shell.get<VideosResourcesDataModel>(); }
    void useServer(const QString& baseUrl) { shell.get<ApplicationModel>().setFileBackendUrl(baseUrl); }

    // Starts a package's sync as a confirmed dialog does and waits until its
    // run has ended (or, for the video package, stopped by a pause).
    void runSync(ResourcesDataModel& model, const QString& startType)
    {
        // Taken before the start, so ends of earlier runs do not satisfy the wait: after one
        // finished run this is 1 and the wait needs 2.
        const int ends = runEnds();
        ShowSyncDialogCommand::start(shell.bus(), model, startType);
        // Waits for the given model only: a video run's end starts the assets, which may still be
        // running on return. A timeout fails the test but leaves just this method, so the caller
        // goes on.
        ASSERT_TRUE(waitUntil([&] { return runEnds() > ends && !model.isActive(); }));
    }
    void runAssets() { runSync(assets(), AssetSyncEvent::START_ASSET_SYNC); }
    void runVideos() { runSync(videos(), AssetSyncEvent::START_VIDEO_ASSET_SYNC); }
    int runEnds() const
    {
        return shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE) + shell.count(AssetSyncEvent::ASSET_SYNC_FAILED) +
               shell.count(AssetSyncEvent::VIDEO_SYNC_COMPLETE) + shell.count(AssetSyncEvent::VIDEO_SYNC_FAILED);
    }

    QStringList alerts() const
    {
        QStringList texts;
        for (const auto& e : shell.heard)
            if (e->type() == ApplicationMessageEvent::SHOW_ALERT)
                texts << e->as<ApplicationMessageEvent>()->message();
        return texts;
    }
    static QString text(const QString& id) { return WhiteLabelContext::instance().getString(id); }
    QList<unsigned> progressOf(const QString& type) const
    {
        QList<unsigned> values;
        for (const auto& e : shell.heard)
            if (e->type() == type)
                values << e->as<AssetSyncEvent>()->progress();
        return values;
    }

    QString storage() const { return _storage.path(); }
    // Every file below the storage directory, relative to it, sorted.
    QStringList storedFiles() const
    {
        QStringList files;
        // Hidden is needed because partial files have names that begin with a dot.
        QDirIterator it(_storage.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(_storage.path()).relativeFilePath(it.next());
        // The iterator promises no order, and tests compare whole lists.
        files.sort();
        return files;
    }
    QByteArray stored(const QString& relative) const
    {
        // A missing file and an empty one both give an empty array; storedJson turns either into
        // an empty object.
        QFile file(appData(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QJsonObject storedJson(const QString& relative) const { return QJsonDocument::fromJson(stored(relative)).object(); }
    // The transfer files of runs in a package folder ("assets" or "videos").
    QStringList partialFiles(const QString& package) const
    {
        QStringList paths;
        const QDir folder(appData(package));
        for (const QString& name : folder.entryList({".incoming*.part"}, QDir::Files | QDir::Hidden))
            paths << folder.filePath(name);
        return paths;
    }
    qint64 partialSize(const QString& package) const
    {
        const QStringList paths = partialFiles(package);
        // -1 stands for no partial file as well as for several; 0 is a single empty one.
        return paths.size() == 1 ? QFileInfo(paths.first()).size() : -1;
    }
    QString appData(const QString& relative) const { return QDir(appDataFolder()).filePath(relative); }
    // Has to match the folder the sync itself uses under the test's application name.
    QString appDataFolder() const { return QDir(_storage.path()).filePath(QStringLiteral("quorb-tests")); }

    // Declared before the shell, so the directory is created first and removed only after the
    // shell is gone.
    QTemporaryDir _storage;
    ShellHarness shell;
};
