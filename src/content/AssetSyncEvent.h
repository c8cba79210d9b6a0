#pragma once

#include "platform/Event.h"

// The notices of the download sync of the wizard's asset package and the
// video package: start and pause requests, version changes, progress, the
// end and failure of a run and the outcome of the access checks. Every
// notice bubbles and is not cancelable.
class AssetSyncEvent : public Event
{
public:
    static inline const QString START_ASSET_SYNC = QStringLiteral("startAssetSync");
    static inline const QString ASSET_VERSION_MISMATCH = QStringLiteral("versionMismatch");
    static inline const QString ASSETS_CHECK_SUCCESS = QStringLiteral("assetsCheckSuccess");
    static inline const QString ASSETS_CHECK_FAILED = QStringLiteral("assetsCheckFailed");
    static inline const QString ASSET_PROGRESS_CHANGED = QStringLiteral("progressChanged");
    static inline const QString ASSET_SYNC_COMPLETE = QStringLiteral("assetsSyncComplete");
    static inline const QString ASSET_SYNC_FAILED = QStringLiteral("assetSyncFailed");

    static inline const QString START_VIDEO_ASSET_SYNC = QStringLiteral("startVideoAssetSync");
    static inline const QString VIDEO_VERSION_MISMATCH = QStringLiteral("videoVersionMismatch");
    static inline const QString VIDEO_SYNC_CHECK_SUCCESS = QStringLiteral("videoAssetsCheckSuccess");
    static inline const QString VIDEO_SYNC_CHECK_FAILED = QStringLiteral("videoSyncCheckFailed");
    static inline const QString VIDEO_PROGRESS_CHANGED = QStringLiteral("videoProgressChanged");
    static inline const QString VIDEO_FILE_DOWNLOADED = QStringLiteral("videoFileDownloaded");
    static inline const QString VIDEO_SYNC_COMPLETE = QStringLiteral("videoSyncComplete");
    static inline const QString VIDEO_SYNC_FAILED = QStringLiteral("videoSyncFailed");
    static inline const QString VIDEO_ASSET_SYNC_STOPPED = QStringLiteral("stopVideoAssetSync");
    // A stored video that the player could not play; `fileName` names it.
    static inline const QString VIDEO_PLAYBACK_FAILED = QStringLiteral("videoPlaybackFailed");

    explicit AssetSyncEvent(const QString& type, bool bubbles = true, bool cancelable = false);
    QUORB_EVENT_CLONE(AssetSyncEvent)

    // Files stored (asset run) or whole megabytes received (video run).
    unsigned progress() const { return _progress; }
    void setProgress(unsigned progress) { _progress = progress; }
    const QString& fileName() const { return _fileName; }
    void setFileName(const QString& fileName) { _fileName = fileName; }

private:
    unsigned _progress = 0;
    QString _fileName;
};
