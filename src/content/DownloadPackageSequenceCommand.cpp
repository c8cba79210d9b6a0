#include "content/DownloadPackageSequenceCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/PackagePath.h"
#include "content/ResourcesDataModel.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QUrl>
#include <filesystem>
#include <system_error>

// A run that never ended (the app is closing) only drops its transfer: the
// model may be gone already, and its pause listener no longer reaches here.
DownloadPackageSequenceCommand::~DownloadPackageSequenceCommand()
{
    abortReply();
}

void DownloadPackageSequenceCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    ResourcesDataModel& model = packageModel();
    _ids = model.toBeLoadedIDs();
    // Apart from the transfer files of any other run, while that one lives.
    _runTag = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(quintptr(this), 0, 16);
    _pauseListener = model.addPauseListener([this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock())
            onPause();
    });
    // Only one run of a package exists at a time: what earlier runs left
    // unfinished is nobody's.
    PackagePath::removePartialFiles(model.folderPath());

    if (!model.dataAvailable()) {
        alert(UNREACHABLE_MESSAGE_ID);
        send(failedType());
        endRun();
    } else if (_ids.isEmpty()) {
        storeProgress();
        if (completesPackage()) {
            removeLeftovers();
            model.setAssetsComplete(true);
        }
        send(completeType());
        endRun();
    } else {
        requestNext();
    }
}

// Entries that may not be written are failed without a request.
void DownloadPackageSequenceCommand::requestNext()
{
    while (true) {
        if (!packageModel().isActive()) {
            storeProgress();
            send(completeType());
            endRun();
            return;
        }
        if (prepareFile()) {
            startTransfer();
            return;
        }
        if (!continueAfterFile())
            return;
    }
}

QString DownloadPackageSequenceCommand::targetOf(const QJsonObject& entry) const
{
    return PackagePath::resolve(packageModel().folderPath(), packageModel().subDirectoryOf(entry),
                                entry.value(QStringLiteral("filename")).toString());
}

bool DownloadPackageSequenceCommand::prepareFile()
{
    ResourcesDataModel& model = packageModel();
    _currentId = _ids.at(_index);
    _entry = model.getFileData(_currentId);
    _target = targetOf(_entry);
    if (_target.isEmpty()) {
        Debug::error(this, QStringLiteral("Refused to store the list entry ") + _currentId +
                               QStringLiteral(": its path leaves the package folder or names no file."));
        _failed << _currentId;
        return false;
    }
    _partial = PackagePath::partialFile(model.folderPath(), _runTag);
    _limit = listedLimit();
    QString error;
    if (!_sink.open(_partial, &error)) {
        Debug::error(this, QStringLiteral("Cannot write ") + _partial + QStringLiteral(": ") + error);
        alert(WRITE_MESSAGE_ID);
        _failed << _currentId;
        return false;
    }
    return true;
}

QNetworkReply* DownloadPackageSequenceCommand::request(const QString& id)
{
    const QString url = inject<ApplicationModel>().fileBackendUrl() + ResourcesDataModel::GET_FILE_ENDPOINT +
                        QString::fromLatin1(QUrl::toPercentEncoding(id));
    QNetworkReply* reply = packageModel().network().get(QNetworkRequest(QUrl(url, QUrl::StrictMode)));
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    return reply;
}

// The file's request went out early when it is the one prepared then;
// whatever it brought meanwhile is taken up on the next turn of the event
// loop, as its signals would have.
void DownloadPackageSequenceCommand::startTransfer()
{
    _received = 0;
    _replyFinished = false;
    QNetworkReply* early = std::exchange(_early, nullptr);
    if (early && std::exchange(_earlyId, QString()) != _currentId) {
        early->abort();
        early->deleteLater();
        early = nullptr;
    }
    _reply = early ? early : request(_currentId);
    QObject::connect(_reply, &QNetworkReply::readyRead, &_context, [this] {
        restartStallTimer();
        onBytes();
    });
    QObject::connect(_reply, &QNetworkReply::finished, &_context, [this] { onFinished(); });
    _fileTime.start();
    restartStallTimer();
    if (early)
        QMetaObject::invokeMethod(
            &_context,
            [this, early] {
                if (_reply == early)
                    early->isFinished() ? onFinished() : onBytes();
            },
            Qt::QueuedConnection);
}

