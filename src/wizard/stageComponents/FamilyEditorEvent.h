/*
 * Names eight string event types and carries one of them, with an optional QVariant payload,
 * through the platform's event dispatch; the constructor takes any string, so using the constants
 * is what keeps sender and listener in step.
 */
#pragma once

#include "platform/Event.h"

// What the family editor tells the family stage's controller.
class FamilyEditorEvent : public Event
{
public:
    static inline const QString INIT_STATE_READY = QStringLiteral("initStateReady");
    static inline const QString FADE_OUT_STATE_READY = QStringLiteral("fadeOutStateReady");
    static inline const QString EDIT_STATE_FINISHED_ANIM_STARTED = QStringLiteral("editStateFinishedAnimStarted");
    static inline const QString ON_FAMILY_MEMBER_EDIT_BUTTON_TOUCHED = QStringLiteral("onFamilyMemberEditButtonTouched");
    static inline const QString EDIT_EXISTING_MEMBER_STATE_READY = QStringLiteral("editExistingMemberStateReady");
    static inline const QString EDIT_EXISTING_MEMBER_CANCELED = QStringLiteral("editExistingMemberCanceled");
    static inline const QString ON_START_ANIM_EDIT_CANCEL = QStringLiteral("onStartAnimEditCancel");
    static inline const QString DATA_UPDATED = QStringLiteral("dataUpdated");

    // By default the event does not bubble and its QVariant is invalid, so a listener that wants
    // data has to check for it.
    explicit FamilyEditorEvent(QString type, bool bubbles = false, QVariant data = {})
        : Event(std::move(type), bubbles, false, std::move(data))
    {
    }
    QUORB_EVENT_CLONE(FamilyEditorEvent)
};
