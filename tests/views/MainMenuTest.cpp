// The main menu on the app's context: built from the packaged menu file,
// rows tapped through its list, columns, choices and the menu's side.
#include "shell/NetworkOverride.h"
#include "shell/ShellHarness.h"
#include "views/RightAlignedBrand.h"
#include "shell/components/OpenDialogs.h"
#include "shell/components/PointerDriver.h"
#include "support/WindowPointer.h"

#include "content/AssetSyncEvent.h"
#include "content/VideoModel.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "shell/APIDataModel.h"
#include "shell/AlertWindow.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "views/components/ScrollableList.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"
#include "views/components/menu/MainMenuViewEvent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

// Reads the menu from the source assets whatever brand the shell runs on, so the right-aligned
// tests get the same rows as the others.
QJsonObject packagedMenu()
{
    QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/menu.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Boots a shell, gives it the packaged menu and drives it with a pointer on the stage. Time moves
// only where a test advances the Clock, so slides and delays can be checked to the millisecond.
// The rows are found by the text they show.
class MainMenu : public ::testing::Test
{
protected:
    explicit MainMenu(const QString& assetRoot = QStringLiteral(QUORB_SOURCE_ASSET_DIR),
                      QSizeF stageSize = QSizeF(1180, 820))
        : shell(stageSize, assetRoot)
    {
        // The order counts: the screens must exist before the event that makes the menu build its
        // rows, and the model must hold the menu by then. Recording starts last, so the counts
        // begin at zero after the boot.
        shell.startScreensAfterBoot();
        shell.get<APIDataModel>().setMenu(packagedMenu());
        shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
        for (const QString& type : {N::SWITCH_VIEW, N::SHOW_VIDEO_SYNC_DIALOG, N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG,
                                    N::MENU_ITEM_CLICKED, N::MENU_COL_CLICKED, SecurityEvent::LOGOUT_REQUEST})
            shell.record(type);
        pointer = std::make_unique<PointerDriver>(shell.stage());
    }
    // Runs while the shell is still alive, since the fixture's members are destroyed only after
    // TearDown().
    void TearDown() override { closeAllDialogs(); }

    MainMenuView& menu() const
    {
        // Looks only at the direct children of the root and takes the first menu it meets.
        for (int i = 0; i < shell.root().numChildren(); ++i)
            if (auto* found = dynamic_cast<MainMenuView*>(shell.root().getChildAt(i)))
                return *found;
        throw std::logic_error("no main menu");
    }
    MainMenuItem& row(const QString& text, const QString& column = MainMenuView::ROOT) const
    {
        for (MainMenuItem* item : menu().column(column))
            if (item->getText() == text)
                return *item;
        throw std::logic_error("no such row");
    }
    void open() const
    {
        // The menu is at rest only after the slide time; a tap placed earlier would aim at a row
        // that is still moving.
        shell.send(N(N::SHOW_MAIN_MENU));
        Clock::instance().advance(MainMenuView::slideMs());
    }
    // A press on the row and a release dy pixels lower.
    void tap(const MainMenuItem& item, qreal dy = 0) const
    {
        // Starts from the middle of the row. The move is sent even when dy is 0, so a plain tap
        // and a drag go through the same three steps.
        const QPointF at = item.mapToScene(QPointF(MainMenuItem::ITEM_WIDTH / 2, MainMenuItem::ITEM_HEIGHT / 2));
        pointer->press(at);
        pointer->move(at + QPointF(0, dy));
        pointer->release(at + QPointF(0, dy));
    }
    // The chosen view is switched only after the menu has slid out and a further delay has passed;
    // this steps over both.
    static void afterSlideOut() { Clock::instance().advance(MainMenuView::slideMs() + MainMenuView::SWITCH_VIEW_DELAY_IN_MS); }

    ShellHarness shell;
    std::unique_ptr<PointerDriver> pointer;
};

TEST_F(MainMenu, IsBuiltFromTheMenuFileWithASubColumnPerParentEntry)
{
    const auto& root = menu().column(MainMenuView::ROOT);
    ASSERT_EQ(root.size(), 10u);
    EXPECT_EQ(root.front()->getText(), "Start");
    EXPECT_EQ(root.front()->state(), MainMenuItem::ACTIVE_STATE);
    EXPECT_EQ(root.back()->getText(), "Ausloggen");
    const auto& wiki = menu().column("app://wiki");
    ASSERT_EQ(wiki.size(), 7u);
    EXPECT_TRUE(wiki.front()->backEntity);
    EXPECT_EQ(wiki.front()->getText(), "Rentenlexikon");
    EXPECT_FALSE(wiki[1]->isVisible()) << "a sub-column waits hidden";
    ASSERT_EQ(menu().column("app://videos").size(), 6u);
    EXPECT_EQ(menu().column("app://videos").front()->getText(), "Beratungsvideos");

    struct Case
    {
        const char* text;
        quint32 clickID;
        int videoLink;
        const char* page;
    };
    // A parent entry may have a target of its own: "Beratungsvideos" opens a column and still
    // carries the player and video 0, while "Rentenlexikon" has no target. A videoLink of -1 means
    // that the row names no video.
    for (const Case& c : {Case{"Start", N::TARGET_DASHBOARD, -1, ""},
                          Case{"Rentenlexikon", quint32(MainMenuItem::NO_TARGET), -1, ""},
                          Case{"Beratungsvideos", N::TARGET_PLAYER, 0, ""},
                          Case{"Meine Berechnungen", N::TARGET_OPEN_PDF, -1, ""},
                          Case{"Berechnungsgrundlagen", N::TARGET_LOCAL_WEBVIEW, -1, "grundlagen"},
                          Case{"Impressum / Kontakt", N::TARGET_LOCAL_WEBVIEW, -1, "impressum"},
                          Case{"Passwort ändern", N::TARGET_CHANGE_PASSWORD, -1, ""},
                          Case{"Ausloggen", N::TARGET_LOGOUT, -1, ""}}) {
        const MainMenuItem& item = row(c.text);
        // Both sides are cast to unsigned, so that NO_TARGET compares equal to the row's id in the
        // same way as the real targets.
        EXPECT_EQ(quint32(item.clickID), c.clickID) << c.text;
        EXPECT_EQ(item.videoLink, c.videoLink) << c.text;
        EXPECT_EQ(item.loalHTMLID(), c.page) << c.text;
    }
    EXPECT_TRUE(row("Rentenlexikon").colEntity);
    EXPECT_EQ(row("Altersrente", "app://videos").videoLink, 0);
    EXPECT_EQ(row("Versorgungsausgleich", "app://videos").videoLink, 4);
    EXPECT_TRUE(row("Altersrente", "app://wiki").wikiLink.startsWith("https://"));
    EXPECT_EQ(quint32(row("Altersrente", "app://wiki").clickID), N::TARGET_WEBVIEW_WIKI);
}

TEST_F(MainMenu, ReleaseWithinTenPixelsOfThePressSelectsTheRow)
{
    open();
    // The limit is tested from both sides and in both directions: 10 pixels down is too far, 9
    // pixels up still selects.
    tap(row("Meine Berechnungen"), 10);
    EXPECT_EQ(shell.count(N::MENU_ITEM_CLICKED), 0) << "10 pixels is a drag";
    EXPECT_EQ(row("Meine Berechnungen").state(), MainMenuItem::DEFAULT_STATE);
    // Lets the first gesture and whatever it set moving come to an end, so that the second press
    // starts on a list at rest.
    Clock::instance().advance(1000);
    tap(row("Meine Berechnungen"), -9);
    EXPECT_EQ(shell.count(N::MENU_ITEM_CLICKED), 1);
    afterSlideOut();
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_OPEN_PDF));
    // The active mark moves with the view shown: it leaves "Start" once the other view is current.
    EXPECT_EQ(row("Meine Berechnungen").state(), MainMenuItem::ACTIVE_STATE);
    EXPECT_EQ(row("Start").state(), MainMenuItem::DEFAULT_STATE);
}