// Once a file's bytes are all in, the next file is asked for while this one
// is still being digested and written, so that its first bytes wait in the
// reply (which holds them unread) instead of the digest waiting for them.
// It becomes the transfer in flight only after this file is handled.
void DownloadPackageSequenceCommand::requestNextEarly()
{
    const int next = _index + 1;
    if (next >= _ids.size() || !packageModel().isActive())
        return;
    const QString id = _ids.at(next);
    if (targetOf(packageModel().getFileData(id)).isEmpty())
        return;
    _early = request(id);
    _earlyId = id;
}

void DownloadPackageSequenceCommand::restartStallTimer()
{
    Clock::instance().cancel(_stallTimer);
    _stallTimer = Clock::instance().delayedCall(STALL_TIMEOUT_MS, [this] { onStall(); }, &_context);
}

// Hands over what the reply holds, in pieces of at most SINK_CHUNK_BYTES,
// while the sink has room; the rest waits in the reply (whose full buffer
// holds up the network) until the sink calls again.
qint64 DownloadPackageSequenceCommand::listedLimit() const
{
    const QJsonValue size = _entry.value(QStringLiteral("size"));
    if (size.isDouble() && size.toDouble() >= 0)
        return size.toInteger();
    const QJsonValue packageSize = packageModel().remoteAssetsObject().value(QStringLiteral("size"));
    return packageSize.isDouble() && packageSize.toDouble() > 0 ? packageSize.toInteger() : -1;
}

// Before anything is read the reply's announced length is weighed against
// the list's bound; then no byte past the smaller of the two reaches the disk.
void DownloadPackageSequenceCommand::onBytes()
{
    if (!_reply)
        return;
    // An error answer's body is no file: its end fails the transfer.
    const QVariant status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300))
        return;
    const QVariant announced = _reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && _limit >= 0 && announced.toLongLong() > _limit) {
        failOversized(announced.toLongLong(), _limit);
        return;
    }
    const qint64 limit = announced.isValid() && (_limit < 0 || announced.toLongLong() < _limit)
                             ? announced.toLongLong()
                             : _limit;
    const qint64 before = _received;
    while (_reply->bytesAvailable() > 0 && _sink.hasRoom()) {
        if (limit >= 0 && _received + _reply->bytesAvailable() > limit) {
            failOversized(_received + _reply->bytesAvailable(), limit);
            return;
        }
        const QByteArray bytes = _reply->read(SINK_CHUNK_BYTES);
        _received += bytes.size();
        _sink.append(bytes);
    }
    if (_received > before)
        bytesReceived(_index, _received);
    if (_replyFinished && _reply->bytesAvailable() == 0)
        completeTransfer();
}

void DownloadPackageSequenceCommand::onFinished()
{
    const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (_reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        failTransfer(_reply->errorString());
        return;
    }
    _replyFinished = true;
    onBytes(); // the last bytes may still wait in its buffer
}

void DownloadPackageSequenceCommand::completeTransfer()
{
    Clock::instance().cancel(_stallTimer);
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    QObject::disconnect(reply, nullptr, &_context, nullptr);
    reply->deleteLater();
    // A connection closed early can end a reply without an error; what it
    // brought is a cut transfer, not a damaged file.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && _received < length.toLongLong()) {
        failTransfer(QStringLiteral("the transfer ended after %1 of %2 bytes").arg(_received).arg(length.toLongLong()));
        return;
    }
    requestNextEarly();
    _sink.finish([this](const StreamedFileSink::Result& result) {
        finishFile(result);
        if (continueAfterFile())
            requestNext();
    });
}

void DownloadPackageSequenceCommand::failTransfer(const QString& reason)
{
    Debug::warning(this, QStringLiteral("The file %1 did not come: %2").arg(_currentId, reason));
    alert(UNREACHABLE_MESSAGE_ID);
    send(failedType());
    endRun();
}

// The file fails with the alert of a file that does not match its list; the
// run goes on with the next one.
void DownloadPackageSequenceCommand::failOversized(qint64 bytes, qint64 limit)
{
    Debug::error(this, QStringLiteral("The file %1 comes with %2 bytes, more than the %3 its list or answer allow; cut.")
                           .arg(_currentId)
                           .arg(bytes)
                           .arg(limit));
    abortReply();
    _sink.cancel();
    failFile(MISMATCH_MESSAGE_ID);
    if (continueAfterFile())
        requestNext();
}

