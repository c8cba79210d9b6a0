#pragma once

#include <QJsonObject>
#include <QString>

// The configured URLs and switches, set once by the boot's configuration step.
class ApplicationModel
{
public:
    static inline const QString DOWNLOADED_ASSET_IDS_FILENAME = QStringLiteral("assets.list");
    static inline const QString REMOTE_JSON_FILENAME = QStringLiteral("remote.list");
    static inline const QString MD5_OVERVIEW_FILENAME = QStringLiteral("md5s.list");
    static inline const QString LOCAL_PROPERTY_FILENAME = QStringLiteral("app.properties");
    static inline const QString VIDEO_PROPERTY_FILENAME = QStringLiteral("videos.properties");

    // Debugging aids, off in the shipped build. The app never changes them
    // while it runs; only tests turn them on.
    static inline bool DebugLoggingEnabled = false;
    static inline bool DebugPerformanceEnabled = false;

    const QJsonObject& metaInformation() const { return _metaInformation; }
    void setMetaInformation(const QJsonObject& meta) { _metaInformation = meta; }

    // Milliseconds; the configuration gives seconds.
    qint32 logoutMaxTime() const { return _logoutMaxTime; }
    void setLogoutMaxTime(qint64 seconds);

    const QString& backendUrl() const { return _backendUrl; }
    void setBackendUrl(const QString& url) { _backendUrl = url; }

    // Where the package lists and files are fetched: the configuration's
    // "fileBackendUrl" (or QUORB_FILE_BACKEND_URL), else backendUrl.
    QString fileBackendUrl() const { return _fileBackendUrl.isEmpty() ? _backendUrl : _fileBackendUrl; }
    void setFileBackendUrl(const QString& url) { _fileBackendUrl = url; }

    const QString& maintenanceUrl() const { return _maintenanceUrl; }
    void setMaintenanceUrl(const QString& url) { _maintenanceUrl = url; }

    bool showDeferredCompensationVideo() const { return _showDeferredCompensationVideo; }
    void setShowDeferredCompensationVideo(bool show) { _showDeferredCompensationVideo = show; }

private:
    QJsonObject _metaInformation;
    qint32 _logoutMaxTime = 0;
    QString _backendUrl;
    QString _fileBackendUrl;
    QString _maintenanceUrl;
    bool _showDeferredCompensationVideo = false;
};
