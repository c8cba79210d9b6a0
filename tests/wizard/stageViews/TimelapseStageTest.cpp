// The timelapse scene on the stepped clock: its controls, popups and the
// journey, with the generated "hi" package on a tablet-sized GPU stage.
#include "wizard/gui/GuiFixture.h"

#include "wizard/AnimClipMobile.h"
#include "wizard/PolaroidManager.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageComponents/Digiclock.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageComponents/NumberTableEvent.h"
#include "wizard/stageComponents/TimelapseGUI.h"
#include "wizard/stageViews/StageViewEvent.h"
#include "wizard/stageViews/StageView_08_Timelapse.h"

#include <cmath>

using namespace wizardtest;

namespace {

using E = StageViewEvent;

// Fixture whose helpers drive one scene by taps and clock steps, most building on the one before:
// enter, travel, toSaveWarning, answerOk. What the scene sends is logged in sent with its clock
// time, and the tests check order, count and timing against that log. Helpers that use ASSERT
// return void, as GoogleTest requires.
class TimelapseStage : public ::testing::Test
{
protected:
    // The order matters: makeScene adds to gui's root, so gui must exist, and the scene takes its
    // copy of the record there, so ids, figures and config have to be filled in before it.
    void SetUp() override
    {
        gui = std::make_unique<GuiFixture>();
        loadStageAtlases();
        record.stageIdStr = "08_timelapse";
        record.characterIdStr = "f40";
        figures(2025, 2050);
        config = ResourceManager::getInstance().loadStageConfig("08_timelapse");
        makeScene();
    }
    // The scene as the stage container builds it, on a copy of the record.
    void makeScene()
    {
        // Some tests call this a second time for other figures or a fresh entrance; they dispose
        // the old scene first. The controls' container joins the root after the scene and so lies
        // above it.
        guiContainer = new SpriteMobile();
        scene = new StageView_08_Timelapse(record, config, guiContainer);
        gui->root().addChild(scene);
        gui->root().addChild(guiContainer);
        // A rebuilt scene starts with an empty log and no listeners left on the old one, so a
        // count of 1 refers to the new scene alone.
        sent.clear();
        heard.clear();
        for (const QString& type : {E::ON_INIT_ANIM_COMPLETE, E::FORCE_SHOW_GUI, E::FORCE_HIDE_GUI, E::ON_START_TIME_TRAVEL,
                                    E::PDF_CREATION_CAN_BE_STARTED, E::ON_BTN_SETTINGS, E::ON_BTN_MENU,
                                    E::ON_FADE_OUT_START, E::ON_FADE_OUT_COMPLETE})
            heard.listen(*scene, type, [this](const Event& e) { sent.push_back({e.type(), Clock::instance().now()}); });
    }
    // Listeners go first, so nothing sent during dispose reaches the log. The clock still steps
    // after dispose while gui exists. The provider is shared by all tests, so its DAO is reset to
    // keep one test's figures out of the next.
    void TearDown() override
    {
        heard.clear();
        scene->dispose();
        GuiFixture::advance(32);
        PolaroidManager::dispose();
        WizardDataProvider::getInstance().setWizardDAO(nullptr);
        gui.reset();
        removePackage();
    }

    static void loadStageAtlases()
    {
        ResourceManager& resources = ResourceManager::getInstance();
        // The last path section becomes the asset's second argument, so the two atlases are queued
        // as "f" and "stageAssets".
        for (const QString path : {"stageAssetsPkg/08_timelapse/f", "stageAssetsPkg/08_timelapse/stageAssets"})
            resources.enqueue(ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS));
        bool loaded = false;
        QString failure;
        // Declared after the two variables its handlers write to, so it is destroyed before them.
        // The handlers are attached before loadAssets, so a result sent during that call is heard
        // too.
        ListenerScope loading;
        loading.listen(resources, ResourceManagerEvent::ASSETS_LOADED, [&loaded](const Event&) { loaded = true; });
        loading.listen(resources, ResourceManagerEvent::LOAD_FAILED, [&failure](const Event& e) { failure = e.data().toString(); });
        StageInitDAO stage;
        stage.stageIdStr = "08_timelapse";
        resources.loadAssets(&stage);
        // Either outcome ends the wait, so a failed load is reported with its own text instead of
        // running into the 5 s limit.
        ASSERT_TRUE(runUntil([&] { return loaded || !failure.isEmpty(); }, 5000));
        ASSERT_TRUE(loaded) << failure.toStdString();
    }

