#include "content/ResourcesDataModel.h"

#include "content/AssetSyncEvent.h"
#include "content/PackageId.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "content/SyncListFile.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <algorithm>

namespace {

QString versionOf(const QJsonValue& value)
{
    const QString version = value.isString() ? value.toString() : value.toVariant().toString();
    return version.isEmpty() ? ResourcesDataModel::NO_VERSION : version;
}

} // namespace

ResourcesDataModel::ResourcesDataModel(Injector& injector) : _bus(injector.get<EventBus>())
{
}

ResourcesDataModel::~ResourcesDataModel() = default;

QString ResourcesDataModel::folderPath() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(folderName());
}

QString ResourcesDataModel::folderFile(const QString& name) const
{
    return QDir(folderPath()).filePath(name);
}

void ResourcesDataModel::setPreviouslyMissingIDs(const QStringList& ids)
{
    _previouslyMissingIDs = ids;
    if (!ids.isEmpty())
        _assetsComplete = false;
}

void ResourcesDataModel::setRemoteJsonVersion(const QString& version)
{
    _remoteJsonVersion = version;
    if (version == _localJsonVersion)
        return;
    _assetsComplete = false;
    _bus.dispatchEvent(AssetSyncEvent(versionMismatchType(), true));
}

void ResourcesDataModel::setIsActive(bool active)
{
    const bool paused = _isActive && !active;
    _isActive = active;
    if (!paused)
        return;
    const auto listeners = _pauseListeners; // a listener may remove itself
    for (const auto& [id, listener] : listeners)
        listener();
}

int ResourcesDataModel::addPauseListener(std::function<void()> listener)
{
    _pauseListeners.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}

void ResourcesDataModel::removePauseListener(int id)
{
    std::erase_if(_pauseListeners, [id](const auto& entry) { return entry.first == id; });
}

void ResourcesDataModel::init()
{
    _allRemoteIDs.clear();
    _toBeLoadedIDs.clear();
}

void ResourcesDataModel::initOffline()
{
    init();
    QFile stored(folderFile(ApplicationModel::REMOTE_JSON_FILENAME));
    const QByteArray text = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
    if (!isPackageList(text)) {
        _dataAvailable = false;
        return;
    }
    storeAssetJSON(text);
    createDeltaIDs();
}

bool ResourcesDataModel::isPackageList(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() && document.object().value(QStringLiteral("assets")).isArray();
}

void ResourcesDataModel::storeAssetJSON(const QByteArray& jsonString)
{
    QDir().mkpath(folderPath());
    QString error;
    if (!SyncListFile::write(folderFile(ApplicationModel::REMOTE_JSON_FILENAME), jsonString, &error))
        Debug::warning(this, QStringLiteral("The remote list could not be stored: ") + error);

    _remoteAssetsObject = QJsonDocument::fromJson(jsonString).object();
    const QJsonArray assets = _remoteAssetsObject.value(QStringLiteral("assets")).toArray();
    _packageSize = _remoteAssetsObject.value(QStringLiteral("size")).toInteger();
    _totalFileCount = unsigned(assets.size());
    setRemoteJsonVersion(versionOf(_remoteAssetsObject.value(QStringLiteral("version"))));
    if (lacksSpace()) {
        _bus.dispatchEvent(ApplicationMessageEvent(
            ApplicationMessageEvent::SHOW_ALERT,
            WhiteLabelContext::instance().getString(QStringLiteral("@strings/syncDialogNotEnoughDiskSpaceError"))));
    }
    for (const QJsonValue& entry : assets)
        _allRemoteIDs << PackageId::of(entry.toObject().value(QStringLiteral("id")));
}

void ResourcesDataModel::createDeltaIDs()
{
    _assetsComplete = false;
    _dataAvailable = true;
    for (const QString& id : std::as_const(_allRemoteIDs))
        if (!_alreadyLoadedIDs.contains(id))
            _toBeLoadedIDs << id;
    if (checksDigests()) {
        addDigestMismatches();
        std::sort(_toBeLoadedIDs.begin(), _toBeLoadedIDs.end());
        _toBeLoadedIDs.erase(std::unique(_toBeLoadedIDs.begin(), _toBeLoadedIDs.end()), _toBeLoadedIDs.end());
    }
    if (_toBeLoadedIDs.isEmpty() && _localJsonVersion == _remoteJsonVersion)
        _assetsComplete = true;
    if (_localJsonVersion != _remoteJsonVersion)
        _localJsonVersion = _remoteJsonVersion;
}

// Only once a digest list exists: a device that never stored one has
// nothing to compare.
void ResourcesDataModel::addDigestMismatches()
{
    QFile file(folderFile(ApplicationModel::MD5_OVERVIEW_FILENAME));
    if (!file.exists())
        return;
    const QJsonObject digests =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    for (const QJsonValue& value : _remoteAssetsObject.value(QStringLiteral("assets")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString id = PackageId::of(entry.value(QStringLiteral("id")));
        const QJsonValue stored = digests.value(id);
        if (!stored.isString() || stored.toString() != entry.value(QStringLiteral("hash")).toString()) {
            Debug::error(this, QStringLiteral("MD5 MISMATCH @") + id);
            _toBeLoadedIDs << id;
        }
    }
}

QJsonObject ResourcesDataModel::getFileData(const QString& id) const
{
    QJsonObject found;
    for (const QJsonValue& value : _remoteAssetsObject.value(QStringLiteral("assets")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (PackageId::of(entry.value(QStringLiteral("id"))) == id)
            found = entry;
    }
    return found;
}

QNetworkAccessManager& ResourcesDataModel::network()
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    return *_network;
}