TEST_F(MainMenu, ColumnsOpenAndGoBackOneLevel)
{
    open();
    tap(row("Beratungsvideos"));
    EXPECT_EQ(shell.count(N::MENU_COL_CLICKED), 1);
    EXPECT_EQ(shell.get<VideoModel>().nextId(), 0) << "opening the videos sets the next video to 0";
    // Two seconds are given for the change of columns, after which only the rows of the open
    // column are visible.
    Clock::instance().advance(2000);
    EXPECT_EQ(menu().currentColumn(), "app://videos");
    EXPECT_FALSE(row("Start").isVisible());
    EXPECT_TRUE(row("Invaliditätsrente", "app://videos").isVisible());
    EXPECT_EQ(row("Beratungsvideos", "app://videos").state(), MainMenuItem::ON_TAP_STATE);

    tap(row("Beratungsvideos", "app://videos"));
    Clock::instance().advance(2000);
    EXPECT_EQ(menu().currentColumn(), MainMenuView::ROOT);
    EXPECT_TRUE(row("Start").isVisible());
    EXPECT_EQ(row("Beratungsvideos", "app://videos").state(), MainMenuItem::ON_TAP_STATE)
        << "a back row keeps its tap style";
    // The root has no level above it, so going back from there must leave the column as it is.
    menu().backColumn();
    EXPECT_EQ(menu().currentColumn(), MainMenuView::ROOT) << "a second back does nothing";
}

