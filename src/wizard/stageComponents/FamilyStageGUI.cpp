/*
 * Shows the group of controls that belongs to a state and reports what the user does with them.
 * setState() hides whatever is visible and, after a delay, showElementsByState() presets and shows
 * the new group; for the add states it then announces that the group is ready. Touches go out as
 * FamilyStageGUIEvent without a value, which listeners fetch through the getters. Two flags hold
 * reports back: _modal while the delete popup waits for an answer, and _presetting while code sets
 * a value. A short history of shown states leads back from the popup to the edit controls.
 */
#include "wizard/stageComponents/FamilyStageGUI.h"

#include "shell/ApplicationError.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardText.h"
#include "wizard/gui/AgeSliderEvent.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"

#include <algorithm>
#include <cmath>

namespace {

// Long enough for the previous group's 0.5 s slide-out.
constexpr qint64 DISPLAY_DELAY_MS = 700;
// Has to be at least GOING_BACK_ENTRIES, or goBack() could never find the state before the popup.
constexpr std::size_t HISTORY_LENGTH = 4;
// The popup state, the state before it and the going back itself.
constexpr std::size_t GOING_BACK_ENTRIES = 3;

const QString MALE = QStringLiteral("m");
const QString FEMALE = QStringLiteral("f");

int truncate(double v)
{
    return Scaler::truncate(v);
}

} // namespace

// The order matters: placing needs the sizes of the built controls, and listening needs their
// pointers.
FamilyStageGUI::FamilyStageGUI()
{
    buildControls();
    placeControls();
    listenToControls();
}

FamilyStageGUI::~FamilyStageGUI() = default;

