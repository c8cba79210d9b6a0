#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "services/FamilyMemberDAO.h"
#include "wizard/gui/GUIBase.h"

#include <QHash>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class AgeSliderExtd;
class ButtonExtd;
class CustomToggleSwitchExtd;
class IGUI_Element;
class PopupAlert;

// The controls of the family stage, shown in groups by named states, each
// display 0.7 s after its setState so the previous group can slide out. It
// holds no family logic: every user action goes out as a FamilyStageGUIEvent
// sent on the layer, and the family controller answers with the next state,
// the flags of what may be added and the sex presets. Presets never count
// as the user's choice: they send no event and play no sound.
class FamilyStageGUI : public GUIBase
{
    Q_OBJECT

public:
    static inline const QString STATE_INTRO = QStringLiteral("STATE_INTRO");
    static inline const QString STATE_INIT = QStringLiteral("STATE_INIT");
    static inline const QString STATE_ADD_MEMBER = QStringLiteral("STATE_ADD_MEMBER");
    static inline const QString STATE_ADD_PARTNER = QStringLiteral("STATE_ADD_PARTNER");
    static inline const QString STATE_EDIT_PARTNER = QStringLiteral("STATE_EDIT_PARTNER");
    static inline const QString STATE_ADD_CHILD = QStringLiteral("STATE_ADD_CHILD");
    static inline const QString STATE_EDIT_CHILD = QStringLiteral("STATE_EDIT_CHILD");
    static inline const QString STATE_SHOW_POPUP_DELETE_CHILD = QStringLiteral("STATE_SHOW_POPUP_DELETE_CHILD");
    static inline const QString STATE_SHOW_POPUP_DELETE_PARTNER = QStringLiteral("STATE_SHOW_POPUP_DELETE_PARTNER");
    static inline const QString STATE_HIDE_POPUP_WITH_LAST_MENU = QStringLiteral("STATE_HIDE_POPUP_WITH_LAST_MENU");
    static inline const QString STATE_FADE_OUT = QStringLiteral("STATE_FADE_OUT");
    static inline const QString STATE_FADE_OUT_IMMEDIATELY = QStringLiteral("STATE_FADE_OUT_IMMEDIATELY");

    static inline const QString FLAG_ADD_MEMBER_ALLOWED = QStringLiteral("FLAG_ADD_MEMBER_ALLOWED");
    static inline const QString FLAG_ADD_PARTNER_ALLOWED = QStringLiteral("FLAG_ADD_PARTNER_ALLOWED");
    static inline const QString FLAG_ADD_CHILD_ALLOWED = QStringLiteral("FLAG_ADD_CHILD_ALLOWED");

    // One display of the state machine; the edit states may carry the member.
    struct HistoryEntry
    {
        QString state;
        std::optional<FamilyMemberDAO> data;
    };

    FamilyStageGUI();
    ~FamilyStageGUI() override;

    // Hides what is shown now and shows `state` 0.7 s later; every call gets
    // its own display, in call order. An unknown state throws at its display.
    void setState(const QString& state, std::optional<FamilyMemberDAO> data = std::nullopt);
    void setFlag(const QString& flag, bool value) { _flags[flag] = value; }
    void setPartnerGender(const QString& gender);
    QString getChildGender() const;
    QString getPartnerGender() const;
    int getChildAge() const;
    void showPopupDeletePartner();
    void showPopupDeleteChild();
    void dispose() override;

    const std::deque<HistoryEntry>& history() const { return _history; }
    bool isModal() const { return _modal; }
    ButtonExtd* startEditorButton() const { return _btnStartEditor; }
    ButtonExtd* nextStageButton() const { return _btnNextStage; }
    ButtonExtd* addMemberButton() const { return _btnAddMember; }
    ButtonExtd* cancelButton() const { return _btnCancel; }
    ButtonExtd* deleteButton() const { return _btnDelete; }
    ButtonExtd* addButton() const { return _btnAdd; }
    ButtonExtd* addPartnerButton() const { return _btnAddPartner; }
    ButtonExtd* addChildButton() const { return _btnAddChild; }
    CustomToggleSwitchExtd* childGenderToggle() const { return _toggleChildGender; }
    CustomToggleSwitchExtd* partnerGenderToggle() const { return _togglePartnerGender; }
    AgeSliderExtd* ageSlider() const { return _ageSlider; }
    ButtonExtd* menuButton() const { return _btnMenu; }
    ButtonExtd* settingsButton() const { return _btnSettings; }
    PopupAlert* popup() const { return _popup; }

private:
    struct Control
    {
        DisplayObject* object;
        IGUI_Element* element;
    };

    void buildControls();
    void placeControls();
    void listenToControls();
    void onButton(const QString& type);
    void onValueChanged(const DisplayObject& control, const QString& type);
    void showElementsByState(const QString& state, const std::optional<FamilyMemberDAO>& data);
    void showEditor(bool child, bool editing);
    void placeChildEditor();
    void placeAddButton(bool centred);
    void placeMemberChooser(bool partner, bool child);
    void goBack();
    void preset(CustomToggleSwitchExtd& toggle, const QString& gender);
    void presetAge(int age);
    void showPopupDelete(const QString& headline, const QString& text);
    void removePopup();
    bool flag(const QString& name) const { return _flags.value(name, false); }

    ButtonExtd* _btnStartEditor = nullptr;
    ButtonExtd* _btnNextStage = nullptr;
    ButtonExtd* _btnAddMember = nullptr;
    ButtonExtd* _btnCancel = nullptr;
    ButtonExtd* _btnDelete = nullptr;
    ButtonExtd* _btnAdd = nullptr;
    ButtonExtd* _btnAddPartner = nullptr;
    ButtonExtd* _btnAddChild = nullptr;
    CustomToggleSwitchExtd* _toggleChildGender = nullptr;
    CustomToggleSwitchExtd* _togglePartnerGender = nullptr;
    AgeSliderExtd* _ageSlider = nullptr;
    ButtonExtd* _btnMenu = nullptr;
    ButtonExtd* _btnSettings = nullptr;
    std::vector<Control> _controls;
    PopupAlert* _popup = nullptr;
    QHash<QString, bool> _flags;
    std::deque<HistoryEntry> _history;
    std::deque<Clock::CallId> _pendingDisplays;
    bool _presetting = false;
    ListenerScope _listeners;
    ListenerScope _popupListeners;
};
