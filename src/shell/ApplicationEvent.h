#pragma once

#include "platform/Event.h"

// The app's own lifecycle on the bus. Sent bubbling; carries no data.
class ApplicationEvent : public Event
{
public:
    static inline const QString BOOTING = QStringLiteral("booting");
    static inline const QString BOOT_COMPLETE = QStringLiteral("bootComplete");
    static inline const QString POST_DECRYPTION_SETUP_COMPLETE = QStringLiteral("postDecryptionSetupComplete");
    // A post-login step failed after the user's record was set up: the
    // logged-in screens show what loaded.
    static inline const QString POST_DECRYPTION_SETUP_INCOMPLETE = QStringLiteral("postDecryptionSetupIncomplete");

    explicit ApplicationEvent(QString type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }
    QUORB_EVENT_CLONE(ApplicationEvent)
};
