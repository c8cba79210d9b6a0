#pragma once

#include "platform/Event.h"

#include <QPointF>

// A pointer (mouse or touch) notice of a display object. Bubbles.
class PointerEvent : public Event
{
public:
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString RELEASE_OUTSIDE = QStringLiteral("releaseOutside");
    // The pointer, pressed on the object, moved off it (once per press).
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    // The object lost the pointer while pressed, before any release: another
    // object took the pointer grab (a list that takes over the drag). No
    // "mouseUp" and no click follow for that press.
    static inline const QString CANCEL = QStringLiteral("pointerCancel");

    PointerEvent(const QString& type, QPointF stagePos, QPointF localPos)
        : Event(type, true, false), _stagePos(stagePos), _localPos(localPos)
    {
    }
    QUORB_EVENT_CLONE(PointerEvent)

    // Position on the stage and in the coordinates of the object that was hit.
    QPointF stagePos() const { return _stagePos; }
    QPointF localPos() const { return _localPos; }

private:
    QPointF _stagePos;
    QPointF _localPos;
};
