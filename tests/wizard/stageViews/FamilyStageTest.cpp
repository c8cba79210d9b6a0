// The family stage in a running wizard: the scene, its controller, the
// controls, the editor, the figures and the member editor from the generated
// package, pressed as a user presses them on the stepped clock, with the
// pension service's present and future family after every change.
#include "wizard/WizardTestSupport.h"

#include "platform/GpuRenderer.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/components/PointerDriver.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardDAO.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/kit/KitList.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyStageAI.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_01_Intro.h"

#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

using N = NavigationEvent;

using Member = WholeYearMember;

// Reduces a family to whole age, sex and partner flag, the three values the expectations below are
// written in.
std::vector<Member> members(const FamilyDAO& family)
{
    return wholeYearMembers(family);
}

// Being the partner is a flag of its own and does not follow from the age, so a test can build a
// partner of 25.
FamilyMemberDAO record(const QString& gender, double age, bool partner = false)
{
    FamilyMemberDAO m = FamilyMemberDAO::getUniqueInstance();
    m.gender = gender;
    m.age = age;
    m.isPartner = partner;
    return m;
}

// An employee of 62: five years to the pension start, so a child of 5 is
// still at home then and one of 15 is not; the character is "f50".
QString olderEmployee()
{
    // insert replaces an existing value, so this is the usual test employee with only the birth
    // date changed.
    QJsonObject e = employee();
    e.insert("DateOfBirth", "15.03.1963");
    return QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact));
}

// Opens a real wizard for each test and presses its controls through user. The family can be read
// in three places, the service's present and future families and the wizard's own state; tests
// compare them to see that a change has reached each one. open() has to run first, because the
// accessors below reach through the shell and the scene.
class FamilyStage : public ::testing::Test
{
protected:
    void SetUp() override { installPackage(); }
    void TearDown() override
    {
        // The shell goes first, so the wizard is no longer running when the package it uses is
        // removed.
        logged.reset();
        removePackage();
    }

    // Opens the wizard with this present family and runs to the family stage.
    void open(std::vector<FamilyMemberDAO> family = {}, bool older = true)
    {
        logged = std::make_unique<LoggedInShell>(QSizeF(1180, 820));
        // Without this the usual employee stays, whose character is "f40".
        if (older)
            service().setup(olderEmployee());
        // Writes straight into the service's present family; the sync on the next line is what
        // brings the future family into line with it.
        service().getFamily(false).vecFamilyMembers = std::move(family);
        service().syncPresentAndFutureFamily();
        // Recording starts before the switch to the wizard, so an alert raised while opening is
        // counted too.
        logged->shell.record(ApplicationMessageEvent::SHOW_ALERT);
        logged->shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(runUntilPicking([&] { return scene() != nullptr; }, 20000));
        // Zero point for the timings in the start test: the moment the scene was first found.
        openedAt = Clock::instance().now();
    }

    QuorbService& service() { return logged->service(); }
    // Null before the scene is built and after it is disposed. gui() and editor() dereference it
    // without asking, so they need a scene that is there.
    static StageView_01_Intro* scene() { return FamilyControls::scene(); }
    FamilyStageGUI& gui() const { return *scene()->familyStageGUI(); }
    FamilyEditor& editor() const { return *scene()->familyEditor(); }
    std::vector<Member> present() { return members(service().getFamily(false)); }
    std::vector<Member> future() { return members(service().getFamily(true)); }
    // The wizard's own record of the present family, separate from the service's; after a
    // confirmed change the two must be equal.
    std::vector<Member> wizardState() { return members(*WizardDataProvider::getInstance().getWizardDAO()->st_02_family_familyDAO); }