void FamilyStageGUI::buildControls()
{
    // If there is no text table, an empty one stands in and the controls are still built.
    const WizardText::Table t = WizardText::familyStageGUI().value_or(WizardText::Table());
    const QString check = QStringLiteral("icon-check");
    const int green = GUIFactoryExtd::COLOR_GREEN();
    // Each control is kept under two views of the same pointer, one to ask whether it is visible
    // and one to show or hide it. The hiding loops reach only what is added through here.
    auto add = [this](auto made) {
        auto* control = addChild(std::move(made));
        _controls.push_back({control, control});
        return control;
    };
    _btnStartEditor = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnStartFamilyEditor")), check));
    _btnNextStage = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnNextStage")), check));
    _btnAddMember = add(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-add")));
    _btnCancel = add(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-close")));
    _btnDelete = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnDelete")), QStringLiteral("icon-close"), true));
    _btnAdd = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnAdd")), check));
    _btnAddPartner = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnAddPartner")), check));
    _btnAddChild = add(GUIFactoryExtd::getButtonExtd(0, t.value(QStringLiteral("btnAddChild")), check));
    _toggleChildGender = add(GUIFactoryExtd::getCustomToggleSwitchExtd(t.value(QStringLiteral("btnToggleChildGender1")), 1,
                                                                       t.value(QStringLiteral("btnToggleChildGender2")), 2));
    _togglePartnerGender = add(GUIFactoryExtd::getCustomToggleSwitchExtd(
        t.value(QStringLiteral("btnTogglePartnerGender1")), 1, t.value(QStringLiteral("btnTogglePartnerGender2")), 2));
    _ageSlider = add(GUIFactoryExtd::getAgeSliderExtd());
    _btnMenu = add(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-close")));
    _btnSettings = add(GUIFactoryExtd::getSimpleButtonExtd(green, QStringLiteral("icon-settings")));
}

// Each setPositions() call takes the hidden place first and the shown place second. With a stage
// height of 1000, a margin of 20 and a button 80 high, a bottom button waits at y 1000, just below
// the stage, and rests at 900.
void FamilyStageGUI::placeControls()
{
    const int m = _marging;
    const int W = Scaler::stageWidth(), H = Scaler::stageHeight();
    const int left = Scaler::VIEW_LEFT(), right = Scaler::VIEW_RIGHT();
    for (ButtonExtd* b : {_btnStartEditor, _btnNextStage}) {
        const QSizeF s = b->size();
        const int x = truncate(W / 2.0 - s.width() / 2);
        b->setPositions(x, H, x, truncate(H - m - s.height()));
    }
    for (ButtonExtd* b : {_btnAddMember, _btnCancel}) {
        const QSizeF s = b->size();
        const int y = truncate(H / 2.0 - s.height() / 2);
        b->setPositions(right, y, truncate(right - m - s.width()), y);
    }
    placeAddButton(true);
    const QSizeF del = _btnDelete->size();
    const int delX = truncate(Scaler::centerX() - m / 2.0 - del.width());
    // The delete button ends half a margin left of the centre, and the add button begins half a
    // margin right of it while editing. Using the add button's height for y puts their top edges
    // on one line.
    _btnDelete->setPositions(delX, H, delX, truncate(H - _btnAdd->size().height() - m));

    placeChildEditor();
    const QRectF partner = _togglePartnerGender->contentBounds();
    const int partnerX = truncate(W / 2.0 - partner.width() / 2);
    _togglePartnerGender->setPositions(partnerX, truncate(m - partner.height()), partnerX, m);

    // A first placement for both buttons; STATE_ADD_MEMBER places them again according to what is
    // allowed.
    placeMemberChooser(true, true);
    _btnMenu->setPositions(truncate(left - _btnMenu->size().width()), m, left + m, m);
    _btnSettings->setPositions(right, m, truncate(right - m - _btnSettings->size().width()), m);
}

// The sex toggle and the age picker side by side at the top; where the view
// is too narrow for both (the tablet's larger controls), the picker goes
// under the toggle, made smaller only if it is wider than the view alone.
void FamilyStageGUI::placeChildEditor()
{
    const int m = _marging;
    const int W = Scaler::stageWidth();
    const double room = Scaler::VIEW_WIDTH() - 2.0 * m;
    const QRectF toggle = _toggleChildGender->contentBounds();
    QRectF picker = _ageSlider->contentBounds();
    const double gap = Scaler::getScaledValue(10);
    // With a toggle of 200, a gap of 10 and a picker of 300 the row needs 510: a room of 520 keeps
    // them side by side, a room of 500 stacks them.
    if (toggle.width() + gap + picker.width() <= room) {
        const int rowX = truncate(W / 2.0 - (toggle.width() + m / 2.0 + picker.width()) / 2);
        const int pickerX = truncate(rowX + toggle.width() + gap);
        // Hidden, both controls sit at a y of 0 or less. onValueChanged() relies on this to tell a
        // parked control from one in use.
        const int above = -truncate(picker.height());
        _toggleChildGender->setPositions(rowX, above, rowX, m);
        _ageSlider->setPositions(pickerX, above, pickerX, m);
        return;
    }
    if (picker.width() > room) {
        // A picker 600 wide in a room of 450 is scaled by 0.75. Its bounds are then taken again in
        // the parent's units, because the placement below needs the size after scaling.
        _ageSlider->setUniformScale(room / picker.width());
        picker = _ageSlider->mapRectToParent(_ageSlider->contentBounds());
    }
    const int toggleX = truncate(W / 2.0 - toggle.width() / 2);
    const int pickerX = truncate(W / 2.0 - picker.width() / 2);
    // Half a margin separates the two: with a margin of 20 and a toggle 60 high, the picker starts
    // at 20 + 60 + 10 = 90.
    const int pickerY = truncate(m + toggle.height() + m / 2.0);
    _toggleChildGender->setPositions(toggleX, -truncate(toggle.height()), toggleX, m);
    _ageSlider->setPositions(pickerX, -truncate(pickerY + picker.height()), pickerX, pickerY);
}

// Centred while it stands alone for adding; otherwise moved right of the centre to leave room for
// the delete button.
void FamilyStageGUI::placeAddButton(bool centred)
{
    const QSizeF s = _btnAdd->size();
    const int x = centred ? truncate(Scaler::stageWidth() / 2.0 - s.width() / 2) : truncate(Scaler::centerX() + _marging / 2.0);
    _btnAdd->setPositions(x, Scaler::stageHeight(), x, truncate(Scaler::stageHeight() - _marging - s.height()));
}

// One allowed choice is centred on the stage, two stand on either side of the view's centre, and
// with none nothing is moved.
void FamilyStageGUI::placeMemberChooser(bool partner, bool child)
{
    const int H = Scaler::stageHeight();
    const int half = truncate(_marging / 2.0);
    auto place = [H](ButtonExtd* b, int x) {
        b->setPositions(x, H, x, truncate(H / 2.0 - b->size().height() / 2));
    };
    auto centred = [](ButtonExtd* b) { return truncate(Scaler::stageWidth() / 2.0 - b->size().width() / 2); };
    if (partner && child) {
        // The pair keeps clear of the cancel button at the right edge.
        const int bound = truncate(Scaler::VIEW_RIGHT() - 2.0 * _marging - _btnCancel->size().width() - half);
        // Both buttons move left by the amount the partner button would pass the bound, so the
        // space between them stays the same. With the view's right edge at 1000, a margin of 20
        // and a cancel button of 60, the bound is 890; a partner button of 420 from a centre of
        // 500 would end at 930, so the shift is 40. A pair that fits gives 0.
        const int shift = std::max(0, truncate(Scaler::centerX() + half + _btnAddPartner->size().width()) - bound);
        place(_btnAddChild, truncate(Scaler::centerX() - half - _btnAddChild->size().width()) - shift);
        place(_btnAddPartner, Scaler::centerX() + half - shift);
    } else if (partner) {
        place(_btnAddPartner, centred(_btnAddPartner));
    } else if (child) {
        place(_btnAddChild, centred(_btnAddChild));
    }
}

void FamilyStageGUI::listenToControls()
{
    const std::pair<ButtonExtd*, QString> buttons[] = {
        {_btnStartEditor, FamilyStageGUIEvent::ON_BTN_START_FAMILY_EDITOR},
        {_btnNextStage, FamilyStageGUIEvent::ON_BTN_NEXT_STAGE},
        {_btnAddMember, FamilyStageGUIEvent::ON_BTN_ADD_MEMBER},
        {_btnCancel, FamilyStageGUIEvent::ON_BTN_CANCEL_EDIT},
        {_btnDelete, FamilyStageGUIEvent::ON_BTN_DELETE},
        {_btnAdd, FamilyStageGUIEvent::ON_BTN_ADD},
        {_btnAddPartner, FamilyStageGUIEvent::ON_BTN_ADD_PARTNER},
        {_btnAddChild, FamilyStageGUIEvent::ON_BTN_ADD_CHILD},
        {_btnSettings, FamilyStageGUIEvent::ON_BTN_SETTINGS},
        {_btnMenu, FamilyStageGUIEvent::ON_BTN_MENU}};
    for (const auto& [button, type] : buttons)
        _listeners.listen(*button, KitButton::TRIGGERED, [this, type](const Event&) { onButton(type); });
    _listeners.listen(*_toggleChildGender, CustomToggleSwitch::CHANGE, [this](const Event&) {
        onValueChanged(*_toggleChildGender, FamilyStageGUIEvent::ON_BTN_TOGGLE_CHILD_GENDER);
    });
    _listeners.listen(*_togglePartnerGender, CustomToggleSwitch::CHANGE, [this](const Event&) {
        onValueChanged(*_togglePartnerGender, FamilyStageGUIEvent::ON_BTN_TOGGLE_PARTNER_GENDER);
    });
    _listeners.listen(*_ageSlider, AgeSliderEvent::SLIDER_CHANGED, [this](const Event&) {
        onValueChanged(*_ageSlider, FamilyStageGUIEvent::ON_AGE_SLIDER_CHANGED);
    });
}

void FamilyStageGUI::onButton(const QString& type)
{
    // While the popup is open the buttons behind it stay silent. The popup's own answers come
    // through _popupListeners and do not pass this check.
    if (_modal)
        return;
    SoundPlayer& sound = SoundPlayer::getInstance();
    if (type == FamilyStageGUIEvent::ON_BTN_START_FAMILY_EDITOR)
        sound.playStartSound();
    else if (type == FamilyStageGUIEvent::ON_BTN_NEXT_STAGE)
        sound.playSelectSound(0);
    else
        sound.playClickSound();
    dispatchEvent(FamilyStageGUIEvent(type));
}

void FamilyStageGUI::onValueChanged(const DisplayObject& control, const QString& type)
{
    // A value set by preset() or presetAge() must not be reported as the user's choice, or the
    // editor would change the member in response.
    if (_modal || _presetting)
        return;
    // A control parked above the screen is being set by code, not by a finger.
    if (control.y() > 0)
        SoundPlayer::getInstance().playToggleSound();
    dispatchEvent(FamilyStageGUIEvent(type));
}

// Hiding starts at once, but showing waits, so both groups do not cross on the screen. A later
// call does not cancel an earlier pending display: STATE_FADE_OUT followed directly by another
// state runs both, and the first one shows nothing.
void FamilyStageGUI::setState(const QString& state, std::optional<FamilyMemberDAO> data)
{
    for (const Control& c : _controls)
        if (c.object->isVisible())
            c.element->hide();
    if (_popup && _popup->isVisible())
        _popup->hide();
    _pendingDisplays.push_back(wizardClock().delayedCall(DISPLAY_DELAY_MS, [this, state, data = std::move(data)] {
        // All displays have the same delay, so they come due in the order they were queued and the
        // front entry is the one now running. A different delay for some states would remove the
        // wrong id here.
        _pendingDisplays.pop_front();
        showElementsByState(state, data);
    }, this));
}

void FamilyStageGUI::showElementsByState(const QString& state, const std::optional<FamilyMemberDAO>& data)
{
    // States are recorded when they are displayed and not when they are requested, fade-outs
    // included, and the oldest entry drops out beyond the limit.
    _history.push_back({state, data});
    if (_history.size() > HISTORY_LENGTH)
        _history.pop_front();

    if (state == STATE_INTRO) {
        for (ButtonExtd* b : {_btnStartEditor, _btnMenu, _btnSettings})
            b->show();
    } else if (state == STATE_INIT) {
        _btnNextStage->show();
        if (flag(FLAG_ADD_MEMBER_ALLOWED))
            _btnAddMember->show();
        _btnMenu->show();
    } else if (state == STATE_ADD_MEMBER) {
        const bool partner = flag(FLAG_ADD_PARTNER_ALLOWED), child = flag(FLAG_ADD_CHILD_ALLOWED);
        // Placed before showing, because a button that is allowed alone belongs in the centre and
        // not in its place in the pair.
        placeMemberChooser(partner, child);
        if (partner)
            _btnAddPartner->show();
        if (child)
            _btnAddChild->show();
        _btnCancel->show();
    } else if (state == STATE_ADD_PARTNER) {
        showEditor(false, false);
        // Sent last, when the controls are set and showing, because the listener reacts by
        // starting the editor.
        dispatchEvent(FamilyStageGUIEvent(FamilyStageGUIEvent::STATE_ADD_PARTNER_READY));
    } else if (state == STATE_EDIT_PARTNER) {
        // No data comes with the state when goBack() returns from the popup; the toggle then stays
        // as the user left it.
        if (data)
            preset(*_togglePartnerGender, data->gender);
        showEditor(false, true);
    } else if (state == STATE_ADD_CHILD) {
        // The controls are reused for every child, so a new one starts from girl and age 0 instead
        // of the values of the last edit.
        preset(*_toggleChildGender, FEMALE);
        presetAge(0);
        showEditor(true, false);
        dispatchEvent(FamilyStageGUIEvent(FamilyStageGUIEvent::STATE_ADD_CHILD_READY));
    } else if (state == STATE_EDIT_CHILD) {
        // The picker works in whole years: an age of 7.8 shows as 7, and an age that is not finite
        // shows as 0.
        if (data) {
            preset(*_toggleChildGender, data->gender);
            // The picker ends at its top year; the member keeps its own age.
            presetAge(std::isfinite(data->age) ? int(std::floor(data->age)) : 0);
        }
        showEditor(true, true);
    } else if (state == STATE_SHOW_POPUP_DELETE_CHILD) {
        showPopupDeleteChild();
    } else if (state == STATE_SHOW_POPUP_DELETE_PARTNER) {
        showPopupDeletePartner();
    } else if (state == STATE_HIDE_POPUP_WITH_LAST_MENU) {
        // The popup is taken away before goBack(), whose setState() would otherwise still find it
        // and ask it to hide.
        removePopup();
        goBack();
    } else if (state == STATE_FADE_OUT_IMMEDIATELY) {
        // By now setState() has already asked the controls to hide and the delay has passed;
        // whatever is still visible goes without a slide.
        for (const Control& c : _controls)
            if (c.object->isVisible())
                c.element->hideImmediately();
    } else if (state != STATE_FADE_OUT) {
        throw ApplicationError(QStringLiteral("showElementsByState called with unhandled state: ") + state);
    }
}

void FamilyStageGUI::showEditor(bool child, bool editing)
{
    if (child) {
        _toggleChildGender->show();
        _ageSlider->show();
    } else {
        _togglePartnerGender->show();
    }
    _btnCancel->show();
    // The add button is placed before it is shown, so it slides in at the right x: centred when
    // adding, beside the delete button when editing.
    placeAddButton(!editing);
    _btnAdd->show();
    if (editing)
        _btnDelete->show();
}

void FamilyStageGUI::goBack()
{
    if (_history.size() < GOING_BACK_ENTRIES)
        throw ApplicationError(QStringLiteral("STATE_HIDE_POPUP_WITH_LAST_MENU without the state before the popup"));
    QString editState;
    // For a history ending in edit, popup, going back, the three steps leave the edit state in
    // editState. It is removed as well, because displaying it again adds a new entry; otherwise it
    // would be listed twice.
    for (std::size_t i = 0; i < GOING_BACK_ENTRIES; ++i) {
        editState = _history.back().state;
        _history.pop_back();
    }
    // Without data: the edit controls keep what the user had chosen.
    setState(editState);
}

void FamilyStageGUI::preset(CustomToggleSwitchExtd& toggle, const QString& gender)
{
    _presetting = true;
    // Selected stands for male, and the getters read it the same way. Any text other than "m"
    // therefore selects female.
    toggle.setIsSelected(gender == MALE);
    _presetting = false;
}

void FamilyStageGUI::presetAge(int age)
{
    _presetting = true;
    // Clamped here: the picker keeps an out-of-range value it does not move to.
    _ageSlider->setValue(std::clamp(age, 0, AgeSlider::MAX_AGE));
    _presetting = false;
}

// Goes through preset(), so no change event is sent; whoever needs the value asks
// getPartnerGender().
void FamilyStageGUI::setPartnerGender(const QString& gender)
{
    preset(*_togglePartnerGender, gender);
}

QString FamilyStageGUI::getChildGender() const
{
    return _toggleChildGender->isSelected() ? MALE : FEMALE;
}

QString FamilyStageGUI::getPartnerGender() const
{
    return _togglePartnerGender->isSelected() ? MALE : FEMALE;
}

int FamilyStageGUI::getChildAge() const
{
    return _ageSlider->value();
}

void FamilyStageGUI::showPopupDeletePartner()
{
    const WizardText::Table t = WizardText::familyStageGUI().value_or(WizardText::Table());
    showPopupDelete(t.value(QStringLiteral("popupDeletePartnerTxt1")), t.value(QStringLiteral("popupDeletePartnerTxt2")));
}

void FamilyStageGUI::showPopupDeleteChild()
{
    const WizardText::Table t = WizardText::familyStageGUI().value_or(WizardText::Table());
    showPopupDelete(t.value(QStringLiteral("popupDeleteChildTxt1")), t.value(QStringLiteral("popupDeleteChildTxt2")));
}

void FamilyStageGUI::showPopupDelete(const QString& headline, const QString& text)
{
    _modal = true;
    // Removes a popup left from an earlier question, since _popup and its listeners serve one at a
    // time.
    removePopup();
    _popup = addChild(std::make_unique<PopupAlert>(headline, text));
    // It waits beyond the right edge of the stage and comes in from there.
    _popup->setPositions(Scaler::stageWidth(), 0, Scaler::getAbs_x(500), 0);
    auto answered = [this](const QString& type) {
        // Lifted before the answer goes out, so the controls already respond again while the
        // listeners react to it.
        _modal = false;
        dispatchEvent(FamilyStageGUIEvent(type));
    };
    _popupListeners.listen(*_popup, PopupAlertEvent::OK,
                           [answered](const Event&) { answered(FamilyStageGUIEvent::ON_POPUP_DELETE_BTN_OK); });
    _popupListeners.listen(*_popup, PopupAlertEvent::CANCEL,
                           [answered](const Event&) { answered(FamilyStageGUIEvent::ON_POPUP_DELETE_BTN_CANCEL); });
    _popup->show();
}

void FamilyStageGUI::removePopup()
{
    // The listeners go first so that nothing the popup sends while it is taken down counts as an
    // answer.
    _popupListeners.clear();
    if (!_popup)
        return;
    _popup->dispose();
    takeChild(_popup);
    _popup = nullptr;
}

void FamilyStageGUI::dispose()
{
    // A pending display holds this object and would show controls that are already disposed of, so
    // these calls are cancelled before anything else is taken down.
    for (Clock::CallId id : _pendingDisplays)
        wizardClock().cancel(id);
    _pendingDisplays.clear();
    _history.clear();
    removePopup();
    _listeners.clear();
    for (ButtonExtd* b : {_btnStartEditor, _btnNextStage, _btnAddMember, _btnCancel, _btnDelete, _btnAdd, _btnAddPartner,
                          _btnAddChild, _btnMenu, _btnSettings})
        b->dispose();
    _toggleChildGender->dispose();
    _togglePartnerGender->dispose();
    _ageSlider->dispose();
    // The list holds plain pointers for the show and hide loops, so it is emptied before the base
    // class finishes the disposal.
    _controls.clear();
    GUIBase::dispose();
}
