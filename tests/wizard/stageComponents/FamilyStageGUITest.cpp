/*
 * Drives a FamilyStageGUI as a user and its controller would: states and flags go in through its
 * setters, taps through the fixture's pointer, and the events it sends back are recorded by type.
 * A state is not shown when it is set but about 700 ms later, and its controls then slide in, so
 * the tests move the fixture's clock before they look or tap. The delete popup runs on the same
 * clock with a slide of its own. Checks on exact moments step to 10 ms before and 10 ms after the
 * expected time.
 */
#include "wizard/gui/GuiFixture.h"

#include "platform/ErrorReporter.h"
#include "platform/TextField.h"
#include "wizard/gui/AgeSliderEvent.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitList.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"

#include <QPointer>

namespace {

using E = FamilyStageGUIEvent;
using G = FamilyStageGUI;

// Gives every test a new layer under the fixture's root, with an empty `sent` that collects the
// types of the layer's events in the order they arrive.
class FamilyControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layer = new FamilyStageGUI();
        gui.root().addChild(layer);
        // Events are recorded for the types listed here and no others: an empty `sent` says
        // nothing about a type missing from this list, so a new event has to be added here before
        // a test can rely on it.
        for (const QString& type :
             {E::ON_BTN_START_FAMILY_EDITOR, E::ON_BTN_NEXT_STAGE, E::ON_BTN_ADD_MEMBER, E::ON_BTN_CANCEL_EDIT,
              E::ON_BTN_DELETE, E::ON_BTN_ADD, E::ON_BTN_ADD_PARTNER, E::ON_BTN_ADD_CHILD, E::ON_BTN_TOGGLE_CHILD_GENDER,
              E::ON_BTN_TOGGLE_PARTNER_GENDER, E::ON_AGE_SLIDER_CHANGED, E::ON_BTN_SETTINGS, E::ON_BTN_MENU,
              E::STATE_ADD_CHILD_READY, E::STATE_ADD_PARTNER_READY, E::ON_POPUP_DELETE_BTN_OK,
              E::ON_POPUP_DELETE_BTN_CANCEL})
            layer->addEventListener(type, [this](const Event& e) { sent << e.type(); });
    }
    // The state's display plus its slide-in.
    void settle(const QString& state, std::optional<FamilyMemberDAO> data = std::nullopt)
    {
        layer->setState(state, std::move(data));
        // 700 ms reach the display and the other 600 outlast the 0.5 s slide, so a tap that
        // follows meets the controls at rest.
        GuiFixture::advance(700 + 600);
    }
    void tap(const DisplayObject& control) { gui.pointer().click(GuiFixture::centreOf(control)); }
    // The age doubles as the row number in the picker's list, whose first row is age 0. The click
    // goes through the pointer, so it counts as a change by the user and not as a preset.
    void pickAge(int age)
    {
        AgeSliderExtd& picker = *layer->ageSlider();
        gui.pointer().click(picker.list()->mapToScene(picker.list()->itemRect(age).center()));
    }
    // Keeps the order of all(), which matters because two QLists are equal only with the same
    // elements in the same order.
    QList<const DisplayObject*> visible() const
    {
        QList<const DisplayObject*> shown;
        for (const DisplayObject* c : all())
            if (c->isVisible())
                shown << c;
        return shown;
    }
    // The popup is left out on purpose: tests expect visible() to be empty while it is up, and
    // count it as one child more than this list.
    QList<const DisplayObject*> all() const
    {
        return {layer->startEditorButton(), layer->nextStageButton(), layer->addMemberButton(), layer->cancelButton(),
                layer->deleteButton(), layer->addButton(), layer->addPartnerButton(), layer->addChildButton(),
                layer->childGenderToggle(), layer->partnerGenderToggle(), layer->ageSlider(), layer->menuButton(),
                layer->settingsButton()};
    }
    static FamilyMemberDAO member(const char* gender, double age, bool partner)
    {
        FamilyMemberDAO m;
        m.gender = gender;
        m.age = age;
        m.isPartner = partner;
        return m;
    }
    // Counts the sounds playing at this moment, so a silence check compares the value before and
    // after, or expects 0.
    int oneShots() const { return SoundPlayer::getInstance().playingOneShots(); }
    QStringList historyStates() const
    {
        QStringList states;
        for (const auto& entry : layer->history())
            states << entry.state;
        return states;
    }
    // Edit a child, change it, tap delete and bring the popup up.
    void openDeletePopupOverEditedChild()
    {
        // The edit starts from "f" and 4.5 and is changed to "m" and 9, so a later check can tell
        // the user's choice from the data the edit began with.
        settle(G::STATE_EDIT_CHILD, member("f", 4.5, false));
        tap(*layer->childGenderToggle());
        pickAge(9);
        tap(*layer->deleteButton());
        settle(G::STATE_SHOW_POPUP_DELETE_CHILD);
        // Drops the toggle, picker and delete events made on the way here; what a test finds in
        // `sent` afterwards came from the popup stage.
        sent.clear();
    }

    GuiFixture gui;
    // The fixture never deletes the layer itself; SetUp hands it to the root as a child.
    FamilyStageGUI* layer = nullptr;
    QStringList sent;
};

} // namespace

