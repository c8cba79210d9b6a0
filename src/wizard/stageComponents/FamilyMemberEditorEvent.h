#pragma once

#include "platform/Event.h"

// What the member editor reports when a change or the restore is done.
class FamilyMemberEditorEvent : public Event
{
public:
    static inline const QString UPDATE_AGE_COMPLETE = QStringLiteral("updateAgeComplete");
    static inline const QString UPDATE_GENDER_COMPLETE = QStringLiteral("updateGenderComplete");
    static inline const QString RESET_TO_BACKUP_MEMBER_COMPLETE = QStringLiteral("resetToBackupMemberComplete");

    using Event::Event;
    QUORB_EVENT_CLONE(FamilyMemberEditorEvent)
};
