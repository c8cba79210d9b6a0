// The dashboard and its mediator on the app's context, in a window of the
// build's own size and layout (a phone's in portrait, a tablet's in
// landscape), clicked through the window: the package tiles driven by the
// sync notices, the tiles' navigation, the blurred overlay under the menu and
// the panels, and the carousel across builds and around the menu.
#include "shell/NetworkOverride.h"
#include "shell/ShellHarness.h"
#include "shell/components/OpenDialogs.h"
#include "support/WindowPointer.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/VideosResourcesDataModel.h"
#include "platform/StageView.h"
#include "shell/APIDataModel.h"
#include "platform/TextField.h"
#include "shell/AlertWindow.h"
#include "shell/DashboardModel.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/QuorbApplication.h"
#include "shell/SecurityEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/DashboardView.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/HeaderView.h"
#include "views/components/dashboard/LargeDashboardItem.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/dashboard/SmallDashboardItem.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;
using A = AssetSyncEvent;

// A package's remote list as the backend sends it, taken into the model.
void receiveList(ResourcesDataModel& model, int files, qint64 bytes)
{
    // The ids run from "0" to files - 1, so a test can mark some of them as loaded by number.
    QJsonArray assets;
    for (int i = 0; i < files; ++i)
        assets.append(QJsonObject{{"id", QString::number(i)}, {"filename", QString("f%1").arg(i)}});
    // More than twice the package's size, for example 2001 for 1000 bytes.
    model.setSpaceAvailable(bytes * 2 + 1);
    model.storeAssetJSON(
        QJsonDocument(QJsonObject{{"version", "2"}, {"size", bytes}, {"assets", assets}}).toJson(QJsonDocument::Compact));
}

// The unit of the value depends on the notice: for videos it is measured against the package's
// size in units of 1048576 bytes, not given as a percentage.
A progress(const QString& type, unsigned value)
{
    A notice(type);
    notice.setProgress(value);
    return notice;
}

// Each test gets a fresh shell whose screens have started but which has not logged in; login()
// brings it to the dashboard. Fades, slides and delayed actions move on only when a test advances
// the clock, so each expectation about them needs an advance before it.
class Dashboard : public ::testing::Test
{
protected:
    Dashboard()
    {
        // A carousel takes over this flag when it is built, so it has to be set before the switch
        // to the dashboard.
        shell.get<DashboardModel>().automaticSlideScrollingEnabled = true;
        window.resize(QuorbApplication::defaultStageSize().toSize());
        // The pointer refuses to press on a window that is not shown.
        window.show();
        shell.startScreensAfterBoot(DeviceUtil::isSmartphone());
        QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/menu.json"));
        file.open(QIODevice::ReadOnly);
        shell.get<APIDataModel>().setMenu(QJsonDocument::fromJson(file.readAll()).object());
        // Only recorded types appear in shell.heard, which is why tests can compare the whole
        // list. A test that waits for another type has to record it itself, as the one for the
        // logout does.
        for (const QString& type : {N::SWITCH_VIEW, N::SHOW_ASSET_SYNC_DIALOG, N::SHOW_VIDEO_SYNC_DIALOG,
                                    N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG, VideoClipEvent::PLAY, N::HIDE_MAIN_MENU,
                                    N::DASHBOARD_BLUROVERLAY_CLICKED})
            shell.record(type);
    }
    // Dialogs left open would otherwise be found by the next test.
    void TearDown() override { closeAllDialogs(); }