// Walks one layer through the states in turn, so each row also shows that the controls of the row
// before have gone.
TEST_F(FamilyControls, EachStateShowsItsControls)
{
    EXPECT_TRUE(visible().isEmpty());
    layer->setFlag(G::FLAG_ADD_PARTNER_ALLOWED, true);
    layer->setFlag(G::FLAG_ADD_CHILD_ALLOWED, true);
    const struct
    {
        QString state;
        QList<const DisplayObject*> shown;
    } cases[] = {
        {G::STATE_INTRO, {layer->startEditorButton(), layer->menuButton(), layer->settingsButton()}},
        // The add-member flag was never set: it counts as false.
        {G::STATE_INIT, {layer->nextStageButton(), layer->menuButton()}},
        {G::STATE_ADD_MEMBER, {layer->cancelButton(), layer->addPartnerButton(), layer->addChildButton()}},
        {G::STATE_ADD_PARTNER, {layer->cancelButton(), layer->addButton(), layer->partnerGenderToggle()}},
        {G::STATE_EDIT_PARTNER, {layer->cancelButton(), layer->deleteButton(), layer->addButton(), layer->partnerGenderToggle()}},
        {G::STATE_ADD_CHILD, {layer->cancelButton(), layer->addButton(), layer->childGenderToggle(), layer->ageSlider()}},
        {G::STATE_EDIT_CHILD, {layer->cancelButton(), layer->deleteButton(), layer->addButton(), layer->childGenderToggle(),
                               layer->ageSlider()}},
        {G::STATE_FADE_OUT, {}},
    };
    for (const auto& c : cases) {
        settle(c.state);
        // The rows name their controls in any order; this sorts them into the order of all() so
        // the lists can be compared.
        QList<const DisplayObject*> expected;
        for (const DisplayObject* d : all())
            if (c.shown.contains(d))
                expected << d;
        EXPECT_EQ(visible(), expected) << c.state.toStdString();
    }
    // A flag set while INIT is not on show takes effect when that state is displayed again.
    layer->setFlag(G::FLAG_ADD_MEMBER_ALLOWED, true);
    settle(G::STATE_INIT);
    EXPECT_TRUE(layer->addMemberButton()->isVisible());
    layer->setState(G::STATE_FADE_OUT_IMMEDIATELY);
    GuiFixture::advance(700);
    EXPECT_TRUE(visible().isEmpty()); // at once, not after the 0.5 s slide
}