    void wait(qint64 ms) { user.wait(ms); }
    bool waitFor(const std::function<bool()>& done, qint64 ms = 20000) { return user.waitFor(done, ms); }
    void tap(const DisplayObject* control) { user.tap(control); }
    void pickAge(int age) { user.pickAge(age); }
    PointerDriver pointer() { return PointerDriver(GpuRenderer::current()->stage()); }
    void startEditor() { user.startEditor(); }
    void confirm() { user.confirm(); }
    // Ages are rounded down, so 5.9 counts as 5. With two members of the same age the first figure
    // is returned, with none a null pointer.
    FamilyMember2D* figureOfAge(int age) const
    {
        for (FamilyMember2D* f : editor().figures())
            if (int(std::floor(f->familyMemberDAO().age)) == age)
                return f;
        return nullptr;
    }
    // Waits until the figure offers its edit button, taps it and returns once the add button
    // shows, which marks the edit controls as present. The caller can then change the age or sex,
    // confirm, cancel or delete.
    void editFigure(int age)
    {
        FamilyMember2D* figure = figureOfAge(age);
        ASSERT_TRUE(figure) << age;
        ASSERT_TRUE(waitFor([figure] { return figure->editButtonShown(); }));
        wait(100);
        tap(figure->editButton());
        ASSERT_TRUE(waitFor([&] { return gui().addButton()->isVisible(); }));
    }
    // The last state the controls were put into, or an empty string before the first.
    QString shownState() const { return gui().history().empty() ? QString() : gui().history().back().state; }

    std::unique_ptr<LoggedInShell> logged;
    FamilyControls user;
    qint64 openedAt = 0;
};

} // namespace

TEST(FamilyStageStartFrame, FollowsTheCharactersSexAndAgeGroup)
{
    // From 40 to 60 the two sexes have different frames, such as 22 and 27. The group of 30 starts
    // at 0, and so do ids without an entry of their own, such as "f70" or a bare "m".
    const std::pair<const char*, int> cases[] = {{"f30", 0},  {"m30", 0},  {"f40", 22}, {"m40", 27}, {"f50", 70},
                                                 {"m50", 72}, {"f60", 112}, {"m60", 118}, {"f70", 0},  {"m", 0}};
    for (const auto& [id, frame] : cases)
        EXPECT_EQ(StageView_01_Intro::getHumanStartFrame(id), frame) << id;
}

TEST_F(FamilyStage, StartsWithTheCharacterThenTheTableThenTheControls)
{
    open({}, false);
    ASSERT_TRUE(scene()->bigHuman());
    // Compared once through the function and once with the number, so the test fails if either the
    // chosen character or the frame table changes.
    EXPECT_EQ(scene()->bigHuman()->currentFrame(), StageView_01_Intro::getHumanStartFrame("f40"));
    EXPECT_EQ(scene()->bigHuman()->currentFrame(), 22);
    EXPECT_FALSE(scene()->bigHuman()->isPlaying());
    EXPECT_TRUE(scene()->stageIsInInteractionMode());
    auto since = [&] { return Clock::instance().now() - openedAt; };
    // Pairs of checks shortly before and after a moment enclose each step: the character is fully
    // faded in between 1150 and 1250 ms, the table starts to move between 1660 and 1760, and the
    // controls appear between 2360 and 2460.
    runUntil([&] { return since() >= 1150; });
    EXPECT_LT(scene()->bigHuman()->alpha(), 1.0);
    runUntil([&] { return since() >= 1250; });
    EXPECT_DOUBLE_EQ(scene()->bigHuman()->alpha(), 1.0);
    runUntil([&] { return since() >= 1660; });
    ASSERT_TRUE(scene()->numberTable());
    // The table is created at the right edge of the view and has not yet moved in.
    EXPECT_EQ(scene()->numberTable()->x(), Scaler::VIEW_RIGHT());
    runUntil([&] { return since() >= 1760; });
    EXPECT_LT(scene()->numberTable()->x(), Scaler::VIEW_RIGHT());
    runUntil([&] { return since() >= 2360; });
    EXPECT_FALSE(gui().startEditorButton()->isVisible());
    runUntil([&] { return since() >= 2460; });
    EXPECT_TRUE(gui().startEditorButton()->isVisible());
    EXPECT_TRUE(gui().menuButton()->isVisible());
    EXPECT_TRUE(gui().settingsButton()->isVisible());
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_INTRO);
    // The table shows the wizard state's figures.
    const TimelapseDAO& t = *WizardDataProvider::getInstance().getWizardDAO()->st_08_timelapseDAO;
    const NumberTableInitDAO& shown = scene()->numberTable()->initDao();
    EXPECT_DOUBLE_EQ(shown.numStart2, t.cost_start);
    EXPECT_DOUBLE_EQ(shown.numEnd3, t.balance_end);
    EXPECT_EQ(shown.yearEnd, int(t.yearEnd));
    // Long after the slide began, so the table must stand at its final place exactly.
    runUntil([&] { return since() >= 6000; });
    EXPECT_EQ(scene()->numberTable()->x(), Scaler::getAbs_x(StageView_01_Intro::TABLE_X));
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

