/*
 * Fetches a package's file list, hands it to the model and then has the stored files checked.
 * execute() starts a request and a timer; whichever of onAnswer() and onTimeout() comes first sets
 * _listTaken and moves the command on, while a later answer can only update the model. The check
 * reads files on a worker thread and queues its result back, and finish() then completes the
 * command.
 */
#include "content/GatherRemotePackageJSONCommand.h"

#include "content/ResourcesDataModel.h"
#include "content/StoredFileCheck.h"
#include "content/SyncRecordEditor.h"
#include "platform/SerialWorker.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace {

// What a reply may hold unread: the list is taken off it as it comes.
constexpr qint64 LIST_READ_BUFFER_BYTES = 1 << 20;

} // namespace

GatherRemotePackageJSONCommand::GatherRemotePackageJSONCommand() = default;
GatherRemotePackageJSONCommand::~GatherRemotePackageJSONCommand() = default;

QString GatherRemotePackageJSONCommand::resolution()
{
    return DeviceUtil::isSmartphone() ? QStringLiteral("lo") : QStringLiteral("hi");
}

void GatherRemotePackageJSONCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    ResourcesDataModel& model = packageModel();
    const QUrl url(inject<ApplicationModel>().fileBackendUrl() + listPath());
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Later, as a failed request would: a sync sequence started by a
        // notice must not end before its starter has marked it active.
        Clock::instance().delayedCall(0, [this] { onAnswer(false, QByteArray()); }, &_context);
        return;
    }
    // The reply belongs to the model's connection, so an answer after the
    // time-out still reaches the model when this command is long gone.
    QNetworkReply* reply = model.network().get(QNetworkRequest(url));
    reply->setReadBufferSize(LIST_READ_BUFFER_BYTES);
    // The text and whether it grew too large live as long as the reply.
    auto text = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const auto take = [reply, text, tooLarge] {
        // An announced length over the limit refuses the list before its body is collected.
        // Otherwise the bytes held plus those waiting are counted, so the text stays within the
        // limit.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        *tooLarge = *tooLarge || (announced.isValid() && announced.toLongLong() > ResourcesDataModel::MAX_LIST_BYTES) ||
                    text->size() + reply->bytesAvailable() > ResourcesDataModel::MAX_LIST_BYTES;
        // abort() emits finished(), so the handler below can run inside this call. The flag is
        // already set by then, which keeps the handler from calling take() again.
        if (*tooLarge)
            reply->abort();
        else
            text->append(reply->readAll());
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // The finished handler is tied to the reply and may run after the command is gone. This
    // pointer turns null with _context, and the handler must not touch the command once it has.
    QPointer<QObject> alive(&_context);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, alive, reply, model = &model, take, text, tooLarge] {
        reply->deleteLater();
        // Bytes that came after the last readyRead are still in the reply. This call can itself
        // set the flag, so it is tested again below.
        if (!*tooLarge)
            take();
        if (*tooLarge)
            Debug::warning(model, QStringLiteral("The remote file list is larger than %1 bytes; refused.")
                                      .arg(ResourcesDataModel::MAX_LIST_BYTES));
        // A reply without a status reads as 0 and counts as failed, just as a 404 does.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const bool ok = !*tooLarge && reply->error() == QNetworkReply::NoError && status.toInt() >= 200 &&
                        status.toInt() < 300;
        if (alive)
            onAnswer(ok, *text);
        else if (!model->isActive())
            takeAnswer(*model, ok, *text);
    });
    _timeout = Clock::instance().delayedCall(TIMEOUT_MS, [this] { onTimeout(); }, &_context);
}

// Needs only the model, so the reply's handler can call it when the command no longer exists.
void GatherRemotePackageJSONCommand::takeAnswer(ResourcesDataModel& model, bool ok, const QByteArray& text)
{
    if (ok && ResourcesDataModel::isPackageList(text)) {
        model.init();
        model.storeAssetJSON(text);
        model.createDeltaIDs();
    } else {
        model.initOffline();
    }
}

void GatherRemotePackageJSONCommand::onAnswer(bool ok, const QByteArray& text)
{
    // Reads the old flag and sets it in one step. If it was already set, the command has moved on:
    // the late list goes to the model alone, and no second check or completion starts.
    if (std::exchange(_listTaken, true)) {
        if (!packageModel().isActive())
            takeAnswer(packageModel(), ok, text);
        return;
    }
    Clock::instance().cancel(_timeout);
    if (!ok)
        Debug::warning(this, QStringLiteral("No remote file list; the stored one stands in."));
    takeAnswer(packageModel(), ok, text);
    checkStoredFiles();
}

void GatherRemotePackageJSONCommand::onTimeout()
{
    // From here on onAnswer() treats the reply's answer as late.
    _listTaken = true;
    Debug::warning(this, QStringLiteral("The remote file list did not come in time."));
    dispatch(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT,
                                     WhiteLabelContext::instance().getString(TIMEOUT_MESSAGE_ID)));
    packageModel().initOffline();
    checkStoredFiles();
}

// The record is corrected on the checker's thread too; no run of the
// package writes it while its sequence is still fetching the list.
void GatherRemotePackageJSONCommand::checkStoredFiles()
{
    ResourcesDataModel& model = packageModel();
    // Without a list there is nothing to compare with, and files already checked are not read
    // again; both cases complete at once.
    if (!model.dataAvailable() || model.storedFilesChecked()) {
        finish();
        return;
    }
    _checker = std::make_unique<SerialWorker>();
    // The files to check and the folder are asked for here, before the job is posted, so the
    // worker itself makes no call on the model.
    _checker->post([this, files = model.storedFilesToCheck(), folder = model.folderPath()] {
        const QStringList mismatched = StoredFileCheck::mismatches(files);
        QString error;
        // Without mismatches the record is left untouched and this counts as stored.
        const bool stored = mismatched.isEmpty() || SyncRecordEditor::forget(folder, mismatched, &error);
        // Queued to the thread of _context, so the model is changed there and not on the worker.
        // The call is dropped if _context is destroyed first.
        QMetaObject::invokeMethod(
            &_context,
            [this, mismatched, stored, error] {
                if (!stored)
                    Debug::error(this, QStringLiteral("The sync record could not be corrected: ") + error);
                // The model is told of the mismatches even when the record could not be corrected.
                packageModel().takeStoredFileCheck(mismatched);
                finish();
            },
            Qt::QueuedConnection);
    });
}

void GatherRemotePackageJSONCommand::finish()
{
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}