// Compares positions with the same truncated sums the layout is expected to use. A change to the
// order of rounding can therefore fail here by one pixel.
TEST_F(FamilyControls, ControlsStandWhereTheirStatesPutThem)
{
    const int m = Scaler::getScaledValue(20), cx = Scaler::centerX(), H = Scaler::stageHeight();
    settle(G::STATE_ADD_CHILD);
    const ButtonExtd& add = *layer->addButton();
    EXPECT_EQ(add.x(), Scaler::truncate(Scaler::stageWidth() / 2.0 - add.size().width() / 2));
    EXPECT_EQ(add.y(), Scaler::truncate(H - m - add.size().height()));
    // The tablet's view is too narrow for the toggle and the picker side by
    // side: the picker stands under the toggle, both whole within the view.
    const QRectF toggle = layer->childGenderToggle()->mapRectToScene(layer->childGenderToggle()->contentBounds());
    const QRectF picker = layer->ageSlider()->mapRectToScene(layer->ageSlider()->contentBounds());
    EXPECT_EQ(layer->childGenderToggle()->y(), m);
    EXPECT_GE(picker.top(), toggle.bottom());
    for (const QRectF& r : {toggle, picker}) {
        EXPECT_GE(r.left(), Scaler::VIEW_LEFT());
        EXPECT_LE(r.right(), Scaler::VIEW_RIGHT());
    }
    EXPECT_LE(picker.bottom(), add.mapRectToScene(add.contentBounds()).top());
    settle(G::STATE_EDIT_CHILD);
    // The same button that stood alone in the middle now shares the row with delete, half a margin
    // each side of the centre. With a centre of 500, a margin of 20 and a delete button 100 wide,
    // add starts at 510 and delete at 390, ending at 490.
    EXPECT_EQ(add.x(), Scaler::truncate(cx + m / 2.0));
    const ButtonExtd& del = *layer->deleteButton();
    EXPECT_EQ(del.x(), Scaler::truncate(cx - m / 2.0 - del.size().width()));
    EXPECT_EQ(del.y(), add.y());

    const struct
    {
        bool partner, child;
    } choosers[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& c : choosers) {
        layer->setFlag(G::FLAG_ADD_PARTNER_ALLOWED, c.partner);
        layer->setFlag(G::FLAG_ADD_CHILD_ALLOWED, c.child);
        settle(G::STATE_ADD_MEMBER);
        const ButtonExtd& p = *layer->addPartnerButton();
        const ButtonExtd& k = *layer->addChildButton();
        const ButtonExtd& shown = c.partner ? p : k;
        EXPECT_EQ(shown.y(), Scaler::truncate(H / 2.0 - shown.size().height() / 2));
        if (c.partner && c.child) {
            // A margin apart, and clear of the cancel button at the right edge.
            const ButtonExtd& cancel = *layer->cancelButton();
            // Both buttons truncate their own half margin, so an odd margin loses a pixel: 21
            // gives 10 on each side and a gap of 20, not 21.
            EXPECT_EQ(p.x() - (k.x() + k.size().width()), 2 * Scaler::truncate(m / 2.0));
            EXPECT_LE(p.x() + p.size().width() + m, cancel.x());
        } else {
            // With one choice allowed, that button takes the middle and the other stays hidden.
            EXPECT_EQ(shown.x(), Scaler::truncate(Scaler::stageWidth() / 2.0 - shown.size().width() / 2));
            EXPECT_FALSE((c.partner ? k : p).isVisible());
        }
    }
}

// The second state is set 100 ms after the first and does not cancel it: at 690 ms nothing shows,
// at 710 the intro does, and at 810 INIT, due at 800, has followed. The history gains an entry at
// the display, not at the call.
TEST_F(FamilyControls, EachStateShowsDelayedAndInCallOrder)
{
    layer->setState(G::STATE_INTRO);
    GuiFixture::advance(100);
    layer->setState(G::STATE_INIT);
    GuiFixture::advance(590);
    EXPECT_TRUE(visible().isEmpty());
    GuiFixture::advance(20);
    EXPECT_TRUE(layer->startEditorButton()->isVisible());
    EXPECT_EQ(historyStates(), QStringList{G::STATE_INTRO});
    GuiFixture::advance(100);
    EXPECT_EQ(historyStates(), (QStringList{G::STATE_INTRO, G::STATE_INIT}));
    EXPECT_TRUE(layer->nextStageButton()->isVisible());
}

// Five states go in and the oldest, INTRO, drops out. FADE_OUT appears twice because repeated
// states are not merged.
TEST_F(FamilyControls, TheHistoryKeepsFourEntries)
{
    for (const QString& s : {G::STATE_INTRO, G::STATE_FADE_OUT, G::STATE_INIT, G::STATE_FADE_OUT, G::STATE_ADD_CHILD})
        settle(s);
    EXPECT_EQ(historyStates(), (QStringList{G::STATE_FADE_OUT, G::STATE_INIT, G::STATE_FADE_OUT, G::STATE_ADD_CHILD}));
}

TEST_F(FamilyControls, AnUnknownStateFailsAtItsDisplay)
{
    QStringList errors;
    const ErrorReporter::Handler previous = ErrorReporter::setHandler([&](const QString& text) { errors << text; });
    // The call itself reports nothing; the error comes with the delayed display, between 690 and
    // 710 ms.
    layer->setState("STATE_ELSEWHERE");
    GuiFixture::advance(690);
    EXPECT_TRUE(errors.isEmpty());
    GuiFixture::advance(20);
    // The handler captures the local `errors`, so the old one goes back before the ASSERT, which
    // can leave the test early.
    ErrorReporter::setHandler(previous);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("showElementsByState called with unhandled state: STATE_ELSEWHERE")) << errors[0].toStdString();
}

