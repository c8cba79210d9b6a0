#pragma once

#include "platform/Event.h"

// A key press of the focused input field; bubbles up through its parents.
// Key codes are those of the runtime (13 Enter, 20 Caps Lock, 65..90 the
// letters, 48..57 the digits).
class KeyboardEvent : public Event
{
public:
    static inline const QString KEY_DOWN = QStringLiteral("keyDown");
    static inline const QString KEY_UP = QStringLiteral("keyUp");
    static constexpr quint32 ENTER = 13;
    static constexpr quint32 CAPS_LOCK = 20;

    KeyboardEvent(const QString& type, quint32 keyCode, quint32 charCode = 0)
        : Event(type, true, false), _keyCode(keyCode), _charCode(charCode)
    {
    }
    QUORB_EVENT_CLONE(KeyboardEvent)

    quint32 keyCode() const { return _keyCode; }
    quint32 charCode() const { return _charCode; }

    // The runtime's key code of a Qt key (0 for keys without one).
    static quint32 keyCodeOf(int qtKey);

private:
    quint32 _keyCode;
    quint32 _charCode;
};
