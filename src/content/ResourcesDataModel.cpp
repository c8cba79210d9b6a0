/*
 * Turns a package list into the ids still to load and decides when the package counts as complete.
 * A list passes through storeAssetJSON(), which parses it and runs the version check, and then
 * createDeltaIDs(), which leaves out what is already loaded; initOffline() makes both calls for
 * the stored copy. Both append to the id lists, so init() has to come before a new round.
 * Completeness needs an empty delta as well as one takeStoredFileCheck() without mismatches, in
 * either order.
 */
#include "content/ResourcesDataModel.h"

#include "content/AssetSyncEvent.h"
#include "content/PackageId.h"
#include "content/PackagePath.h"
#include "content/SyncRecordEditor.h"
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
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

namespace {

QString versionOf(const QJsonValue& value)
{
    // A version may be a JSON string or a number: 7 becomes "7", while a missing or null value
    // gives empty text and so NO_VERSION.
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
    // An empty list leaves the flag as it was; it doesn't make the package complete.
    if (!ids.isEmpty())
        _assetsComplete = false;
}

void ResourcesDataModel::setRemoteJsonVersion(const QString& version)
{
    _remoteJsonVersion = version;
    if (version == _localJsonVersion)
        return;
    // Cleared before the dispatch, so that a handler asking the model already sees the new version
    // and an incomplete package.
    _assetsComplete = false;
    _bus.dispatchEvent(AssetSyncEvent(versionMismatchType(), true));
}

void ResourcesDataModel::setIsActive(bool active)
{
    // Only the change from active to inactive notifies; clearing the flag twice calls nobody the
    // second time.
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

std::shared_ptr<void> ResourcesDataModel::claimRun()
{
    if (hasRun())
        return nullptr;
    auto ticket = std::make_shared<int>(0);
    // The model keeps only a weak reference, so the run ends when its holder drops the last copy
    // of the ticket; there is no release call.
    _run = ticket;
    return ticket;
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
    // A missing, unreadable or oversized file gives empty text, which isPackageList() then rejects
    // like malformed JSON.
    const QByteArray text =
        stored.open(QIODevice::ReadOnly) && stored.size() <= MAX_LIST_BYTES ? stored.read(MAX_LIST_BYTES) : QByteArray();
    if (!isPackageList(text)) {
        _dataAvailable = false;
        return;
    }
    storeAssetJSON(text);
    createDeltaIDs();
}

bool ResourcesDataModel::isPackageList(const QByteArray& text)
{
    if (text.size() > MAX_LIST_BYTES)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() && document.object().value(QStringLiteral("assets")).isArray();
}

void ResourcesDataModel::storeAssetJSON(const QByteArray& jsonString)
{
    QDir().mkpath(folderPath());
    QString error;
    // A failed write is only logged: the list still takes effect in memory, but the stored copy
    // that initOffline() reads is not renewed.
    if (!SyncListFile::write(folderFile(ApplicationModel::REMOTE_JSON_FILENAME), jsonString, &error))
        Debug::warning(this, QStringLiteral("The remote list could not be stored: ") + error);

    _remoteAssetsObject = QJsonDocument::fromJson(jsonString).object();
    const QJsonArray assets = _remoteAssetsObject.value(QStringLiteral("assets")).toArray();
    _packageList = PackageList(_remoteAssetsObject, usesSubDirectories());
    for (const QString& refusal : _packageList.refusals())
        Debug::error(this, QStringLiteral("Refused the list's ") + refusal);
    _packageSize = _remoteAssetsObject.value(QStringLiteral("size")).toInteger();
    // Counts the whole array, including entries the package list refused, so it can exceed the
    // number of loadable ids.
    _totalFileCount = unsigned(assets.size());
    setRemoteJsonVersion(versionOf(_remoteAssetsObject.value(QStringLiteral("version"))));
    // Asked only after the size is set, because packageSize() is what a subclass can compare with
    // the free space.
    if (lacksSpace()) {
        _bus.dispatchEvent(ApplicationMessageEvent(
            ApplicationMessageEvent::SHOW_ALERT,
            WhiteLabelContext::instance().getString(QStringLiteral("@strings/syncDialogNotEnoughDiskSpaceError"))));
    }
    _allRemoteIDs << _packageList.ids();
}

void ResourcesDataModel::createDeltaIDs()
{
    _assetsComplete = false;
    _dataAvailable = true;
    const QSet<QString> loaded(_alreadyLoadedIDs.cbegin(), _alreadyLoadedIDs.cend());
    // With remote ids 1, 2, 3 and loaded ids 1, 3, only 2 enters the delta.
    for (const QString& id : std::as_const(_allRemoteIDs))
        if (!loaded.contains(id))
            _toBeLoadedIDs << id;
    // This can add an id that the loop above already took; sortDelta() removes the repeat.
    if (checksDigests())
        addDigestMismatches();
    sortDelta();
    // Has to be worked out before the local version is overwritten below. With local "4", remote
    // "5" and nothing to load, the result is false and the local version becomes "5"; only the
    // next delta finds them equal.
    _completeOnceChecked =
        _toBeLoadedIDs.isEmpty() && _localJsonVersion == _remoteJsonVersion && _packageList.refusals().isEmpty();
    _assetsComplete = _completeOnceChecked && _storedFilesChecked;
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
    // An existing file that can't be read or parsed gives an empty object, so every entry counts
    // as a mismatch and loads again.
    const QJsonObject digests =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    for (const QJsonObject& entry : _packageList.entries()) {
        const QString id = PackageId::of(entry.value(QStringLiteral("id")));
        const QJsonValue stored = digests.value(id);
        if (!stored.isString() || stored.toString() != entry.value(QStringLiteral("hash")).toString()) {
            Debug::error(this, QStringLiteral("MD5 MISMATCH @") + id);
            _toBeLoadedIDs << id;
        }
    }
}

// The asset package loads in text order of the ids; both take each id once.
void ResourcesDataModel::sortDelta()
{
    // This is text order, not numeric order: "10" comes before "9".
    if (checksDigests())
        std::sort(_toBeLoadedIDs.begin(), _toBeLoadedIDs.end());
    // Keeps the first occurrence of each id, so the video package stays in the order in which its
    // ids were added.
    QSet<QString> seen;
    QStringList once;
    for (const QString& id : std::as_const(_toBeLoadedIDs))
        if (!seen.contains(id)) {
            seen.insert(id);
            once << id;
        }
    _toBeLoadedIDs = once;
}

QJsonObject ResourcesDataModel::getFileData(const QString& id) const
{
    return _packageList.entry(id);
}

QString ResourcesDataModel::subDirectoryOf(const QJsonObject& entry) const
{
    return usesSubDirectories() ? entry.value(QStringLiteral("subDirectory")).toString() : QString();
}

QString ResourcesDataModel::storedPathOf(const QJsonObject& entry) const
{
    return PackagePath::locate(folderPath(), subDirectoryOf(entry), entry.value(QStringLiteral("filename")).toString());
}

// Those the delta loads anyway are left out.
QList<StoredFile> ResourcesDataModel::storedFilesToCheck() const
{
    const QSet<QString> loaded(_alreadyLoadedIDs.cbegin(), _alreadyLoadedIDs.cend());
    const QSet<QString> toLoad(_toBeLoadedIDs.cbegin(), _toBeLoadedIDs.cend());
    QList<StoredFile> files;
    for (const QJsonObject& entry : _packageList.entries()) {
        const QString id = PackageId::of(entry.value(QStringLiteral("id")));
        // Needs the current delta, so a call before createDeltaIDs() would also return files that
        // are about to be replaced.
        if (!loaded.contains(id) || toLoad.contains(id))
            continue;
        const QJsonValue size = entry.value(QStringLiteral("size"));
        // A size that is missing, not a number or not whole becomes -1, which switches off the
        // size comparison.
        files << StoredFile{id, storedPathOf(entry), size.isDouble() ? size.toInteger(-1) : -1,
                            entry.value(QStringLiteral("hash")).toString()};
    }
    return files;
}

void ResourcesDataModel::takeStoredFileCheck(const QStringList& mismatched)
{
    _storedFilesChecked = true;
    for (const QString& id : mismatched)
        Debug::error(this, QStringLiteral("The stored file of %1 does not match its list; it loads again.").arg(id));
    forgetStoredFiles(mismatched);
    // Completes a package whose delta had already found nothing to do; if the delta comes later,
    // createDeltaIDs() sets the flag itself.
    if (mismatched.isEmpty() && _completeOnceChecked)
        _assetsComplete = true;
}

void ResourcesDataModel::forgetStoredFiles(const QStringList& ids)
{
    if (ids.isEmpty())
        return;
    _assetsComplete = false;
    // Without this, a later clean file check would mark the package complete although these ids
    // still have to load.
    _completeOnceChecked = false;
    for (const QString& id : ids) {
        _alreadyLoadedIDs.removeAll(id);
        if (!_previouslyMissingIDs.contains(id))
            _previouslyMissingIDs << id;
        // An id that the current list doesn't hold has no entry to load from, so it is only
        // recorded as missing.
        if (!_packageList.entry(id).isEmpty())
            _toBeLoadedIDs << id;
    }
    sortDelta();
}

QNetworkAccessManager& ResourcesDataModel::network()
{
    // Created on first use, with the redirect policy set before any caller can send a request
    // through it.
    if (!_network) {
        _network = std::make_unique<QNetworkAccessManager>();
        _network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    return *_network;
}
