/*
 * Takes a video that failed to play out of the stored state and asks for a new access check. The
 * model is changed first, then the record on disk if no run will write it, and the check event is
 * sent last, so that its listeners meet the corrected state.
 */
#include "content/MarkVideoFailedCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/PackageId.h"
#include "content/SyncRecordEditor.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "shell/Debug.h"

void MarkVideoFailedCommand::execute()
{
    auto& model = inject<VideosResourcesDataModel>();
    const QString fileName = eventAs<AssetSyncEvent>().fileName();
    // Stays empty when the list does not name the file; the record on disk is then left alone.
    QStringList ids;
    for (const QJsonObject& entry : model.packageList().entries())
        if (entry.value(QStringLiteral("filename")).toString() == fileName)
            ids << PackageId::of(entry.value(QStringLiteral("id")));
    Debug::warning(this, QStringLiteral("The video %1 would not play; it loads again.").arg(fileName));
    model.forgetStoredFiles(ids);
    model.setAssetsComplete(false);
    // A run that exists stores the model's list itself.
    QString error;
    if (!model.hasRun() && !ids.isEmpty() && !SyncRecordEditor::forget(model.folderPath(), ids, &error))
        Debug::error(this, QStringLiteral("The sync record could not be corrected: ") + error);

    // The lambda does not capture the command, which may be gone by then. The life token is tested
    // before the bus pointer is used.
    Clock::instance().delayedCall(0, [bus = &bus(), life = bus().lifeToken()] {
        if (!life.expired())
            bus->dispatchEvent(AssetSyncEvent(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED));
    });
}