// The digest is that of the bytes handed to this run's own temporary file;
// its size on the disk shows they all arrived there.
void DownloadPackageSequenceCommand::finishFile(const StreamedFileSink::Result& result)
{
    logSpeed(_received);
    if (!matchesEntry(result.md5Hex, _received)) {
        Debug::error(this, QStringLiteral("MD5 MISMATCH @") + _currentId);
        failFile(MISMATCH_MESSAGE_ID);
    } else if (!result.written || QFileInfo(_partial).size() != _received) {
        Debug::error(this, QStringLiteral("Cannot write ") + _partial + QStringLiteral(": ") + result.error);
        failFile(WRITE_MESSAGE_ID);
    } else if (!moveIntoPlace()) {
        failFile(WRITE_MESSAGE_ID);
    } else {
        _downloaded << _currentId;
        _digests.insert(_currentId, storedDigest(result.md5Hex));
        fileStored(_entry);
    }
}

bool DownloadPackageSequenceCommand::matchesEntry(const QString& digest, qint64 size) const
{
    const QJsonValue hash = _entry.value(QStringLiteral("hash"));
    const QJsonValue expectedSize = _entry.value(QStringLiteral("size"));
    if (expectedSize.isDouble() && expectedSize.toInteger() != size)
        return false;
    if (!requiresDigest() && hash.toString().isEmpty())
        return true;
    return hash.toString() == digest;
}

// A rename within one file system replaces the target in one step.
bool DownloadPackageSequenceCommand::moveIntoPlace()
{
    std::error_code error;
    std::filesystem::rename(_partial.toStdString(), _target.toStdString(), error);
    if (error)
        Debug::error(this, QStringLiteral("Cannot store ") + _target + QStringLiteral(": ") +
                               QString::fromStdString(error.message()));
    return !error;
}

void DownloadPackageSequenceCommand::failFile(const QString& messageId)
{
    QFile::remove(_partial);
    alert(messageId);
    _failed << _currentId;
}

bool DownloadPackageSequenceCommand::continueAfterFile()
{
    ResourcesDataModel& model = packageModel();
    storeProgress();
    ++_index;
    if (completesPackage()) {
        removeLeftovers();
        model.setAssetsComplete(true);
    }
    if (_index < _ids.size() && model.isActive()) {
        filesRemain(unsigned(model.alreadyLoadedIDs().size()));
        return true;
    }
    send(completeType());
    endRun();
    return false;
}

// A list with refused entries never counts as complete.
bool DownloadPackageSequenceCommand::completesPackage() const
{
    return _failed.isEmpty() && _index >= _ids.size() && packageModel().packageList().refusals().isEmpty();
}

// Ids and files of earlier lists: the record forgets the ids the current
// list does not hold, and every file of the folder that no entry of it
// names goes, the sync's own files aside. Links are not followed.
void DownloadPackageSequenceCommand::removeLeftovers()
{
    ResourcesDataModel& model = packageModel();
    const QStringList& listed = model.packageList().ids();
    const QSet<QString> current(listed.cbegin(), listed.cend());
    QStringList kept;
    for (const QString& id : model.alreadyLoadedIDs())
        if (current.contains(id))
            kept << id;
    model.setAlreadyLoadedIDs(kept);
    storedDigests();
    for (const QString& id : _storedDigests->keys())
        if (!current.contains(id))
            _storedDigests->remove(id);
    storeProgress();

    QSet<QString> named;
    for (const QJsonObject& entry : model.packageList().entries())
        named.insert(model.storedPathOf(entry));
    const QString root = QFileInfo(model.folderPath()).canonicalFilePath();
    if (root.isEmpty())
        return;
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (named.contains(path) || PackagePath::isSyncFile(QDir(root).relativeFilePath(path)))
            continue;
        Debug::info(this, QStringLiteral("Removing what an earlier list left: ") + path);
        QFile::remove(path);
    }
}