    // Only the years vary between tests. The balance is income minus cost at both ends: 3000 -
    // 2000 = 1000 and 1800 - 2500.5 = -700.5. One row thus rises, two fall, and one of them
    // crosses zero.
    void figures(quint32 yearStart, quint32 yearEnd)
    {
        TimelapseDAO& t = *record.timelapseDAO;
        t.yearStart = yearStart;
        t.yearEnd = yearEnd;
        t.income_start = 3000, t.income_end = 1800;
        t.cost_start = 2000, t.cost_end = 2500.5;
        t.balance_start = 1000, t.balance_end = -700.5;
    }

    static void advance(qint64 ms) { GuiFixture::advance(ms); }
    // Goes through the pointer at the control's centre and calls no handler directly, so the
    // control must stand at its place before it is tapped.
    void tap(const DisplayObject& control) { gui->pointer().click(GuiFixture::centreOf(control)); }
    TimelapseGUI& controls() const { return *scene->timelapseGUI(); }
    // The three amounts sit in labels 3 to 5 of the table: row 0 is income, row 1 cost, row 2
    // balance.
    QString amount(int row) const { return scene->numberTable()->label(3 + row).text(); }

    // Gives the time of the first event of that type since the log was last cleared, or -1 if
    // there was none.
    qint64 timeOf(const QString& type) const
    {
        for (const auto& [t, at] : sent)
            if (t == type)
                return at;
        return -1;
    }
    int count(const QString& type) const
    {
        return int(std::count_if(sent.begin(), sent.end(), [&](const auto& s) { return s.first == type; }));
    }
    // An event that is already in the log satisfies this at once; clear sent first to wait for a
    // new one.
    bool waitFor(const QString& type, qint64 maxMs = 30000)
    {
        return runUntil([&] { return timeOf(type) >= 0; }, maxMs);
    }

