/*
 * Runs one click on a package's sync control: debounce, network check, then a question whose
 * answer starts or pauses the download. The subclass hooks supply the model, texts and event
 * types. Nothing changes the run until the user confirms, and by then the command may be gone, so
 * the dialog actions capture what they need instead of the command itself.
 */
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
    // Locked before the network check, so that repeated clicks without a network don't stack
    // alerts either.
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
    if (model->isActive())
        askPause(model);
    else
        askStart(model);
}

void ShowSyncDialogCommand::start(EventBus& bus, ResourcesDataModel& model, const QString& startType)
{
    bus.dispatchEvent(AssetSyncEvent(startType));
    model.setIsActive(true);
}

std::function<void()> ShowSyncDialogCommand::startLater(EventBus& bus,
                                                        const std::shared_ptr<ResourcesDataModel>& model,
                                                        const QString& startType)
{
    // The raw bus pointer may dangle, so it is used only after the life token shows that the bus
    // still exists.
    return [bus = &bus, busLife = bus.lifeToken(), weakModel = std::weak_ptr<ResourcesDataModel>(model), startType] {
        const auto liveModel = weakModel.lock();
        if (liveModel && !busLife.expired())
            start(*bus, *liveModel, startType);
    };
}

void ShowSyncDialogCommand::askStart(const std::shared_ptr<ResourcesDataModel>& model) const
{
    auto startNow = startLater(bus(), model, startType());
    DialogUtil::showConfirm(text(QStringLiteral("@strings/syncDialogStartDownloadTitle")), text(startTextId()),
                            [startNow] { SyncNetworkRule::startWhenAllowed(startNow); });
}

void ShowSyncDialogCommand::askPause(const std::shared_ptr<ResourcesDataModel>& model) const
{
    // Read now because the hook belongs to this command, which the dialog outlives.
    const QString notice = pauseNoticeType();
    DialogUtil::showConfirm(text(QStringLiteral("@strings/syncDialogPauseDownloadTitle")), text(pauseTextId()),
                            [bus = &bus(), busLife = bus().lifeToken(),
                             weakModel = std::weak_ptr<ResourcesDataModel>(model), notice] {
                                const auto liveModel = weakModel.lock();
                                if (!liveModel || busLife.expired())
                                    return;
                                Debug::info(liveModel.get(), QStringLiteral("download paused"));
                                if (!notice.isEmpty())
                                    bus->dispatchEvent(AssetSyncEvent(notice));
                                liveModel->setAssetsComplete(false);
                                // Comes last because it calls the pause listeners at once; they
                                // find the notice sent and assetsComplete already cleared.
                                liveModel->setIsActive(false);
                            });
}