TEST_F(FamilyStage, AddsAPartnerAndThenAChildThroughTheControls)
{
    open();
    startEditor();
    EXPECT_TRUE(gui().addMemberButton()->isVisible());
    tap(gui().addMemberButton());
    // Neither yet: the user chooses.
    ASSERT_TRUE(waitFor([&] { return gui().addPartnerButton()->isVisible(); }));
    EXPECT_TRUE(gui().addChildButton()->isVisible());
    tap(gui().addPartnerButton());
    ASSERT_TRUE(waitFor([&] { return gui().addButton()->isVisible(); }));
    // The sex opposite to the user's, the age of the user's group.
    EXPECT_EQ(gui().getPartnerGender(), "m");
    EXPECT_FALSE(gui().ageSlider()->isVisible());
    EXPECT_TRUE(present().empty());
    confirm();
    // The user's character is "f50", so the partner gets the age 50. Five years to the pension
    // start make that 55 in the future family.
    EXPECT_EQ(present(), (std::vector<Member>{{50, "m", true}}));
    EXPECT_EQ(future(), (std::vector<Member>{{55, "m", true}}));
    EXPECT_EQ(wizardState(), present());

    // With the partner there, add member opens the child controls at once.
    tap(gui().addMemberButton());
    ASSERT_TRUE(waitFor([&] { return gui().ageSlider()->isVisible(); }));
    EXPECT_FALSE(gui().addPartnerButton()->isVisible());
    // A new child starts as a girl of 0 until the controls are changed.
    EXPECT_EQ(gui().getChildGender(), "f");
    EXPECT_EQ(gui().getChildAge(), 0);
    pickAge(5);
    tap(gui().childGenderToggle());
    // The toggle is given up to two seconds, because its value need not change at the moment of
    // the tap.
    ASSERT_TRUE(waitFor([&] { return gui().getChildGender() == "m"; }, 2000));
    confirm();
    // The expected lists have the child before the partner, although the partner was added first.
    EXPECT_EQ(present(), (std::vector<Member>{{5, "m", false}, {50, "m", true}}));
    // 5 + 5 = 10, so the child is still at home and stays in the future family.
    EXPECT_EQ(future(), (std::vector<Member>{{10, "m", false}, {55, "m", true}}));
    EXPECT_EQ(wizardState(), present());
    EXPECT_EQ(editor().figures().size(), 2u);
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

// The picker starts each new child at 0, wherever the last one left it:
// the number tapped for the first child is a tap like any other for the
// second.
TEST_F(FamilyStage, TwoChildrenTappedToTheSameAgeBothHaveIt)
{
    // With a partner present, add member leads straight to the child controls in both rounds.
    open({record("m", 52, true)});
    startEditor();
    for (int child = 0; child < 2; ++child) {
        tap(gui().addMemberButton());
        ASSERT_TRUE(waitFor([&] { return gui().ageSlider()->isVisible(); }));
        EXPECT_EQ(gui().getChildAge(), 0) << child;
        pickAge(5);
        EXPECT_EQ(gui().getChildAge(), 5) << child;
        // The caption is checked next to the value, so a picker whose display and age disagree is
        // noticed as well.
        EXPECT_EQ(gui().ageSlider()->thumbCaption(), "5") << child;
        confirm();
    }
    EXPECT_EQ(present(), (std::vector<Member>{{5, "f", false}, {5, "f", false}, {52, "m", true}}));
}

TEST_F(FamilyStage, AnEditAcrossAnAgeGroupIsWrittenAndACancelledEditRestoresIt)
{
    // The child moves from 5 to 12, which makes it a teen with another figure; the figure is
    // therefore looked up again by its new age.
    open({record("f", 5), record("m", 52, true)});
    startEditor();
    editFigure(5);
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_EDIT_CHILD);
    EXPECT_EQ(gui().getChildAge(), 5);
    EXPECT_TRUE(gui().deleteButton()->isVisible());
    pickAge(12);
    confirm();
    EXPECT_EQ(present(), (std::vector<Member>{{12, "f", false}, {52, "m", true}}));
    // A teen of 17 at the pension start is still at home.
    EXPECT_EQ(future(), (std::vector<Member>{{17, "f", false}, {57, "m", true}}));
    ASSERT_TRUE(figureOfAge(12));
    EXPECT_TRUE(figureOfAge(12)->familyMemberDAO().isTeen());

    editFigure(12);
    // Changes both age and sex before cancelling, so a leftover of either would show in the
    // comparison below.
    pickAge(2);
    tap(gui().childGenderToggle());
    tap(gui().cancelButton());
    ASSERT_TRUE(waitFor([&] { return gui().nextStageButton()->isVisible(); }));
    // Leaves time for a late write, which the comparison would then reveal.
    wait(700);
    EXPECT_EQ(present(), (std::vector<Member>{{12, "f", false}, {52, "m", true}}));
    EXPECT_EQ(wizardState(), present());
}