TEST_F(MainMenu, ChoiceSwitchesAfterTheSlideAndMarksOnlyThePageShown)
{
    open();
    tap(row("Impressum / Kontakt"));
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    // Stops one millisecond short of slide plus delay, then adds it, so the switch is pinned to
    // the exact moment and not merely to some time after the slide.
    Clock::instance().advance(MainMenuView::slideMs() + MainMenuView::SWITCH_VIEW_DELAY_IN_MS - 1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    Clock::instance().advance(1);
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_LOCAL_WEBVIEW));
    EXPECT_EQ(shell.get<APIDataModel>().localHTMLFileID(), "impressum");
    // "Berechnungsgrundlagen" has the same target as "Impressum / Kontakt", so the target alone
    // cannot decide which row is marked; the page id has to match as well.
    for (const char* page : {"Berechnungsgrundlagen", "Nutzungshinweise", "Datenschutzerklärung"})
        EXPECT_EQ(row(page).state(), MainMenuItem::DEFAULT_STATE) << page;
    EXPECT_EQ(row("Impressum / Kontakt").state(), MainMenuItem::ACTIVE_STATE);
    EXPECT_DOUBLE_EQ(menu().x(), -menu().menuWidth());
}

TEST_F(MainMenu, LockedVideosAskForTheDownloadAndTheWizardForPatience)
{
    // With the videos locked the parent row is dimmed but still opens its column; the refusal
    // comes only when a video is chosen.
    shell.send(AssetSyncEvent(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED));
    EXPECT_TRUE(row("Beratungsvideos").dimmedBySync());
    open();
    tap(row("Beratungsvideos"));
    Clock::instance().advance(2000);
    tap(row("Invaliditätsrente", "app://videos"));
    afterSlideOut();
    EXPECT_EQ(shell.count(N::SHOW_VIDEO_SYNC_DIALOG), 1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    // The choice is kept although nothing plays: the model already names video 2 when the dialog
    // is asked for.
    EXPECT_EQ(shell.get<VideoModel>().nextId(), 2);

    // The videos are unlocked before the other assets are reported as failed, so the dimming that
    // remains can come only from the second lock.
    shell.send(AssetSyncEvent(AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS));
    shell.send(AssetSyncEvent(AssetSyncEvent::ASSETS_CHECK_FAILED));
    EXPECT_TRUE(row("Beratungsvideos").dimmedBySync()) << "the wizard is locked as well";
    // Sent straight to the shell instead of tapped. It has the same target as a video row, and the
    // referral is what leads to the dialog for waiting instead of the one for the download.
    N consultation(N::MENU_ITEM_CLICKED);
    consultation.setTo(N::TARGET_PLAYER);
    consultation.setReferral(N::REF_PERSONAL_CONSULTATION);
    shell.send(consultation);
    afterSlideOut();
    EXPECT_EQ(shell.count(N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG), 1);
    shell.send(AssetSyncEvent(AssetSyncEvent::ASSETS_CHECK_SUCCESS));
    EXPECT_FALSE(row("Beratungsvideos").dimmedBySync());
}

TEST_F(MainMenu, LogoutRowAsksForTheLogoutAndLeavesTheMenuOpen)
{
    open();
    tap(row("Ausloggen"));
    afterSlideOut();
    EXPECT_EQ(shell.count(SecurityEvent::LOGOUT_REQUEST), 1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    // After the full slide time the menu still stands at its open place; it leaves only when the
    // response to the logout arrives.
    EXPECT_DOUBLE_EQ(menu().x(), 0);
    shell.send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE));
    Clock::instance().advance(MainMenuView::slideMs());
    EXPECT_DOUBLE_EQ(menu().x(), -menu().menuWidth());
}

