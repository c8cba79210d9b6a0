#pragma once

#include "platform/Event.h"

class FamilyMember2D;

// What a member figure reports: a clip has ended ("animComplete"), or, sent
// by the figure's parent, its edit button was touched ("onEditButton").
class FamilyMember2DEvent : public Event
{
public:
    static inline const QString ANIM_COMPLETE = QStringLiteral("animComplete");
    static inline const QString ON_EDIT_BUTTON = QStringLiteral("onEditButton");

    explicit FamilyMember2DEvent(QString type, FamilyMember2D* familyMember2D = nullptr)
        : Event(std::move(type)), _familyMember2D(familyMember2D)
    {
    }
    QUORB_EVENT_CLONE(FamilyMember2DEvent)

    FamilyMember2D* familyMember2D() const { return _familyMember2D; }

private:
    FamilyMember2D* _familyMember2D;
};