    // Both halves of the entrance, the character's first.
    void enter()
    {
        // Neither call waits for the other half. A view state that is no longer empty is the sign
        // that both are done.
        scene->init();
        scene->onHumanInitAnimComplete();
        ASSERT_TRUE(runUntil([&] { return !scene->viewState().isEmpty(); }, 20000));
        advance(600); // the controls have slid in
    }
    // One visit of the calculator panel: the controls' request, the panel
    // open and closed, the blur gone; the controls are back after 1 s.
    void visitSettings(ButtonExtd& control)
    {
        // The log keeps earlier visits, so the wait is for one request more than before: on a
        // second visit before is 1 and the wait ends at 2.
        const int before = count(E::ON_BTN_SETTINGS);
        tap(control);
        ASSERT_TRUE(runUntil([&] { return count(E::ON_BTN_SETTINGS) > before; }, 1000));
        // No panel exists in these tests; this call plays the container's message that the blur
        // has gone. The 1600 ms after it cover the 1 s until the controls return and 600 ms for
        // their slide.
        scene->stageModalBlurOutComplete();
        advance(1600);
    }
    // From the entrance to the future-hint popup standing in the view.
    void travel()
    {
        enter();
        visitSettings(*controls().openOverlayButton());
        tap(*controls().startButton());
        // The limit has to cover the flight out, the whole count-up and the way back; the 1100 ms
        // after it let the popup reach its place before a test taps its button.
        ASSERT_TRUE(runUntil([&] { return scene->futureHintPopup() != nullptr; }, 30000));
        advance(1100);
    }
    // Closes the hint and taps next: the save warning stands in the view.
    void toSaveWarning()
    {
        travel();
        tap(*scene->futureHintPopup()->closeButton());
        // The next button is tapped only after the state has changed and the controls have had 600
        // ms to slide in. The state stays STATE_NEXT while the warning is up.
        ASSERT_TRUE(runUntil([&] { return scene->viewState() == StageView_08_Timelapse::STATE_NEXT; }, 2000));
        advance(600);
        tap(*controls().nextButton());
        ASSERT_TRUE(runUntil([&] { return scene->saveWarningPopup() != nullptr; }, 1000));
        advance(1100);
    }
    // The answer arrives when the alert has slid out.
    void answerOk()
    {
        toSaveWarning();
        tap(*scene->saveWarningPopup()->okButton());
        ASSERT_TRUE(runUntil([&] { return scene->pdfPopup() != nullptr; }, 2000));
        // Taken when the PDF popup appears and not at the tap, so delays measured from okAt leave
        // out the alert's slide.
        okAt = Clock::instance().now();
    }
    // Closes the PDF popup once its button shows; the stage then leaves.
    void closePdfPopup()
    {
        // Needs pdfCreationHasFinished to have been called before; until then the close button is
        // hidden and the check below fails.
        advance(100);
        ASSERT_TRUE(scene->pdfPopup()->closeButton()->isVisible());
        tap(*scene->pdfPopup()->closeButton());
        ASSERT_TRUE(waitFor(E::ON_FADE_OUT_COMPLETE, 6000));
    }

    // A pointer, so that TearDown can end it at a chosen point: after the scene is disposed and
    // before the package is removed.
    std::unique_ptr<GuiFixture> gui;
    StageInitDAO record;
    QJsonObject config;
    SpriteMobile* guiContainer = nullptr;
    StageView_08_Timelapse* scene = nullptr;
    ListenerScope heard;
    // Event type and clock time in the order sent. Tests clear it where only later events should
    // count.
    std::vector<std::pair<QString, qint64>> sent;
    qint64 okAt = -1;
};

} // namespace