TEST_F(FamilyControls, ButtonsSendTheirEvents)
{
    layer->setFlag(G::FLAG_ADD_MEMBER_ALLOWED, true);
    layer->setFlag(G::FLAG_ADD_PARTNER_ALLOWED, true);
    layer->setFlag(G::FLAG_ADD_CHILD_ALLOWED, true);
    const struct
    {
        QString state;
        const DisplayObject* control;
        QString event;
    } cases[] = {
        {G::STATE_INTRO, layer->startEditorButton(), E::ON_BTN_START_FAMILY_EDITOR},
        {G::STATE_INTRO, layer->settingsButton(), E::ON_BTN_SETTINGS},
        {G::STATE_INTRO, layer->menuButton(), E::ON_BTN_MENU},
        {G::STATE_INIT, layer->nextStageButton(), E::ON_BTN_NEXT_STAGE},
        {G::STATE_INIT, layer->addMemberButton(), E::ON_BTN_ADD_MEMBER},
        {G::STATE_ADD_MEMBER, layer->addPartnerButton(), E::ON_BTN_ADD_PARTNER},
        {G::STATE_ADD_MEMBER, layer->addChildButton(), E::ON_BTN_ADD_CHILD},
        {G::STATE_ADD_MEMBER, layer->cancelButton(), E::ON_BTN_CANCEL_EDIT},
        {G::STATE_EDIT_CHILD, layer->addButton(), E::ON_BTN_ADD},
        {G::STATE_EDIT_CHILD, layer->deleteButton(), E::ON_BTN_DELETE},
    };
    for (const auto& c : cases) {
        settle(c.state);
        sent.clear();
        tap(*c.control);
        // Compares the whole list, so a tap that sent a second recorded event would fail as well.
        EXPECT_EQ(sent, QStringList{c.event}) << c.event.toStdString();
    }
}

TEST_F(FamilyControls, PresetsAreSilentAndTheUsersChangesAreHeard)
{
    settle(G::STATE_EDIT_PARTNER, member("m", 41, true));
    EXPECT_EQ(layer->getPartnerGender(), "m");
    settle(G::STATE_EDIT_CHILD, member("m", 7.8, false));
    EXPECT_EQ(layer->getChildGender(), "m");
    // The fraction is dropped, not rounded: 7.8 shows as 7.
    EXPECT_EQ(layer->getChildAge(), 7);
    layer->setPartnerGender("f");
    EXPECT_EQ(layer->getPartnerGender(), "f");
    settle(G::STATE_ADD_CHILD);
    EXPECT_EQ(layer->getChildGender(), "f");
    EXPECT_EQ(layer->getChildAge(), 0);
    // `sent` has not been cleared since the start, so this covers all the presets above: the ready
    // event is the only one they caused.
    EXPECT_EQ(sent, QStringList{E::STATE_ADD_CHILD_READY});
    EXPECT_EQ(oneShots(), 0);

    sent.clear();
    tap(*layer->childGenderToggle());
    pickAge(5);
    EXPECT_EQ(sent, (QStringList{E::ON_BTN_TOGGLE_CHILD_GENDER, E::ON_AGE_SLIDER_CHANGED}));
    EXPECT_EQ(oneShots(), 2);
    EXPECT_EQ(layer->getChildGender(), "m");
    EXPECT_EQ(layer->getChildAge(), 5);
    settle(G::STATE_ADD_PARTNER);
    EXPECT_EQ(sent.last(), E::STATE_ADD_PARTNER_READY);
    tap(*layer->partnerGenderToggle());
    EXPECT_EQ(sent.last(), E::ON_BTN_TOGGLE_PARTNER_GENDER);
}

TEST_F(FamilyControls, AnEditOfAnAdultChildShowsEighteen)
{
    settle(G::STATE_EDIT_CHILD, member("f", 18, false));
    // The picker already stands at 18 from the edit before, so 25.5 must come down to the value it
    // holds without sending a change.
    settle(G::STATE_EDIT_CHILD, member("f", 25.5, false));
    EXPECT_EQ(layer->getChildAge(), 18);
    EXPECT_TRUE(sent.isEmpty()); // the member editor hears nothing of it
}

TEST_F(FamilyControls, EditStatesWithoutDataKeepTheValues)
{
    settle(G::STATE_EDIT_CHILD, member("f", 3, false));
    tap(*layer->childGenderToggle());
    pickAge(12);
    settle(G::STATE_FADE_OUT);
    // No data comes with this state, so the user's "m" and 12 survive the fade-out. ADD_CHILD
    // differs: it starts again from "f" and 0.
    settle(G::STATE_EDIT_CHILD);
    EXPECT_EQ(layer->getChildGender(), "m");
    EXPECT_EQ(layer->getChildAge(), 12);
}