    // The login as it reaches the dashboard: the switch, the access checks,
    // then the end of the set-up.
    void login(bool wizardReady, bool videosReady)
    {
        shell.send(N::switchTo(N::TARGET_DASHBOARD));
        shell.send(A(wizardReady ? A::ASSETS_CHECK_SUCCESS : A::ASSETS_CHECK_FAILED));
        shell.send(A(videosReady ? A::VIDEO_SYNC_CHECK_SUCCESS : A::VIDEO_SYNC_CHECK_FAILED));
        shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
        // Enough time for the tiles to fade in; the tests expect an alpha of 1.0 right after the
        // login.
        Clock::instance().advance(2000);
        // Drops what the login itself raised, so that the tests count only the events of their own
        // actions.
        shell.heard.clear();
    }
    // A switch builds the dashboard's content anew. Tiles and carousels got through this belong to
    // one build and must be fetched again after the next switch.
    DashboardView& view() const
    {
        return *dynamic_cast<DashboardView*>(shell.get<ViewController>().viewOf(N::TARGET_DASHBOARD));
    }
    // Gives the first object of the type among the stage's items. Items that are no graphics
    // objects turn into null and are passed over, and a missing object ends the test with an
    // exception instead of a null reference.
    template <class T> T& only() const
    {
        for (QGraphicsItem* item : shell.stage().items())
            if (auto* found = dynamic_cast<T*>(item->toGraphicsObject()))
                return *found;
        throw std::logic_error("not on the stage");
    }
    // A point given in an object's own coordinates, in the window.
    QPoint at(const DisplayObject& object, QPointF local) const { return window.mapFromScene(object.mapToScene(local)); }
    // A tile acts only after a delay that follows the release, so the clock has to move before the
    // events can be checked. A failed assertion here leaves just this helper, and the calling test
    // runs on.
    void tapTile(DashboardView::Tile tile)
    {
        ASSERT_TRUE(pointer.tap(*view().tile(tile)));
        Clock::instance().advance(DashboardView::TILE_ACTION_DELAY_MS);
    }
    // The header's burger opens the menu, its cross closes it again.
    void tapHeaderButton()
    {
        ASSERT_TRUE(pointer.tap(*only<HeaderView>().button()));
        // A little past the end of the slide, so that the menu stands still at its new place
        // before the next tap.
        Clock::instance().advance(MainMenuView::slideMs() + 16);
    }
    // A quick flick of 160 pixels to the left across the carousel.
    void flickCarousel()
    {
        // Cut to the drawing area, because a press outside it is a test failure. The drag starts
        // an eighth of the width from the right edge, which leaves room to the left: at a width of
        // 800 that is 100 pixels in.
        const QRect shown = pointer.windowRect(*view().carousel()) & pointer.viewportRect();
        const QPoint from(shown.right() - shown.width() / 8, shown.center().y());
        // Four steps of 40 pixels, 16 ms each: 160 pixels in 64 ms. The second that follows lets
        // the carousel come to rest on its new picture.
        pointer.drag(from, from - QPoint(160, 0), 4, 16);
        Clock::instance().advance(1000);
    }
    // Searches from the newest event backwards and skips those of other classes, such as a clip's.
    // Requests for a dialog are navigation events too, so the result need not be a switch; it is
    // null when there is none.
    const NavigationEvent* lastNavigation() const
    {
        for (auto it = shell.heard.rbegin(); it != shell.heard.rend(); ++it)
            if (const auto* event = (*it)->as<NavigationEvent>())
                return event;
        return nullptr;
    }

    // The order matters: the window shows the shell's stage and the pointer works on the window,
    // so each is built after the one it uses and destroyed before it.
    ShellHarness shell{QuorbApplication::defaultStageSize()};
    StageView window{&shell.stage()};
    WindowPointer pointer{window};
};

TEST_F(Dashboard, PartlyDownloadedAssetsShowTheirShareAfterTheLogin)
{
    auto& assets = shell.get<AssetsResourcesDataModel>();
    receiveList(assets, 250, 1000);
    QStringList downloaded;
    for (int i = 0; i < 31; ++i)
        downloaded << QString::number(i);
    // 31 of 250 files are 12.4%, and the dark part covers the remaining 87.6% of the tile. No
    // progress notice has come, so the tile offers to start and not to pause.
    assets.setAlreadyLoadedIDs(downloaded);
    login(false, false);
    SmallDashboardItem* wizard = view().smallTile(DashboardView::Wizard);
    EXPECT_TRUE(wizard->title().endsWith(" (12.4%)")) << qPrintable(wizard->title());
    EXPECT_NEAR(wizard->darkHeight(), wizard->tileHeight() * 0.876, 1e-9);
    EXPECT_TRUE(wizard->showsStartIcon());
    EXPECT_DOUBLE_EQ(wizard->alpha(), 1.0) << "faded in";
}