// The start frame depends on both the letter and the age. Ids with an unknown letter, no age or no
// text at all fall back to frame 0, as the 30s do.
TEST_F(TimelapseStage, TheAgeingFigureStartsOnItsAgeGroupsFrame)
{
    const struct
    {
        const char* id;
        int frame;
    } cases[] = {{"f30", 0}, {"m30", 0}, {"f40", 22}, {"m40", 27}, {"f50", 70}, {"m50", 72},
                 {"f60", 112}, {"m60", 118}, {"x40", 0}, {"f", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(StageView_08_Timelapse::humanStartFrame(c.id), c.frame) << c.id;
    // The record's "f40" gives frame 22. Before the entrance the clip already stands there,
    // stopped, inside a container that is fully transparent.
    EXPECT_EQ(scene->humanMc()->currentFrame(), 22);
    EXPECT_FALSE(scene->humanMc()->isPlaying());
    EXPECT_EQ(scene->humanContainer().alpha(), 0);
}

TEST_F(TimelapseStage, ControlsComeOnlyAfterBothHalvesOfTheEntranceInEitherOrder)
{
    for (const bool characterFirst : {true, false}) {
        SCOPED_TRACE(characterFirst ? "character first" : "table first");
        // The second order needs a scene that has not been entered yet, so the first one is
        // disposed and rebuilt.
        if (!characterFirst) {
            scene->dispose();
            advance(32);
            makeScene();
        }
        scene->init();
        // Sent from within init, before the clock moves, and so independent of either half of the
        // entrance.
        EXPECT_EQ(count(E::ON_INIT_ANIM_COMPLETE), 1);
        if (characterFirst) {
            scene->onHumanInitAnimComplete();
            EXPECT_EQ(scene->humanContainer().alpha(), 1);
        }
        // The photos fly in and the table slides in; without the other half
        // nothing is offered.
        advance(characterFirst ? 4000 : 15000);
        // The waits differ on purpose. With the character done, 4 s is still short of the table's
        // half; with the character missing, even 15 s must not bring the controls.
        EXPECT_TRUE(scene->viewState().isEmpty());
        EXPECT_TRUE(controls().currentState().isEmpty());
        EXPECT_FALSE(controls().openOverlayButton()->isVisible());
        if (!characterFirst)
            scene->onHumanInitAnimComplete();
        ASSERT_TRUE(runUntil([&] { return !scene->viewState().isEmpty(); }, 15000));
        EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_AWAIT_USER_OPEN_SETTINGS);
        EXPECT_EQ(controls().currentState(), TimelapseGUI::STATE_AWAIT_USER_OPEN_SETTINGS);
        advance(600);
        EXPECT_TRUE(controls().openOverlayButton()->isVisible());
        EXPECT_TRUE(controls().menuButton()->isVisible());
        EXPECT_FALSE(controls().startButton()->isVisible());
        // The table rests at its design place, the photos are piled.
        EXPECT_EQ(scene->numberTable()->pos(), QPointF(Scaler::getAbs_x(548), Scaler::getAbs_y(208)));
        EXPECT_GT(scene->numberTable()->parentObject()->numChildren(), 0);
    }
}

TEST_F(TimelapseStage, TheStartIsOfferedOnlyAfterTheCalculatorPanelWasOpenedAndClosed)
{
    enter();
    advance(20000); // a user who never opens the panel
    EXPECT_FALSE(controls().startButton()->isVisible());
    EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_AWAIT_USER_OPEN_SETTINGS);

    tap(*controls().openOverlayButton());
    EXPECT_FALSE(controls().openOverlayButton()->isEnabled()); // leaves at once
    // 480 ms without a request and 520 ms with one pin the request to about half a second after
    // the tap.
    advance(480);
    EXPECT_EQ(count(E::ON_BTN_SETTINGS), 0);
    advance(40);
    EXPECT_EQ(count(E::ON_BTN_SETTINGS), 1);

    // The panel changed the figures: the table re-reads them at once, in place.
    auto state = std::make_shared<WizardDAO>();
    *state->st_08_timelapseDAO = *record.timelapseDAO;
    // Only the income differs from the scene's figures, so a changed row 0 proves that the new
    // state was read.
    state->st_08_timelapseDAO->income_start = 3210.5;
    WizardDataProvider::getInstance().setWizardDAO(state);
    const QPointF tableAt = scene->numberTable()->pos();
    // The checks that follow run before any clock step, so the table must be updated within this
    // call.
    scene->stageModalBlurOutComplete();
    EXPECT_EQ(amount(0), NumberTable::formatAmount(3210.5));
    EXPECT_EQ(scene->numberTable()->pos(), tableAt);
    // Together with the next step this brackets the 1 s delay: no start at 980 ms, start on offer
    // at 1020 ms.
    advance(980);
    EXPECT_FALSE(controls().startButton()->isVisible());
    advance(40);
    EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_START);
    EXPECT_TRUE(controls().startButton()->isVisible());
    EXPECT_EQ(count(E::FORCE_SHOW_GUI), 1);

    // A second visit before the travel keeps the start on offer.
    advance(600);
    visitSettings(*controls().settingsButton());
    EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_START);
    EXPECT_TRUE(controls().startButton()->isVisible());
}

