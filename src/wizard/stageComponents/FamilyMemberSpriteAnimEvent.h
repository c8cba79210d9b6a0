#pragma once

#include "platform/Event.h"

// A member figure's idle clip has ended.
class FamilyMemberSpriteAnimEvent : public Event
{
public:
    static inline const QString UPPER_BODY_ANIM_COMPLETE = QStringLiteral("upperBodyAnimComplete");

    using Event::Event;
    QUORB_EVENT_CLONE(FamilyMemberSpriteAnimEvent)
};