TEST_F(Dashboard, SyncNoticesDriveTheTilesAndOutliveABuild)
{
    receiveList(shell.get<AssetsResourcesDataModel>(), 100, 1000);
    // 700 units of 1048576 bytes and 5 bytes more. The notice of 140 below therefore stands for
    // just under 20%, which the tile shows as a whole number.
    receiveList(shell.get<VideosResourcesDataModel>(), 5, 700 * 1048576LL + 5);
    login(false, false);
    shell.send(progress(A::ASSET_PROGRESS_CHANGED, 40));
    // The later notice replaces the earlier one, so 45 is what the next build has to remember.
    shell.send(progress(A::ASSET_PROGRESS_CHANGED, 45));
    EXPECT_TRUE(view().smallTile(DashboardView::Wizard)->showsPauseIcon());
    shell.send(progress(A::VIDEO_PROGRESS_CHANGED, 70));
    shell.send(progress(A::VIDEO_PROGRESS_CHANGED, 140));
    EXPECT_EQ(view().largeTile()->percentage(), "(20%)");
    EXPECT_TRUE(view().largeTile()->showsStopIcon());

    // A new build shows what was remembered, without the running icons.
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    Clock::instance().advance(1000);
    EXPECT_TRUE(view().smallTile(DashboardView::Wizard)->title().endsWith(" (45%)"));
    EXPECT_TRUE(view().smallTile(DashboardView::Wizard)->showsStartIcon());
    EXPECT_TRUE(view().largeTile()->showsDownloadIcon());
    // With 20% loaded, 80% of the tile stays dark.
    EXPECT_NEAR(view().largeTile()->darkHeight(), view().largeTile()->tileHeight() * 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(view().largeTile()->alpha(), 1.0) << "no second fade-in";

    // A stopped video sync forgets the share, and the whole tile is dark again. A passed check, as
    // for the wizard below, takes the dark part away and brings back the tile's own icon.
    shell.send(A(A::VIDEO_ASSET_SYNC_STOPPED));
    EXPECT_DOUBLE_EQ(view().largeTile()->darkHeight(), view().largeTile()->tileHeight());
    shell.send(A(A::ASSETS_CHECK_SUCCESS));
    EXPECT_TRUE(view().smallTile(DashboardView::Wizard)->showsIcon());
    EXPECT_FALSE(view().smallTile(DashboardView::Wizard)->darkShown());
}

TEST_F(Dashboard, ConsultationTileAsksForWhatIsMissing)
{
    // The tile needs both packages. This goes through videos missing, then assets missing, then
    // both present, and each case leads to a different event.
    login(true, false);
    tapTile(DashboardView::Consultation);
    EXPECT_EQ(shell.heardTypes(), QStringList{N::SHOW_VIDEO_SYNC_DIALOG});

    shell.heard.clear();
    shell.send(A(A::VIDEO_SYNC_CHECK_SUCCESS));
    shell.send(A(A::ASSETS_CHECK_FAILED));
    tapTile(DashboardView::Consultation);
    EXPECT_EQ(shell.heardTypes(), QStringList{N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG});

    shell.heard.clear();
    shell.send(A(A::ASSETS_CHECK_SUCCESS));
    tapTile(DashboardView::Consultation);
    // The order is part of the check: the clip is announced before the switch to the player.
    ASSERT_EQ(shell.heardTypes(), (QStringList{VideoClipEvent::PLAY, N::SWITCH_VIEW}));
    EXPECT_EQ(shell.heard.front()->as<VideoClipEvent>()->id(), 0);
    EXPECT_EQ(lastNavigation()->to(), N::TARGET_PLAYER);
    EXPECT_EQ(lastNavigation()->referral(), N::REF_PERSONAL_CONSULTATION);
}

TEST_F(Dashboard, WizardTileOpensTheWizardOrItsDownload)
{
    login(false, true);
    tapTile(DashboardView::Wizard);
    ASSERT_EQ(shell.heardTypes(), QStringList{N::SHOW_ASSET_SYNC_DIALOG});
    // The dialog's event carries the same referral as the later switch to the wizard.
    EXPECT_EQ(lastNavigation()->referral(), N::REF_WIZARD);
    shell.heard.clear();
    shell.send(A(A::ASSETS_CHECK_SUCCESS));
    tapTile(DashboardView::Wizard);
    EXPECT_EQ(lastNavigation()->to(), N::TARGET_WIZARD);
    EXPECT_EQ(lastNavigation()->referral(), N::REF_WIZARD);
}

TEST_F(Dashboard, ReleaseOverAnotherTileActsForThatTile)
{
    login(true, true);
    DashboardItem* calculator = view().tile(DashboardView::Calculator);
    DashboardItem* information = view().tile(DashboardView::PensionInformation);
    pointer.press(at(*calculator, QPointF(10, 10)));
    // Holding the button for a while makes the pressed tile show the tap, although it is not the
    // one that acts in the end.
    Clock::instance().advance(300);
    EXPECT_TRUE(calculator->tapShown());
    pointer.release(at(*information, QPointF(10, 10)));
    Clock::instance().advance(DashboardView::TILE_ACTION_DELAY_MS);
    // Exactly one switch: the tile under the release acts, and the one under the press stays
    // silent.
    ASSERT_EQ(shell.count(N::SWITCH_VIEW), 1);
    EXPECT_EQ(lastNavigation()->to(), N::TARGET_CONVERSION_CALCULATOR_OVERLAY);
}

TEST_F(Dashboard, ReleaseBesideTheTilesRaisesNothing)
{
    login(true, true);
    DashboardItem* calculator = view().tile(DashboardView::Calculator);
    pointer.press(at(*calculator, QPointF(10, 10)));
    // The carousel lies beside the tiles, so the release finds no tile to act for.
    pointer.release(at(*view().carousel(), QPointF(10, 10)));
    Clock::instance().advance(1000);
    EXPECT_FALSE(calculator->tapShown());
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
}

TEST_F(Dashboard, PanelTileDimsTheScreenAndTheMenuRebuildsItAtTheSavedPicture)
{
    login(true, true);
    ScrollableStage* carousel = view().carousel();
    // The carousel advances every 8 seconds; the extra second lets the slide to picture 1 finish.
    Clock::instance().advance(8000 + 1000);
    ASSERT_EQ(carousel->currentID(), 1) << "the automatic advance runs";
    tapTile(DashboardView::Calculator);
    EXPECT_EQ(lastNavigation()->to(), N::TARGET_CALCULATOR_OVERLAY);
    EXPECT_TRUE(view().snapshotLocked());
    Clock::instance().advance(1000);
    EXPECT_TRUE(view().overlayShown());
    // Time for three advances at 8 seconds each, had the carousel not been stopped.
    Clock::instance().advance(30000);
    EXPECT_EQ(carousel->currentID(), 1) << "the advance holds still under the panel";

    // Closing the panel makes the menu choose Start again, which builds the dashboard anew. The
    // wait covers the slide, the delay before the switch and some time for the new build.
    shell.send(N(N::OFFCANVAS_CLOSED));
    Clock::instance().advance(MainMenuView::slideMs() + MainMenuView::SWITCH_VIEW_DELAY_IN_MS + 300);
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD));
    EXPECT_EQ(lastNavigation()->to(), N::TARGET_DASHBOARD) << "the menu chose Start again";
    EXPECT_TRUE(view().carousel()->automaticScrollingEnabled()) << "built again, advancing again";
    // This is the new build's carousel, not the one held above: it begins at the remembered
    // picture 1, not at 0.
    EXPECT_EQ(view().carousel()->currentID(), 1);
    EXPECT_FALSE(view().overlayShown());
}

