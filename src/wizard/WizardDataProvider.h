#pragma once

#include "platform/EventDispatcher.h"

#include <QString>

class QuorbService;

// The wizard's one data bridge to the pension service, through which the
// wizard prices its picks. Sends UPDATE when the wizard's data changed and
// RESET when its saved state is to be dropped.
class WizardDataProvider : public EventDispatcher
{
public:
    static inline const QString UPDATE = QStringLiteral("update");
    static inline const QString RESET = QStringLiteral("reset");

    static WizardDataProvider& getInstance();

    // Handed over by the post-login sequence, once per login.
    void setQuorbService(QuorbService* service) { _quorbService = service; }
    QuorbService* quorbService() const { return _quorbService; }

private:
    WizardDataProvider() = default;

    QuorbService* _quorbService = nullptr;
};
