/*
 * Lets the family stage's controls report user actions and readiness under fixed type strings,
 * with no payload of their own. The inherited constructors take the type, so a sender picks one of
 * the constants here and a listener tells the reports apart by that string alone. Two constants
 * with the same text could not be told apart.
 */
#pragma once

#include "platform/Event.h"

// What the family controls report to the family controller. None carries
// data: the controller reads the sexes and the age from the controls.
class FamilyStageGUIEvent : public Event
{
public:
    static inline const QString ON_BTN_START_FAMILY_EDITOR = QStringLiteral("onBtnStartFamilyEditor");
    static inline const QString ON_BTN_NEXT_STAGE = QStringLiteral("onBtnNextStage");
    static inline const QString ON_BTN_ADD_MEMBER = QStringLiteral("onBtnAddMember");
    static inline const QString ON_BTN_CANCEL_EDIT = QStringLiteral("onBtnCancelEdit");
    static inline const QString ON_BTN_DELETE = QStringLiteral("onBtnDelete");
    static inline const QString ON_BTN_ADD = QStringLiteral("onBtnAdd");
    static inline const QString ON_BTN_ADD_PARTNER = QStringLiteral("onBtnAddPartner");
    static inline const QString ON_BTN_ADD_CHILD = QStringLiteral("onBtnAddChild");
    static inline const QString ON_BTN_TOGGLE_CHILD_GENDER = QStringLiteral("onBtnToggleChildGender");
    static inline const QString ON_BTN_TOGGLE_PARTNER_GENDER = QStringLiteral("onBtnTogglePartnerGender");
    static inline const QString ON_AGE_SLIDER_CHANGED = QStringLiteral("onAgeSliderChanged");
    static inline const QString ON_BTN_SETTINGS = QStringLiteral("onBtnSettings");
    static inline const QString ON_BTN_MENU = QStringLiteral("onBtnMenu");
    // The text of these two starts with "state" instead of "on": they announce a state, not a
    // press or a changed value.
    static inline const QString STATE_ADD_CHILD_READY = QStringLiteral("stateAddChildReady");
    static inline const QString STATE_ADD_PARTNER_READY = QStringLiteral("stateAddPartnerReady");
    // One pair of answers serves both delete popups, so the type alone does not say whether a
    // child or the partner is meant.
    static inline const QString ON_POPUP_DELETE_BTN_OK = QStringLiteral("onPopupDeleteBtnOk");
    static inline const QString ON_POPUP_DELETE_BTN_CANCEL = QStringLiteral("onPopupDeleteBtnCancel");

    using Event::Event;
    QUORB_EVENT_CLONE(FamilyStageGUIEvent)
};
