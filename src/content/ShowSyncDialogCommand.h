#pragma once

#include "platform/Command.h"

#include <functional>
#include <memory>

class EventBus;
class ResourcesDataModel;

// The start-or-pause question of a package. Requests within
// CLICK_DEBOUNCE_MS of the last one taken are dropped. Without a network the
// user is told so; with one, an idle package asks whether to start (and,
// without Wi-Fi, whether to use mobile data), a running one whether to pause.
// The dialogs outlive this command, so their actions hold the bus and the
// model only weakly.
class ShowSyncDialogCommand : public Command
{
public:
    static constexpr qint64 CLICK_DEBOUNCE_MS = 1000;

    void execute() override;

    // Sends the start notice and only then sets isActive: the sync sequence
    // is created while the notice is sent and must find it clear.
    static void start(EventBus& bus, ResourcesDataModel& model, const QString& startType);
    // The same as an action for later (a dialog's OK): it does nothing once
    // the bus or the model is gone.
    static std::function<void()> startLater(EventBus& bus, const std::shared_ptr<ResourcesDataModel>& model,
                                            const QString& startType);

protected:
    virtual std::shared_ptr<ResourcesDataModel> sharedModel() const = 0;
    virtual QString startType() const = 0;
    virtual QString startTextId() const = 0;
    virtual QString pauseTextId() const = 0;
    // Sent before the pause takes effect; empty for none.
    virtual QString pauseNoticeType() const = 0;

private:
    void askStart(const std::shared_ptr<ResourcesDataModel>& model) const;
    void askPause(const std::shared_ptr<ResourcesDataModel>& model) const;
};