TEST_F(TimelapseStage, TheCountUpMovesALittleFirstAndEndsOnThePensionStartFigures)
{
    enter();
    visitSettings(*controls().openOverlayButton());
    // Kept as shown text before the tap, to prove later that each row has really changed.
    const std::array<QString, 3> today = {amount(0), amount(1), amount(2)};
    sent.clear();
    tap(*controls().startButton());
    // No time has passed since the tap, so both events must come from the tap itself, the hiding
    // of the GUI first.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, E::FORCE_HIDE_GUI);
    EXPECT_EQ(sent[1].first, E::ON_START_TIME_TRAVEL);
    tap(*controls().startButton()); // hidden and heard no more
    EXPECT_EQ(count(E::ON_START_TIME_TRAVEL), 1);

    // Zoom-out, lift-off and into space take 1.95 s; then the orbit turns.
    advance(1950);
    ASSERT_TRUE(runUntil([&] { return scene->numberTable()->progress() > 0; }, 500));
    // Eight objects circle while the orbit turns; the count falling back to 0 is used below as the
    // sign that the count-up is over.
    EXPECT_EQ(scene->rotatedObjectCount(), 8);
    // The first frames have moved each amount a little from today's figures.
    advance(48);
    const TimelapseDAO& t = *record.timelapseDAO;
    const std::array<std::pair<double, double>, 3> rows = {
        {{t.income_start, t.income_end}, {t.cost_start, t.cost_end}, {t.balance_start, t.balance_end}}};
    // Progress runs in percent, and amounts follow it in a straight line: at 5 the income is 3000
    // + (1800 - 3000) / 100 * 5 = 2940.
    const double progress = scene->numberTable()->progress();
    EXPECT_GT(progress, 0);
    EXPECT_LT(progress, 10);
    for (int row = 0; row < 3; ++row) {
        EXPECT_NE(amount(row), today[row]) << row;
        const auto [start, end] = rows[row];
        EXPECT_EQ(amount(row), NumberTable::formatAmount(start + (end - start) / 100 * progress)) << row;
    }
    const int first = 22, last = scene->humanMc()->numFrames() - 1;
    // Read now because the clip's textures are released at the end of the count-up, after which
    // this lookup comes back empty.
    const QString lastFrameName = ResourceManager::getInstance().getTextures(QStringLiteral("selected_human_1")).last().name;
    // The figure ages over the frames from its start frame to the last, rounded down: at progress
    // 0 it shows 22, at 100 the last one.
    EXPECT_EQ(scene->humanMc()->currentFrame(), first + int(std::floor((last - first) / 100.0 * progress)));

    // At the end: the pension start's figures and year, the figure aged fully.
    ASSERT_TRUE(runUntil([&] { return scene->rotatedObjectCount() == 0; }, 15000));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(amount(row), NumberTable::formatAmount(rows[row].second)) << row;
    EXPECT_EQ(scene->numberTable()->digiclock().currentYear(), 2050);
    // It stays on that frame alone, holding none of the ageing clip's atlases.
    EXPECT_EQ(scene->humanMc()->numFrames(), 1);
    EXPECT_EQ(scene->humanMc()->currentFrameName(), lastFrameName);
    EXPECT_TRUE(ResourceManager::getInstance().getTextures(QStringLiteral("selected_human_1")).isEmpty());

    // The landscape lands exactly where the entrance put it.
    ASSERT_TRUE(runUntil([&] { return scene->futureHintPopup() != nullptr; }, 5000));
    // x1, y1 and scale1 hold each object's resting place. The tolerances allow for floating-point
    // error only, so any drift left by the flight fails here.
    for (const auto& p : scene->enviromentPositions()) {
        EXPECT_TRUE(p.displayObject->isVisible());
        EXPECT_NEAR(p.displayObject->x(), p.x1, 1e-6);
        EXPECT_NEAR(p.displayObject->y(), p.y1, 1e-6);
        EXPECT_NEAR(p.displayObject->scaleX(), p.scale1, 1e-9);
        EXPECT_NEAR(p.displayObject->scaleY(), p.scale1, 1e-9);
    }
    EXPECT_EQ(scene->earthContainer().numChildren(), 0);
    EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_FUTURE_HINT_POPUP);
    EXPECT_TRUE(scene->futureHintPopup()->closeButton()->isVisible());

    // A visit after the travel shows the end amounts and brings next back.
    tap(*scene->futureHintPopup()->closeButton());
    ASSERT_TRUE(runUntil([&] { return scene->viewState() == StageView_08_Timelapse::STATE_NEXT; }, 2000));
    advance(600);
    visitSettings(*controls().settingsButton());
    // Re-reading the figures after the travel must not take the table back to the start amounts or
    // the start year.
    EXPECT_EQ(amount(0), NumberTable::formatAmount(t.income_end));
    EXPECT_EQ(scene->numberTable()->digiclock().currentYear(), 2050);
    EXPECT_TRUE(controls().nextButton()->isVisible());
}