// The lists go to the disk beside the run (see SyncRecordWriter); the model
// takes the merged list at once. Ids stored before the last call are in the
// model's list already, so only the newer ones are merged.
void DownloadPackageSequenceCommand::storeProgress()
{
    ResourcesDataModel& model = packageModel();
    model.setAssetsComplete(false);
    QStringList merged = model.alreadyLoadedIDs();
    for (const QString& id : _downloaded.sliced(std::exchange(_mergedCount, _downloaded.size())))
        if (!merged.contains(id))
            merged << id;

    QDir().mkpath(model.folderPath());
    const QJsonObject record{{QStringLiteral("downloaded"), QJsonArray::fromStringList(merged)},
                             {QStringLiteral("failed"), QJsonArray::fromStringList(_failed)},
                             {QStringLiteral("version"), model.remoteJsonVersion()},
                             {QStringLiteral("totalFileCount"), qint64(model.totalFileCount())}};
    _records.store(model.folderFile(ApplicationModel::MD5_OVERVIEW_FILENAME), storedDigests(),
                   model.folderFile(ApplicationModel::DOWNLOADED_ASSET_IDS_FILENAME), record);
    model.setAlreadyLoadedIDs(merged);
}

// The stored digest list, read once a run, with this run's digests set into
// it; the run is the only one writing it.
const QJsonObject& DownloadPackageSequenceCommand::storedDigests()
{
    if (!_storedDigests) {
        QFile stored(packageModel().folderFile(ApplicationModel::MD5_OVERVIEW_FILENAME));
        _storedDigests =
            stored.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(stored.readAll()).object() : QJsonObject();
    }
    for (auto it = _digests.constBegin(); it != _digests.constEnd(); ++it)
        _storedDigests->insert(it.key(), it.value());
    _digests.clear();
    return *_storedDigests;
}

void DownloadPackageSequenceCommand::recordFailed(const QString& error) const
{
    Debug::error(this, QStringLiteral("The sync record could not be stored: ") + error);
}

void DownloadPackageSequenceCommand::onStall()
{
    Debug::warning(this, QStringLiteral("The file %1 stopped coming.").arg(_currentId));
    dropTransfer();
    packageModel().removePauseListener(std::exchange(_pauseListener, 0));
    packageModel().setIsActive(false);
    alert(TIMEOUT_MESSAGE_ID);
    send(failedType());
    endRun();
}

void DownloadPackageSequenceCommand::onPause()
{
    if (!_reply || !dropsFileOnPause())
        return;
    Debug::info(this, QStringLiteral("paused during ") + _currentId);
    dropTransfer();
    pausedDuringFile();
    endRun();
}

void DownloadPackageSequenceCommand::abortReply()
{
    Clock::instance().cancel(_stallTimer);
    if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
        QObject::disconnect(reply, nullptr, &_context, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    _earlyId.clear();
    if (QNetworkReply* early = std::exchange(_early, nullptr)) {
        early->abort();
        early->deleteLater();
    }
}

void DownloadPackageSequenceCommand::dropTransfer()
{
    abortReply();
    _sink.cancel();
    if (!_partial.isEmpty())
        QFile::remove(_partial);
}

void DownloadPackageSequenceCommand::endRun()
{
    if (isCompleted())
        return;
    if (_pauseListener)
        packageModel().removePauseListener(std::exchange(_pauseListener, 0));
    dropTransfer();
    _records.waitUntilStored();
    packageModel().setIsActive(false);
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}

void DownloadPackageSequenceCommand::send(const QString& type)
{
    _records.waitUntilStored();
    dispatch(AssetSyncEvent(type));
}

void DownloadPackageSequenceCommand::alert(const QString& messageId) const
{
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(messageId)));
}

void DownloadPackageSequenceCommand::logSpeed(qint64 bytes) const
{
    const double seconds = std::max<qint64>(_fileTime.elapsed(), 1) / 1000.0;
    if (AssetsResourcesDataModel::DEBUG_ASSET_SYNC_SPEED && bytes > SLOW_MIN_BYTES && bytes / seconds < SLOW_BYTES_PER_SECOND)
        Debug::warning(this, QStringLiteral("Slow server answer: %1%2 took %3 s for %4 kB")
                                 .arg(ResourcesDataModel::GET_FILE_ENDPOINT, _currentId)
                                 .arg(seconds)
                                 .arg(qRound(bytes / 1024.0)));
}