TEST_F(FamilyControls, TheDeletePopupSilencesEveryControl)
{
    openDeletePopupOverEditedChild();
    ASSERT_NE(layer->popup(), nullptr);
    EXPECT_TRUE(layer->isModal());
    EXPECT_TRUE(visible().isEmpty());
    // The controls are gone but still there for code: drive them as a finger would.
    const int before = oneShots();
    // Hidden controls cannot be tapped, so their events are dispatched directly; while the popup
    // is up, the layer must neither pass them on nor play a sound.
    for (ButtonExtd* b : {layer->addButton(), layer->deleteButton(), layer->cancelButton(), layer->menuButton()})
        b->dispatchEvent(Event(KitButton::TRIGGERED));
    layer->childGenderToggle()->dispatchEvent(Event(CustomToggleSwitch::CHANGE));
    layer->ageSlider()->dispatchEvent(AgeSliderEvent(AgeSliderEvent::SLIDER_CHANGED));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(oneShots(), before);
}

TEST_F(FamilyControls, YesAnswersWhenThePopupIsOut)
{
    openDeletePopupOverEditedChild();
    tap(*layer->popup()->okButton());
    // The answer waits for the popup's way out, which takes 1 s: nothing at 990 ms, the event by
    // 1010.
    GuiFixture::advance(990);
    EXPECT_TRUE(sent.isEmpty());
    GuiFixture::advance(20);
    EXPECT_EQ(sent, QStringList{E::ON_POPUP_DELETE_BTN_OK});
    EXPECT_FALSE(layer->isModal());
    GuiFixture::advance(3000);
    EXPECT_TRUE(visible().isEmpty()); // nothing until the controller sets the next state
}

TEST_F(FamilyControls, NoReturnsToTheEditWithTheUsersChoice)
{
    openDeletePopupOverEditedChild();
    tap(*layer->popup()->cancelButton());
    GuiFixture::advance(1010);
    EXPECT_EQ(sent, QStringList{E::ON_POPUP_DELETE_BTN_CANCEL});
    EXPECT_FALSE(layer->isModal());
    layer->setState(G::STATE_HIDE_POPUP_WITH_LAST_MENU);
    GuiFixture::advance(710);
    // Hiding the popup takes one display delay, and the edit returns only after a second one, so
    // at this point neither is on show.
    EXPECT_EQ(layer->popup(), nullptr);
    EXPECT_TRUE(visible().isEmpty());
    GuiFixture::advance(700 + 600);
    EXPECT_TRUE(layer->deleteButton()->isVisible());
    EXPECT_TRUE(layer->ageSlider()->isVisible());
    EXPECT_EQ(layer->getChildGender(), "m");
    EXPECT_EQ(layer->getChildAge(), 9);
    EXPECT_EQ(historyStates().last(), G::STATE_EDIT_CHILD);
    // The returning state carries no data. With the original member it would preset "f" and 4
    // again and lose the user's choice.
    EXPECT_FALSE(layer->history().back().data.has_value());
}

TEST_F(FamilyControls, APartnerPopupReplacesTheLastOne)
{
    settle(G::STATE_EDIT_PARTNER, member("f", 40, true));
    settle(G::STATE_SHOW_POPUP_DELETE_PARTNER);
    // Together with the 600 ms left over from settle, this makes 1100 ms since the popup was
    // shown, past the end of its slide.
    GuiFixture::advance(500); // the popup's slide takes 1 s
    QPointer<PopupAlert> first = layer->popup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), Scaler::getAbs_x(500));
    EXPECT_EQ(first->headline()->text(), WizardText::familyStageGUI()->value("popupDeletePartnerTxt1"));
    // Called directly, this replaces the popup at once, without the delay of a state.
    layer->showPopupDeletePartner();
    EXPECT_TRUE(first.isNull()); // disposed, not left behind
    EXPECT_NE(layer->popup(), nullptr);
    EXPECT_EQ(layer->numChildren(), int(all().size()) + 1);
}

TEST_F(FamilyControls, DisposeStopsPendingDisplays)
{
    settle(G::STATE_EDIT_CHILD);
    layer->showPopupDeleteChild();
    // Leaves a display pending, so that dispose has something to stop.
    layer->setState(G::STATE_INTRO);
    layer->dispose();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(layer->history().empty());
    // Runs well past the 700 ms at which the intro was due; a display still pending would now act
    // on the disposed layer.
    GuiFixture::advance(2000);
}