TEST_F(MainMenu, GlossaryPageOpensOnlineAndShowsTheDashboardAndAHintWithoutNetwork)
{
    // Offline first, from the screen the boot left; then online from the
    // dashboard that the offline choice showed.
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "online" : "offline");
        const NetworkOverride network(connected);
        // Cleared in each pass, or the path stored by the first would satisfy the check in the
        // second.
        shell.get<APIDataModel>().setCurrentWikiPath(QString());
        const qint32 before = shell.get<ViewController>().currentView();
        EXPECT_NE(before, qint32(N::TARGET_WEBVIEW_WIKI));
        open();
        tap(row("Rentenlexikon"));
        Clock::instance().advance(2000);
        tap(row("Altersrente", "app://wiki"));
        afterSlideOut();
        EXPECT_EQ(shell.get<ViewController>().currentView(),
                  qint32(connected ? N::TARGET_WEBVIEW_WIKI : N::TARGET_DASHBOARD));
        EXPECT_EQ(menu().currentColumn(), connected ? QString("app://wiki") : MainMenuView::ROOT);
        // The path is stored in both cases, even when the dashboard is shown in place of the page.
        EXPECT_EQ(shell.get<APIDataModel>().currentWikiPath(), row("Altersrente", "app://wiki").wikiLink);
        EXPECT_EQ(openDialogs<AlertWindow>().size(), connected ? 0 : 1) << "the hint on the missing network";
        closeAllDialogs();
    }
}

TEST_F(MainMenu, MenuWithoutItemsKeepsTheRowsItHas)
{
    // A value that is no list leaves the ten rows untouched, whereas a valid list replaces them,
    // even one with a single entry.
    shell.get<APIDataModel>().setMenu(QJsonObject{{"items", "not a list"}});
    shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
    EXPECT_EQ(menu().column(MainMenuView::ROOT).size(), 10u);
    shell.get<APIDataModel>().setMenu(QJsonObject{{"items", QJsonArray{QJsonObject{{"label", "<b>Start</b>"}}}}});
    shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
    ASSERT_EQ(menu().column(MainMenuView::ROOT).size(), 1u);
    EXPECT_EQ(menu().column(MainMenuView::ROOT).front()->getText(), "<b>Start</b>") << "labels are plain text";
    EXPECT_EQ(menu().column(MainMenuView::ROOT).front()->clickID, MainMenuItem::NO_TARGET);
}

// The wheel through the window: the packaged menu fits and stays where it
// is, "Start" whole; a menu three times as long moves a step per notch,
// stops once its last row shows and goes back no further than its top.
TEST_F(MainMenu, WheelMovesTheListInsideItsLimits)
{
    StageView window(&shell.stage());
    window.resize(1180, 820);
    window.show();
    WindowPointer mouse(window);
    QJsonObject longMenu = packagedMenu();
    QJsonArray items = longMenu.value("items").toArray();
    // Each loop reads the list still held by longMenu, which stays as it was until the insert
    // below. So each adds one more copy and the result is three times the menu, not four.
    for (const QJsonValue& item : longMenu.value("items").toArray())
        items.append(item);
    for (const QJsonValue& item : longMenu.value("items").toArray())
        items.append(item);
    longMenu.insert("items", items);
    const struct
    {
        QJsonObject menu;
        bool fits;
    } cases[] = {{packagedMenu(), true}, {longMenu, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fits ? "the packaged menu" : "a long menu");
        shell.get<APIDataModel>().setMenu(c.menu);
        shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
        open();
        ScrollableList& list = *menu().list();
        // The wheel is turned over the middle of the part of the list that the window really
        // shows; the list may reach beyond the viewport.
        const QRect shown = mouse.windowRect(list) & mouse.viewportRect();
        const QPoint over = shown.center();
        const QRect listWindow = window.mapFromScene(list.sceneBoundingRect()).boundingRect();
        EXPECT_TRUE(listWindow.contains(mouse.windowRect(*menu().column(MainMenuView::ROOT).front()->textField())));

        mouse.wheel(over, 1);
        EXPECT_DOUBLE_EQ(list.content()->y(), 0) << "not above the top";
        mouse.wheel(over, -1);
        if (c.fits) {
            EXPECT_DOUBLE_EQ(list.content()->y(), 0) << "a list that fits keeps still";
            EXPECT_TRUE(
                listWindow.contains(mouse.windowRect(*menu().column(MainMenuView::ROOT).front()->textField())))
                << "Start stays whole";
            continue;
        }
        EXPECT_DOUBLE_EQ(list.content()->y(), -ScrollableList::WHEEL_STEP);
        // More notches than the way needs, so the list is pushed against its end. The last row
        // must then lie inside the window, at most one step above its lower edge.
        for (int i = 0; i < 60; ++i)
            mouse.wheel(over, -1);
        const MainMenuItem& last = *menu().column(MainMenuView::ROOT).back();
        EXPECT_LE(mouse.windowRect(*last.textField()).bottom(), listWindow.bottom()) << "the last row shows";
        EXPECT_GE(mouse.windowRect(*last.textField()).bottom(), listWindow.bottom() - ScrollableList::WHEEL_STEP)
            << "and the wheel stopped there";
        for (int i = 0; i < 60; ++i)
            mouse.wheel(over, 1);
        EXPECT_DOUBLE_EQ(list.content()->y(), 0) << "back at the top";
    }
}