TEST_F(FamilyStage, DeleteAskedNoKeepsTheMemberInTheEditorAndYesRemovesIt)
{
    open({record("f", 3), record("m", 52, true)});
    startEditor();
    editFigure(3);
    tap(gui().deleteButton());
    ASSERT_TRUE(waitFor([&] { return gui().popup() && gui().popup()->isVisible(); }));
    wait(800);
    // Aims at the middle of the button's content bounds, so the click lands on its drawn part.
    pointer().click(PointerDriver::at(*gui().popup()->cancelButton(), gui().popup()->cancelButton()->contentBounds().center()));
    // Back to the edit controls with the member still in the member editor.
    ASSERT_TRUE(waitFor([&] { return gui().deleteButton()->isVisible(); }));
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_EDIT_CHILD);
    EXPECT_TRUE(editor().memberEditor().isActivated());
    EXPECT_EQ(present().size(), 2u);

    // Asks a second time from the restored edit controls, which shows that a refused deletion
    // leaves them working.
    tap(gui().deleteButton());
    ASSERT_TRUE(waitFor([&] { return gui().popup() && gui().popup()->isVisible(); }));
    wait(800);
    pointer().click(PointerDriver::at(*gui().popup()->okButton(), gui().popup()->okButton()->contentBounds().center()));
    ASSERT_TRUE(waitFor([&] { return gui().nextStageButton()->isVisible(); }));
    EXPECT_EQ(present(), (std::vector<Member>{{52, "m", true}}));
    // The deletion has to reach the future family too: only the partner is left, at 52 + 5 = 57.
    EXPECT_EQ(future(), (std::vector<Member>{{57, "m", true}}));
    EXPECT_EQ(editor().figures().size(), 1u);
    // Deleting the partner asks with the partner's popup.
    editFigure(52);
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_EDIT_PARTNER);
    tap(gui().deleteButton());
    ASSERT_TRUE(waitFor([&] { return gui().popup() && gui().popup()->isVisible(); }));
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_SHOW_POPUP_DELETE_PARTNER);
}

TEST_F(FamilyStage, ACancelledAdditionChangesNothingInTheWizardStateOrTheService)
{
    // A child but no partner, so add member offers both choices and the test picks the child.
    open({record("m", 8)});
    startEditor();
    const std::vector<Member> before = present();
    const std::vector<Member> futureBefore = future();
    int notices = 0;
    ListenerScope heard;
    // Counting notices shows more than comparing values: a cancelled addition that was written and
    // then taken back would leave equal families but a count above 0.
    for (const QString& type : {QuorbEvent::EXPENSES_CHANGED, QuorbEvent::FAMILY_CHANGED, QuorbEvent::REQUEST_FAMILY_SYNC})
        heard.listen(service(), type, [&notices](const Event&) { ++notices; });
    int writes = 0;
    // The same count for the wizard's own data, which has its own update event.
    heard.listen(WizardDataProvider::getInstance(), WizardDataProvider::UPDATE, [&writes](const Event&) { ++writes; });

    tap(gui().addMemberButton());
    tap(gui().addChildButton());
    pickAge(4);
    tap(gui().cancelButton());
    ASSERT_TRUE(waitFor([&] { return gui().nextStageButton()->isVisible(); }));
    wait(700);
    EXPECT_EQ(present(), before);
    EXPECT_EQ(future(), futureBefore);
    EXPECT_EQ(wizardState(), before);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(editor().figures().size(), 1u);
    EXPECT_TRUE(gui().addMemberButton()->isVisible());
}

