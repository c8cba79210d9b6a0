#pragma once

#include "platform/Event.h"

// Notices of the download sync of the wizard's asset package and the video
// package: requests to start and stop, version changes, completions and the
// outcome of the access checks.
class AssetSyncEvent : public Event
{
public:
    static inline const QString START_ASSET_SYNC = QStringLiteral("startAssetSync");
    static inline const QString ASSETS_SYNC_COMPLETE = QStringLiteral("assetsSyncComplete");
    static inline const QString VERSION_MISMATCH = QStringLiteral("versionMismatch");
    static inline const QString ASSETS_CHECK_SUCCESS = QStringLiteral("assetsCheckSuccess");
    static inline const QString ASSETS_CHECK_FAILED = QStringLiteral("assetsCheckFailed");
    static inline const QString ASSET_PROGRESS_CHANGED = QStringLiteral("progressChanged");
    static inline const QString ASSET_SYNC_FAILED = QStringLiteral("assetSyncFailed");

    static inline const QString START_VIDEO_ASSET_SYNC = QStringLiteral("startVideoAssetSync");
    static inline const QString STOP_VIDEO_ASSET_SYNC = QStringLiteral("stopVideoAssetSync");
    static inline const QString VIDEO_SYNC_COMPLETE = QStringLiteral("videoSyncComplete");
    static inline const QString VIDEO_VERSION_MISMATCH = QStringLiteral("videoVersionMismatch");
    static inline const QString VIDEO_ASSETS_CHECK_SUCCESS = QStringLiteral("videoAssetsCheckSuccess");
    static inline const QString VIDEO_SYNC_CHECK_FAILED = QStringLiteral("videoSyncCheckFailed");
    static inline const QString VIDEO_PROGRESS_CHANGED = QStringLiteral("videoProgressChanged");
    static inline const QString VIDEO_SYNC_FAILED = QStringLiteral("videoSyncFailed");

    explicit AssetSyncEvent(const QString& type, bool bubbles = false, bool cancelable = false, quint64 progress = 0);
    QUORB_EVENT_CLONE(AssetSyncEvent)

    // Files downloaded so far ("progressChanged"), or whole megabytes of the
    // running video download ("videoProgressChanged").
    quint64 progress() const { return _progress; }

private:
    quint64 _progress;
};
