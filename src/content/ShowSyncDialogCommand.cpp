#include "content/ShowSyncDialogCommand.h"

#include "content/AssetSyncEvent.h"
#include "content/ResourcesDataModel.h"
#include "content/SyncNetworkRule.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "shell/Debug.h"
#include "shell/DialogUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

namespace {

QString text(const QString& id)
{
    return WhiteLabelContext::instance().getString(id);
}

} // namespace

void ShowSyncDialogCommand::execute()
{
    const std::shared_ptr<ResourcesDataModel> model = sharedModel();
    if (!model->clickAllowed())
        return;
    model->setClickAllowed(false);
    Clock::instance().delayedCall(CLICK_DEBOUNCE_MS, [weak = std::weak_ptr<ResourcesDataModel>(model)] {
        if (const auto model = weak.lock())
            model->setClickAllowed(true);
    });

    if (!SyncNetworkRule::connected()) {
        DialogUtil::showAlert(text(QString::fromLatin1(SyncNetworkRule::TITLE_ID)),
                              text(QStringLiteral("@strings/networkDialogHintText")));
        return;
    }
    const std::weak_ptr<EventBus> bus = injector().getShared<EventBus>();
    if (model->isActive())
        askPause(bus, model);
    else
        askStart(bus, model);
}

void ShowSyncDialogCommand::start(EventBus& bus, ResourcesDataModel& model, const QString& startType)
{
    bus.dispatchEvent(AssetSyncEvent(startType));
    model.setIsActive(true);
}

void ShowSyncDialogCommand::askStart(const std::weak_ptr<EventBus>& bus,
                                     const std::weak_ptr<ResourcesDataModel>& model) const
{
    const QString type = startType();
    auto startNow = [bus, model, type] {
        const auto liveBus = bus.lock();
        const auto liveModel = model.lock();
        if (liveBus && liveModel)
            start(*liveBus, *liveModel, type);
    };
    DialogUtil::showConfirm(text(QStringLiteral("@strings/syncDialogStartDownloadTitle")), text(startTextId()),
                            [startNow] { SyncNetworkRule::startWhenAllowed(startNow); });
}

void ShowSyncDialogCommand::askPause(const std::weak_ptr<EventBus>& bus,
                                     const std::weak_ptr<ResourcesDataModel>& model) const
{
    const QString notice = pauseNoticeType();
    DialogUtil::showConfirm(text(QStringLiteral("@strings/syncDialogPauseDownloadTitle")), text(pauseTextId()),
                            [bus, model, notice] {
                                const auto liveBus = bus.lock();
                                const auto liveModel = model.lock();
                                if (!liveBus || !liveModel)
                                    return;
                                Debug::info(liveModel.get(), QStringLiteral("download paused"));
                                if (!notice.isEmpty())
                                    liveBus->dispatchEvent(AssetSyncEvent(notice));
                                liveModel->setAssetsComplete(false);
                                liveModel->setIsActive(false);
                            });
}