// On a tablet the dimmed screen stays in sight beside the menu and a tap on
// it closes the menu; on a phone the menu covers the whole window, so the
// header's cross is the way back.
TEST_F(Dashboard, OverlayUnderTheMenuSlidesAsideAndATapOnItClosesTheMenu)
{
    login(true, true);
    tapHeaderButton();
    const qreal menuWidth = view().x();
    EXPECT_GT(menuWidth, 0) << "the dimmed screen slides aside with the menu";
    EXPECT_TRUE(view().overlayShown());
    // Opening the menu has raised events of its own; only those of the closing are compared below.
    shell.heard.clear();
    if (DeviceUtil::isSmartphone()) {
        tapHeaderButton();
        EXPECT_EQ(shell.heardTypes(), QStringList{N::HIDE_MAIN_MENU});
    } else {
        ASSERT_TRUE(pointer.tap(*view().overlay()));
        // The tap on the overlay is reported in addition to the closing, and after it.
        EXPECT_EQ(shell.heardTypes(), (QStringList{N::HIDE_MAIN_MENU, N::DASHBOARD_BLUROVERLAY_CLICKED}));
    }
    // On a tablet the clock has not moved since the tap, so the overlay must not wait for the
    // menu's slide.
    EXPECT_FALSE(view().overlayShown()) << "hidden at once";
    Clock::instance().advance(MainMenuView::slideMs() + MainMenuView::SWITCH_VIEW_DELAY_IN_MS + 300);
    EXPECT_DOUBLE_EQ(view().x(), 0);
    if (!DeviceUtil::isSmartphone()) {
        EXPECT_EQ(lastNavigation()->to(), N::TARGET_DASHBOARD) << "the menu chose Start again";
    }
}

