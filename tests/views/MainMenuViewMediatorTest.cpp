/*
 * Checks what follows when an entry of the main menu is chosen: the wait for the slide, then a
 * view, a dialog or a logout request. The fixture boots a shell, loads the packaged menu and
 * records the events that matter. Each choice shows the menu and sends the trigger from the row
 * itself, so no pointer is involved. The tests then advance the Clock by hand and read the
 * recorded events and the models.
 */
#include "shell/ShellHarness.h"

#include "content/VideoModel.h"
#include "content/VideoPlayerViewController.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/ViewController.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"
#include "views/mediators/MainMenuViewMediator.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

class MainMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screens come first, then the menu in the model, then the event that has the rows
        // built from it; recording begins after that, so the boot leaves no trace in the counts.
        shell.startScreensAfterBoot();
        QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/menu.json"));
        file.open(QIODevice::ReadOnly);
        shell.get<APIDataModel>().setMenu(QJsonDocument::fromJson(file.readAll()).object());
        shell.send(ApplicationEvent(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, true));
        for (const QString& type : {N::SWITCH_VIEW, N::SHOW_ASSET_SYNC_DIALOG, N::SHOW_VIDEO_SYNC_DIALOG,
                                    N::MENU_ITEM_CLICKED, SecurityEvent::LOGOUT_REQUEST})
            shell.record(type);
    }
    MainMenuView& menu() const
    {
        for (int i = 0; i < shell.root().numChildren(); ++i)
            if (auto* found = dynamic_cast<MainMenuView*>(shell.root().getChildAt(i)))
                return *found;
        throw std::logic_error("no main menu");
    }
    MainMenuItem& row(const QString& uri) const
    {
        for (MainMenuItem* item : menu().items())
            if (item->uri() == uri)
                return *item;
        throw std::logic_error("no such row");
    }
    // Does not wait for the menu to slide in: the trigger is sent at once, and the tests wait only
    // for the way out.
    void choose(const QString& uri) const
    {
        shell.send(N(N::SHOW_MAIN_MENU));
        row(uri).dispatchEvent(N(N::MENU_ITEM_TRIGGER, false));
    }
    static void afterSlideOut() { Clock::instance().advance(MainMenuView::SLIDE_MS + MainMenuViewMediator::SWITCH_DELAY_MS); }

    ShellHarness shell{QSizeF(1180, 820)};
};

TEST_F(MainMenu, IsBuiltFromTheMenuOnceTheUserIsSetUp)
{
    // The sum of ten root entries, six glossary pages and five videos.
    EXPECT_EQ(menu().items().size(), 21u);
    EXPECT_EQ(row("app://html/impressum").target(), N::TARGET_LOCAL_WEBVIEW);
    EXPECT_EQ(row("app://videos/3").videoId(), 3);
    EXPECT_EQ(row("app://wiki").target(), MainMenuItem::NO_TARGET);
}

TEST_F(MainMenu, ChosenEntrySwitchesOnlyAfterTheMenuHasSlidOut)
{
    choose("app://html/impressum");
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    // One millisecond before the end nothing may have switched; the next one brings exactly one
    // switch.
    Clock::instance().advance(MainMenuView::SLIDE_MS + MainMenuViewMediator::SWITCH_DELAY_MS - 1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    Clock::instance().advance(1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 1);
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_LOCAL_WEBVIEW));
    EXPECT_EQ(shell.get<APIDataModel>().localHTMLFileID(), "impressum");
    EXPECT_FALSE(menu().isOpen());
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(MainMenu, LockedVideosAskForTheDownloadInsteadOfPlaying)
{
    choose("app://videos/2");
    afterSlideOut();
    EXPECT_EQ(shell.count(N::SHOW_VIDEO_SYNC_DIALOG), 1);
    EXPECT_EQ(shell.count(N::SWITCH_VIEW), 0);
    EXPECT_EQ(shell.get<VideoModel>().nextId(), 2);
    // The choice is announced before the dialog is asked for, so it is the first event recorded.
    const auto* clicked = shell.heard.front()->as<NavigationEvent>();
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->referral(), N::REF_PLAYER);
}

TEST_F(MainMenu, LogoutEntryAsksForTheLogoutAndNavigatesNowhere)
{
    choose("app://logout");
    afterSlideOut();
    // Comparing the whole list also shows that none of the other recorded types was sent, not even
    // MENU_ITEM_CLICKED.
    EXPECT_EQ(shell.heardTypes(), QStringList{SecurityEvent::LOGOUT_REQUEST});
}

TEST_F(MainMenu, WebEntryOpensItsPageInTheWebView)
{
    // Taken from the menu and not written out, so the test holds when the page's address changes.
    const QString page = menu().items()[2]->uri(); // the glossary column's first page
    ASSERT_TRUE(page.startsWith("https://"));
    choose(page);
    afterSlideOut();
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_WEBVIEW_WIKI));
    EXPECT_EQ(shell.get<APIDataModel>().currentWikiPath(), page);
}

} // namespace