TEST_F(TimelapseStage, APensionStartInTheCurrentYearCompletesTheCountAtOnce)
{
    // The scene has its own copy of the figures, so new years need a new scene. This holds for the
    // short range test below as well.
    scene->dispose();
    advance(32);
    figures(2025, 2025);
    makeScene();
    enter();
    visitSettings(*controls().openOverlayButton());
    tap(*controls().startButton());
    const qint64 start = Clock::instance().now();
    // With no years to count, the chain must still reach the hint by itself; a count-up that never
    // reported its end would run into the limit.
    ASSERT_TRUE(runUntil([&] { return scene->futureHintPopup() != nullptr; }, 10000));
    // The chain without a count-up: 4.7 s, give or take a frame or two.
    EXPECT_NEAR(double(Clock::instance().now() - start), 4700, 40);
    EXPECT_EQ(amount(0), NumberTable::formatAmount(1800));
    // Compares with the clip's own length, so it also holds when the clip has been cut down to its
    // single last frame.
    EXPECT_EQ(scene->humanMc()->currentFrame(), scene->humanMc()->numFrames() - 1);
}

TEST_F(TimelapseStage, AShortRangeTurnsBackFromWhereTheOrbitsZoomStands)
{
    scene->dispose();
    advance(32);
    figures(2025, 2030);
    makeScene();
    enter();
    visitSettings(*controls().openOverlayButton());
    tap(*controls().startButton());
    const DisplayObject& orbit = scene->earthContainer();
    // Heard after the scene: the return has just taken over.
    double takenOver = -1;
    ListenerScope count;
    count.listen(*scene->numberTable(), NumberTableEvent::COMPLETE, [&](const Event&) { takenOver = orbit.scaleX(); });
    ASSERT_TRUE(runUntil([&] { return takenOver > 0; }, 4000));
    EXPECT_GT(takenOver, 1.05); // the zoom-in had not ended
    EXPECT_LT(takenOver, 5.0);
    advance(32);
    // The scale must grow on from the value caught at the handover. A return that began from a
    // fixed scale would jump.
    EXPECT_GT(orbit.scaleX(), takenOver);
    advance(1000);
    EXPECT_NEAR(orbit.scaleX(), 5.0, 1e-9);
    EXPECT_NEAR(orbit.x(), Scaler::getAbs_x(1940), 1e-6);
    EXPECT_NEAR(orbit.y(), Scaler::getAbs_y(820), 1e-6);
}