// Opened and closed with the header's button, the menu leaves a carousel
// that a swipe moves at once, on either layout, whether it advances by
// itself or not.
TEST_F(Dashboard, TheCarouselAnswersASwipeAfterTheMenuClosed)
{
    for (bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "advancing by itself" : "moved by hand only");
        shell.get<DashboardModel>().automaticSlideScrollingEnabled = automatic;
        // Leaving for the login first makes login() build a new carousel, which picks up the flag
        // set above.
        shell.send(N::switchTo(N::TARGET_LOGIN));
        login(true, true);
        ScrollableStage& carousel = *view().carousel();
        ASSERT_EQ(carousel.automaticScrollingEnabled(), automatic);
        const int before = carousel.currentID();
        tapHeaderButton();
        ASSERT_TRUE(only<HeaderView>().menuOpen());
        tapHeaderButton();
        ASSERT_FALSE(only<HeaderView>().menuOpen());
        flickCarousel();
        // The remainder lets the expectation hold when the swipe goes from the last picture to the
        // first.
        EXPECT_EQ(carousel.currentID(), (before + 1) % ScrollableStage::MAX_ITEMS) << "moved by the swipe";
        flickCarousel();
        EXPECT_EQ(carousel.currentID(), (before + 2) % ScrollableStage::MAX_ITEMS) << "and by the next";
    }
}