TEST_F(FamilyStage, APartnerAndFiveChildrenOfferNoAddition)
{
    // One partner and five children fill the family, so only the way to the next stage remains.
    open({record("f", 1), record("m", 3), record("f", 6), record("m", 9), record("f", 14), record("m", 50, true)});
    startEditor();
    EXPECT_TRUE(gui().nextStageButton()->isVisible());
    EXPECT_FALSE(gui().addMemberButton()->isVisible());
}

TEST_F(FamilyStage, FiveChildrenWithoutAnAdultOpenThePartnerControlsDirectly)
{
    // Five children leave no room for another, so the partner is the only addition possible and
    // the choice between the two is skipped.
    open({record("f", 1), record("m", 3), record("f", 6), record("m", 9), record("f", 14)});
    startEditor();
    tap(gui().addMemberButton());
    ASSERT_TRUE(waitFor([&] { return gui().partnerGenderToggle()->isVisible(); }));
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_ADD_PARTNER);
    EXPECT_FALSE(gui().addChildButton()->isVisible());
    EXPECT_FALSE(gui().addPartnerButton()->isVisible());
    confirm();
    // The partner stands last in the list, after the children, with the age of the user's group.
    EXPECT_EQ(present().back(), (Member{50, "m", true}));
    EXPECT_FALSE(gui().addMemberButton()->isVisible());
}

TEST_F(FamilyStage, AYoungRecordPartnerStaysThePartnerThroughAnEdit)
{
    // At 25 the partner flag alone marks this member as the partner. The test checks that neither
    // the controls nor a confirmed edit turn it into a child.
    open({record("m", 25, true), record("f", 2)});
    startEditor();
    // Shown as the partner: a second partner cannot be added, a child can.
    tap(gui().addMemberButton());
    ASSERT_TRUE(waitFor([&] { return gui().ageSlider()->isVisible(); }));
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_ADD_CHILD);
    tap(gui().cancelButton());
    ASSERT_TRUE(waitFor([&] { return gui().nextStageButton()->isVisible(); }));
    wait(700);

    editFigure(25);
    EXPECT_EQ(shownState(), FamilyStageGUI::STATE_EDIT_PARTNER);
    // The partner controls have no age slider, so confirming must keep the recorded 25 and not put
    // the group's 50 in its place.
    EXPECT_FALSE(gui().ageSlider()->isVisible());
    confirm();
    EXPECT_EQ(present(), (std::vector<Member>{{2, "f", false}, {25, "m", true}}));
    EXPECT_EQ(future(), (std::vector<Member>{{7, "f", false}, {30, "m", true}}));
    EXPECT_EQ(wizardState(), present());
}

TEST_F(FamilyStage, ClosingTheSettingsRefreshesTheTableInPlaceAndTheEditorTakesTheirFamily)
{
    open();
    ASSERT_TRUE(waitFor([&] { return gui().startEditorButton()->isVisible(); }));
    // Lets the table finish its slide, since its position is compared before and after the
    // refresh.
    wait(3500);
    const QPointF place = scene()->numberTable()->pos();
    const double costBefore = scene()->numberTable()->initDao().numStart2;
    // What the calculator panel over the wizard would change.
    StageManager::getInstance().onBtnSettingsTouched();
    // The service is changed while the settings are open. The notice that they have closed is sent
    // only after the sync, so what the wizard reads then is already complete.
    wait(320);
    service().setPetExpenseById(ExpenseIDs::PET_BIG, false);
    service().getFamily(false).vecFamilyMembers = {record("f", 7)};
    service().syncPresentAndFutureFamily();
    logged->shell.send(N(N::WIZARD_OFFCANVAS_CLOSED));
    wait(720);
    const TimelapseDAO& t = *WizardDataProvider::getInstance().getWizardDAO()->st_08_timelapseDAO;
    // Makes sure the change really altered the figure; otherwise a table that was not refreshed
    // would pass the next check as well.
    EXPECT_NE(t.cost_start, costBefore);
    EXPECT_DOUBLE_EQ(scene()->numberTable()->initDao().numStart2, t.cost_start);
    EXPECT_DOUBLE_EQ(scene()->numberTable()->initDao().numEnd2, t.cost_end);
    EXPECT_EQ(scene()->numberTable()->pos(), place);
    // The drawn text is checked in addition to the data behind it.
    EXPECT_EQ(scene()->numberTable()->label(4).text(), NumberTable::formatAmount(t.cost_start));

    startEditor();
    // The editor opens with the family set during the settings, although the wizard was opened
    // with an empty one.
    ASSERT_EQ(editor().figures().size(), 1u);
    EXPECT_EQ(int(editor().figures().front()->familyMemberDAO().age), 7);
}