TEST_F(TimelapseStage, CancelOnTheSaveWarningLeavesAfterTheSlideTheFadeAndTheLift)
{
    // A small picture of known size; the scene must scale it to the stage width and centre it.
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    WizardDataProvider::getInstance().setEndBitmapData(picture);
    toSaveWarning();
    EXPECT_EQ(scene->viewState(), StageView_08_Timelapse::STATE_NEXT);
    tap(*scene->saveWarningPopup()->cancelButton());
    const qint64 cancelAt = Clock::instance().now();
    ASSERT_TRUE(waitFor(E::ON_FADE_OUT_COMPLETE, 6000));
    // Measured from the tap: 1000 ms of slide and 150 ms of pause until the fade starts, then 2500
    // ms more, so it is complete after 3650 ms.
    EXPECT_NEAR(double(timeOf(E::ON_FADE_OUT_START) - cancelAt), 1000 + 150, 25);
    EXPECT_NEAR(double(timeOf(E::ON_FADE_OUT_COMPLETE) - cancelAt), 1000 + 150 + 2500, 40);
    EXPECT_EQ(scene->pdfPopup(), nullptr);
    EXPECT_EQ(count(E::PDF_CREATION_CAN_BE_STARTED), 0);
    // Cancel skips the report entirely, so neither the PDF popup nor its request may appear on
    // this way out.
    EXPECT_EQ(scene->humanContainer().alpha(), 0);
    // Everything has been lifted off the end picture, which lies under it all.
    DisplayObject* end = scene->endPicture();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(scene->scrollableLayerContainer().getChildIndex(end), 0);
    EXPECT_NEAR(end->width(), Scaler::stageWidth(), 1);
    EXPECT_NEAR(end->x(), Scaler::centerX() - end->width() / 2, 1);
    EXPECT_FALSE(scene->earthContainer().isVisible());
    // Table, photos and landscape arrive together, one view height up.
    EXPECT_NEAR(scene->numberTable()->parentObject()->y(), -Scaler::VIEW_HEIGHT(), 1e-6);
    for (const auto& p : scene->enviromentPositions()) {
        // Only objects still visible are held to the lifted position.
        if (p.displayObject->isVisible()) {
            EXPECT_NEAR(p.displayObject->y(), p.y1 - Scaler::VIEW_HEIGHT(), 1e-6);
        }
    }
    EXPECT_FALSE(scene->stageIsInInteractionMode());
}

TEST_F(TimelapseStage, OkAsksForTheReportOneSecondIntoThePopupAndOffersCloseOnlyWhenItIsDone)
{
    answerOk();
    EXPECT_FALSE(scene->pdfPopup()->closeButton()->isVisible());
    ASSERT_TRUE(waitFor(E::PDF_CREATION_CAN_BE_STARTED, 2000));
    // okAt is the moment the popup appeared, so this is the popup's own delay without the alert's
    // slide.
    EXPECT_NEAR(double(timeOf(E::PDF_CREATION_CAN_BE_STARTED) - okAt), 1000, 25);
    advance(10000); // the report takes its time: the popup stays, closed to taps
    EXPECT_FALSE(scene->pdfPopup()->closeButton()->isVisible());
    EXPECT_EQ(count(E::ON_FADE_OUT_START), 0);
    const QString text = scene->pdfPopup()->text()->text();
    // Success leaves the text as it was; only the close button is added.
    scene->pdfCreationHasFinished(true);
    EXPECT_EQ(scene->pdfPopup()->text()->text(), text);
    closePdfPopup();
    EXPECT_EQ(count(E::ON_FADE_OUT_START), 1);
}

TEST_F(TimelapseStage, AFailedReportIsNotPresentedAsSaved)
{
    answerOk();
    ASSERT_TRUE(waitFor(E::PDF_CREATION_CAN_BE_STARTED, 2000));
    // Copied before the result arrives, because the failure text may change the panel's height and
    // with it the popup's y.
    const QPointF at = scene->pdfPopup()->pos();
    scene->pdfCreationHasFinished(false);
    PopupWindow& popup = *scene->pdfPopup();
    const QString failure = WizardText::timelapse()->value("popup2PdfFailed");
    EXPECT_FALSE(failure.isEmpty());
    // A value that still began with this prefix would be an unresolved reference and not a text
    // for the user.
    EXPECT_FALSE(failure.startsWith("@strings/"));
    EXPECT_EQ(popup.text()->text(), failure);
    EXPECT_EQ(popup.closeButton()->label(), QStringLiteral("Schliessen"));
    EXPECT_EQ(popup.x(), at.x());
    // The popup is centred again for its new height: a panel 400 high has its top 200 above the
    // centre, while x stays.
    EXPECT_NEAR(popup.y() + popup.panelHeight() / 2.0, Scaler::centerY(), 1);
    closePdfPopup();
}