// The menu built without a menu file, as after a set-up whose menu step
// failed: Start, the password change and the logout, each reachable.
TEST_F(Dashboard, AMenuWithoutItsFileStillLeadsHomeToThePasswordAndOut)
{
    shell.get<APIDataModel>().setMenu(QJsonObject());
    shell.record(SecurityEvent::LOGOUT_REQUEST);
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    // Sent in place of the notice of a complete set-up; the tiles have to fade in after this one
    // too.
    shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE, true));
    Clock::instance().advance(2000);
    EXPECT_DOUBLE_EQ(view().largeTile()->alpha(), 1.0) << "faded in";
    const auto& root = only<MainMenuView>().column(MainMenuView::ROOT);
    QStringList labels;
    for (const MainMenuItem* row : root)
        labels << row->getText();
    EXPECT_EQ(labels, (QStringList{"Start", "Passwort ändern", "Ausloggen"}));
    const struct
    {
        int row;
        QString heard;
        quint32 to;
    } choices[] = {{1, N::SWITCH_VIEW, N::TARGET_CHANGE_PASSWORD}, {2, SecurityEvent::LOGOUT_REQUEST, 0}};
    for (const auto& c : choices) {
        SCOPED_TRACE(labels[c.row].toStdString());
        // The choice before may have left the dashboard, so every round starts there again. The
        // menu's rows are kept across these switches.
        shell.send(N::switchTo(N::TARGET_DASHBOARD));
        Clock::instance().advance(1000);
        shell.heard.clear();
        tapHeaderButton();
        ASSERT_TRUE(pointer.tap(*root[size_t(c.row)]->clickArea()));
        // A choice takes effect only after the menu has slid away and the delay before the switch
        // has passed.
        Clock::instance().advance(MainMenuView::slideMs() + MainMenuView::SWITCH_VIEW_DELAY_IN_MS + 100);
        ASSERT_TRUE(shell.heardTypes().contains(c.heard)) << shell.heardTypes().join(", ").toStdString();
        if (c.heard == N::SWITCH_VIEW) {
            EXPECT_EQ(lastNavigation()->to(), c.to);
        }
    }
}

TEST_F(Dashboard, RepeatedVisitsLeaveNoCarouselRunning)
{
    login(true, true);
    std::vector<ScrollableStage*> earlier;
    for (int visit = 0; visit < 5; ++visit) {
        earlier.push_back(view().carousel());
        shell.send(N::switchTo(N::TARGET_LOGIN));
        shell.send(N::switchTo(N::TARGET_DASHBOARD));
    }
    // The clock stood still during the visits. One interval now has to move the picture by exactly
    // one, from 0 to 1; a carousel left running from an earlier visit must not add to that.
    Clock::instance().advance(8000 + 1000);
    EXPECT_EQ(view().carousel()->currentID(), 1);
    EXPECT_EQ(view().carousel()->isOnStage(), true);
    EXPECT_EQ(view().numChildren(), 5) << "one build's content, nothing kept from earlier builds";
}

TEST_F(Dashboard, GlossaryTileOpensTheStartPageOnlineAndOnlyHintsOffline)
{
    const QString start = QStringLiteral("https://glossary.example/start.html");
    const QString earlier = QStringLiteral("https://glossary.example/altersrente.html");
    shell.get<APIDataModel>().setPaths(QJsonObject{{"base", start}});
    login(true, true);
    // Offline first: the dashboard must still be there for the second tap.
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        const NetworkOverride network(online);
        // A page other than the start page, so that it shows whether the tap set the path: online
        // it becomes the start page, offline it stays.
        shell.get<APIDataModel>().setCurrentWikiPath(earlier);
        shell.heard.clear();
        tapTile(DashboardView::Glossary);
        // The list was cleared just before the tap, so null means that the tap led to no
        // navigation event at all.
        const NavigationEvent* switched = lastNavigation();
        const QList<AlertWindow*> alerts = openDialogs<AlertWindow>();
        if (online) {
            ASSERT_NE(switched, nullptr);
            EXPECT_EQ(switched->type(), N::SWITCH_VIEW);
            EXPECT_EQ(switched->to(), N::TARGET_WEBVIEW_WIKI);
            EXPECT_EQ(shell.get<APIDataModel>().currentWikiPath(), start);
            EXPECT_TRUE(alerts.isEmpty());
        } else {
            EXPECT_EQ(switched, nullptr) << "the switch is dropped";
            EXPECT_EQ(shell.get<APIDataModel>().currentWikiPath(), earlier);
            EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD));
            ASSERT_EQ(alerts.size(), 1);
            const WhiteLabelContext& texts = WhiteLabelContext::instance();
            EXPECT_EQ(alerts.front()->titleField()->text(), texts.getString("@strings/dialogHintTitle"));
            EXPECT_EQ(alerts.front()->messageField()->text(), texts.getString("@strings/networkDialogHintText"));
        }
        // The online round expects no alert, so the hint of the offline round has to be gone
        // before it.
        closeAllDialogs();
    }
}

} // namespace