TEST_F(FamilyStage, ThePhotoShowsThePriceOfTheFamilyJustConfirmedAndTheStageEndsOnGreen)
{
    open({record("m", 52, true)});
    startEditor();
    tap(gui().addMemberButton());
    pickAge(1);
    confirm();
    ASSERT_EQ(present().size(), 2u);
    tap(gui().nextStageButton());
    ASSERT_TRUE(waitFor([] { return !photoBadgeText().isEmpty(); }));
    // Rounded to a whole amount before it is compared with the badge: 1234.5 would have to read
    // "1235,-".
    const quint32 expense = quint32(std::lround(service().calcExpensesById(ExpenseIDs::ID_FAMILY, false)));
    // Rules out a badge that matches only because both sides are 0.
    EXPECT_GT(expense, 0u);
    EXPECT_EQ(photoBadgeText(), QString::number(expense) + ",-");
    EXPECT_EQ(present(), (std::vector<Member>{{1, "f", false}, {52, "m", true}}));

    // The landscape leaves; the green, lifted by one stage height, covers the view.
    StageView_01_Intro* family = scene();
    // Stays at -1 until the fade-out has completed. The wait below also ends when the scene is
    // gone, so a missed event shows up in the comparison of greenY.
    double greenY = -1;
    bool fadeOutStarted = false;
    ListenerScope heard;
    heard.listen(*family, StageViewEvent::ON_FADE_OUT_START, [&](const Event&) { fadeOutStarted = true; });
    // Heard before the stage manager, which disposes the scene on it.
    heard.listen(*family, StageViewEvent::ON_FADE_OUT_COMPLETE, [&](const Event&) {
        greenY = family->landscape().back()->y();
    }, 1);
    ASSERT_TRUE(waitFor([&] { return greenY >= 0 || scene() == nullptr; }));
    EXPECT_TRUE(fadeOutStarted);
    EXPECT_EQ(greenY, Scaler::getAbs_y(768) - Scaler::stageHeight());
    // Leaving the scene leads on to the stage with index 2, and the family controller must no
    // longer exist by then.
    ASSERT_TRUE(waitFor([] { return StageManager::getInstance().currentStageIndex() == 2; }));
    EXPECT_FALSE(FamilyStageAI::exists());
    EXPECT_EQ(logged->shell.count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

TEST_F(FamilyStage, ASecondPartnerIsNeverAddedWhateverReachesTheController)
{
    open({record("m", 52, true)});
    startEditor();
    // Sent directly, because with a partner present the controls do not offer this button. This
    // reaches the controller's own check.
    gui().dispatchEvent(FamilyStageGUIEvent(FamilyStageGUIEvent::ON_BTN_ADD_PARTNER));
    // Leaves time for a member editor or a new figure to appear if the event were accepted.
    wait(3000);
    EXPECT_EQ(editor().figures().size(), 1u);
    EXPECT_FALSE(editor().memberEditor().isActivated());
    EXPECT_EQ(present(), (std::vector<Member>{{52, "m", true}}));
}

TEST_F(FamilyStage, TheLandscapeZoomsOutFromWhereItStandsAndBackToItsSavedLayout)
{
    open();
    StageView_01_Intro& s = *scene();
    struct Place
    {
        double x, y, scale;
    };
    // The layout before any zoom; the zoomed places are measured from it and the last loop expects
    // it back.
    std::vector<Place> saved;
    for (const DisplayObject* e : s.landscape())
        saved.push_back({e->x(), e->y(), e->scaleX()});
    ASSERT_EQ(saved.size(), 11u);
    // Indexes into the landscape list, so the order of the names must match the order of its
    // elements, and their number the 11 checked above.
    enum { SKY, CLOUDS, FAR_CITY, NEAR_CITY, BUSH_3, GROUND, BUSH_1, BUSH_2, TREE_1, TREE_2, GREEN };
    // Converts design units into the pixels of the current scaling, as the landscape's own offsets
    // are scaled.
    const auto units = [](int v) { return double(Scaler::getScaledValue(v)); };

    s.enviromentAnim_zoomOut();
    wait(1100);
    const auto& l = s.landscape();
    // The far city goes to a fixed scale of 0.4, while the bushes are halved from the scale they
    // have.
    EXPECT_DOUBLE_EQ(l[FAR_CITY]->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(l[FAR_CITY]->y(), saved[FAR_CITY].y + units(260));
    // The near city follows the far city's place before the zoom, not its own.
    EXPECT_DOUBLE_EQ(l[NEAR_CITY]->y(), saved[FAR_CITY].y + units(240));
    EXPECT_NEAR(l[CLOUDS]->x() + l[CLOUDS]->width() / 2, Scaler::stageWidth() / 2, 1);
    // The ground and the sky keep their height while the other layers move around them.
    EXPECT_DOUBLE_EQ(l[GROUND]->y(), saved[GROUND].y);
    EXPECT_DOUBLE_EQ(l[BUSH_2]->scaleX(), saved[BUSH_2].scale / 2);
    EXPECT_DOUBLE_EQ(l[BUSH_2]->x(), saved[BUSH_2].x + units(80));
    EXPECT_DOUBLE_EQ(l[TREE_2]->y(), saved[TREE_2].y + units(230));
    EXPECT_DOUBLE_EQ(l[GREEN]->y(), saved[GREEN].y - units(25));
    EXPECT_DOUBLE_EQ(l[SKY]->y(), saved[SKY].y);

    // A zoom-out during the zoom-in starts from the halfway places.
    s.enviromentAnim_zoomIn();
    // Stops partway through the zoom-in: the bush has begun to grow back from half its scale.
    wait(500);
    const double bushScale = l[BUSH_1]->scaleX();
    EXPECT_GT(bushScale, saved[BUSH_1].scale / 2);
    s.enviromentAnim_zoomOut();
    wait(1100);
    // Half of the scale at the interruption, not of the saved one. If the saved scale is 1 and the
    // bush had grown from 0.5 to 0.7, it ends at 0.35.
    EXPECT_DOUBLE_EQ(l[BUSH_1]->scaleX(), bushScale / 2);
    // The zoom-in goes to the saved layout and not to the start of the last zoom-out, so the
    // interruption leaves no lasting shift.
    s.enviromentAnim_zoomIn();
    wait(2100);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_DOUBLE_EQ(l[i]->x(), saved[i].x) << i;
        EXPECT_DOUBLE_EQ(l[i]->y(), saved[i].y) << i;
        EXPECT_DOUBLE_EQ(l[i]->scaleX(), saved[i].scale) << i;
    }
}

TEST_F(FamilyStage, ASecondZoomOfTheCharacterLeavesOneLargeCharacter)
{
    open();
    startEditor();
    // Opening the editor removes the large character, so the next call has to build it again.
    EXPECT_EQ(scene()->bigHuman(), nullptr);
    // Calls the handler for the end of the zoom directly; the second call below stands for a
    // repeated zoom without a zoom-out in between.
    scene()->onMainCharacterZoomInComplete();
    AnimClipMobile* first = scene()->bigHuman();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x(), Scaler::getAbs_x(-StageView_01_Intro::EDIT_HUMAN_SHIFT));
    EXPECT_EQ(first->currentFrame(), StageView_01_Intro::getHumanStartFrame("f50"));
    scene()->onMainCharacterZoomInComplete();
    // Fetched anew, because the second call may have replaced the character that first points to.
    ASSERT_TRUE(scene()->bigHuman());
    // Counted at the parent, where a character left over from the first call would still be a
    // child.
    EXPECT_EQ(scene()->bigHuman()->parentObject()->numChildren(), 1);
    scene()->zoomOutBigMainCharacter();
    EXPECT_EQ(scene()->bigHuman(), nullptr);
}