// A window lower than the menu: the wheel brings the last row into view.
class ShortWindowMenu : public MainMenu
{
protected:
    // The stage is 400 high instead of 820, so the packaged menu no longer fits.
    ShortWindowMenu() : MainMenu(QStringLiteral(QUORB_SOURCE_ASSET_DIR), QSizeF(1180, 400)) {}
    // Sends the event to the stage itself, without a window. One notch is a delta of 120 and a
    // negative one scrolls down, so wheel(-1) sends -120 and wheel(3) sends 360 in a single event.
    void wheel(int notches) const
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setScenePos(menu().list()->mapToScene(QPointF(10, 100)));
        event.setDelta(notches * 120);
        event.setOrientation(Qt::Vertical);
        QApplication::sendEvent(&shell.stage(), &event);
    }
};

TEST_F(ShortWindowMenu, WheelScrollsDownToTheLastRowAndNoFurther)
{
    open();
    ScrollableList& list = *menu().list();
    const MainMenuItem& last = row("Ausloggen");
    const qreal window = list.boundsHeight();
    // Makes sure that there is something to scroll; if the last row were in view from the start,
    // the checks below would prove nothing.
    ASSERT_GT(last.mapToItem(&list, QPointF(0, MainMenuItem::ITEM_HEIGHT)).y(), window) << "below the window at first";
    wheel(-1);
    EXPECT_DOUBLE_EQ(list.content()->y(), -ScrollableList::WHEEL_STEP);
    for (int i = 0; i < 40; ++i)
        wheel(-1);
    const qreal lowest = list.content()->y();
    EXPECT_LE(last.mapToItem(&list, QPointF(0, 0)).y() + last.height(), window + 1) << "the last row shows";
    wheel(-1);
    EXPECT_DOUBLE_EQ(list.content()->y(), lowest) << "not past the end";
    // One event of three notches has to move three steps, measured from the lowest place, so the
    // notch spent at the end must not have been saved up.
    wheel(3);
    EXPECT_DOUBLE_EQ(list.content()->y(), lowest + 3 * ScrollableList::WHEEL_STEP);
}

class RightAlignedMenu : public MainMenu
{
protected:
    // The base constructor needs the brand's path before any ordinary member of this class exists.
    // A static member is there by then, and the copied files are shared by the tests of this
    // fixture.
    RightAlignedMenu() : MainMenu(brand.root()) {}
    static inline RightAlignedBrand brand;
};

TEST_F(MainMenu, LeftMenuWaitsLeftOfTheStageAndSlidesToItsEdge)
{
    EXPECT_TRUE(menu().alignedLeft());
    EXPECT_DOUBLE_EQ(menu().x(), -menu().menuWidth());
    EXPECT_DOUBLE_EQ(MainMenuView::SLIDE_IN_SPEED_IN_MS, 0.3);
    open();
    EXPECT_DOUBLE_EQ(menu().x(), 0);
}

TEST_F(RightAlignedMenu, RightMenuWaitsRightOfTheStageAndSlidesToItsEdge)
{
    EXPECT_FALSE(menu().alignedLeft());
    // Hidden means starting exactly at the right edge of the 1180 wide stage. A menu 300 wide
    // would come to rest at 1180 - 300 = 880.
    EXPECT_DOUBLE_EQ(menu().x(), 1180);
    open();
    EXPECT_DOUBLE_EQ(menu().x(), 1180 - menu().menuWidth());
    shell.send(N(N::HIDE_MAIN_MENU));
    Clock::instance().advance(MainMenuView::slideMs());
    EXPECT_DOUBLE_EQ(menu().x(), 1180);
}

} // namespace
