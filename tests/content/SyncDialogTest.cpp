/*
 * Drives the start, pause and hint dialogs of both packages by sending navigation events through
 * the shell and clicking the buttons of the windows that open. A test sets the network reading
 * first, asks for a dialog, then reads the open windows and the events recorded in shell.heard.
 * Time moves by hand through the Clock, both to get past the click debounce and to let a started
 * run end. The last test uses a real server process instead and compares the files left on disk.
 */
#include "content/ContentServerProcess.h"
#include "content/PackageFolder.h"
#include "content/SyncHarness.h"

#include "content/ShowWaitForAssetSyncDialog.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/AlertWindow.h"
#include "shell/ConfirmWindow.h"
#include "shell/DialogUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/components/OpenDialogs.h"
#include "shell/components/UIStateButton.h"

namespace {

using Reading = NetworkManager::Reading;

// The dialogs of a start or pause, pressed as a user would. No server: a
// start's sequence fails at once, which these tests do not look at.
class SyncDialogs : public SyncHarness
{
protected:
    // The base class has already built the shell by now, so its stage exists and the dialogs can
    // open on it.
    SyncDialogs() { DialogUtil::init(&shell.context().stage()); }
    ~SyncDialogs() override
    {
        // Order matters: dialogs a test left open are closed while DialogUtil still has the stage.
        // The pointer is cleared next, because the base class destroys the shell right after this
        // body.
        closeAllDialogs();
        DialogUtil::init(nullptr);
    }
    void network(Reading reading) { NetworkManager::getInstance().overrideReading(reading); }
    void ask(const QString& type) { shell.send(NavigationEvent(type)); }
    QList<ConfirmWindow*> confirms() { return openDialogs<ConfirmWindow>(); }
    QList<AlertWindow*> hints() { return openDialogs<AlertWindow>(); }
    static void click(DisplayObject& button) { button.dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {})); }
    // Presses OK in the one open confirmation; answers its message.
    QString confirmOk()
    {
        QList<ConfirmWindow*> open = confirms();
        // Any count other than one gives a marker such as "<0 confirmations>", so the caller's
        // comparison fails with the count in its message.
        if (open.size() != 1)
            return QStringLiteral("<%1 confirmations>").arg(open.size());
        // Read before the click, because the window is closed afterwards.
        const QString message = open[0]->messageField()->text();
        click(*open[0]->okButton()); // closes it; the next question may open
        return message;
    }
};

TEST_F(SyncDialogs, StartAsksOnceOverWifiAndTwiceOverMobileData)
{
    const struct
    {
        Reading reading;
        QStringList questions;
    } cases[] = {
        {{true, false}, {text("@strings/syncDialogStartDownload")}},
        {{false, true}, {text("@strings/syncDialogStartDownload"), text("@strings/networkDialogHint3GText")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading.wifi ? "wifi" : "mobile");
        network(c.reading);
        // Without this the second row would also count the START_ASSET_SYNC of the first and find
        // 2.
        shell.heard.clear();
        // Both rows ask for the same package, so the second request would fall into the debounce
        // period of the first.
        Clock::instance().advance(ShowSyncDialogCommand::CLICK_DEBOUNCE_MS);
        ask(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
        QStringList asked;
        // OK in one question may open the next, so the open windows are looked up again on each
        // pass. Over mobile data the first pass answers the download question, the second the
        // mobile data hint, and the third check finds none.
        while (!confirms().isEmpty())
            asked << confirmOk();
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 1);
        Clock::instance().advance(0); // the run without a server ends
        // Also a precondition for the next row: a package that is still active would be offered
        // the pause, not the start.
        EXPECT_FALSE(assets().isActive());
    }
}

TEST_F(SyncDialogs, CancelInEitherQuestionStartsNothing)
{
    // Mobile data brings two questions, so there are two places to cancel: the first request stops
    // at the download question, the second at the mobile data hint.
    network({false, true});
    ask(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    ASSERT_EQ(confirms().size(), 1);
    EXPECT_EQ(confirms()[0]->messageField()->text(), text("@strings/syncDialogVideoStartDownload"));
    click(*confirms()[0]->cancelButton());
    closeAllDialogs();

    Clock::instance().advance(ShowSyncDialogCommand::CLICK_DEBOUNCE_MS);
    ask(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    confirmOk();
    ASSERT_EQ(confirms().size(), 1);
    click(*confirms()[0]->cancelButton());
    // The record is not cleared between the two requests, so this covers both cancellations.
    EXPECT_EQ(shell.count(AssetSyncEvent::START_VIDEO_ASSET_SYNC), 0);
    EXPECT_FALSE(videos().isActive());
}

TEST_F(SyncDialogs, WithoutNetworkTheHintShowsAndRequestsAreDebouncedPerPackage)
{
    network({false, false});
    ask(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
    EXPECT_EQ(hints().size(), 1);
    EXPECT_EQ(hints()[0]->messageField()->text(), text("@strings/networkDialogHintText"));
    closeAllDialogs();

    // 500 ms after the first request the asset package is still debounced and shows no hint, while
    // the video package, asked for at the same moment, does.
    Clock::instance().advance(500);
    ask(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
    EXPECT_TRUE(hints().isEmpty());
    ask(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    EXPECT_EQ(hints().size(), 1);
    closeAllDialogs();

    // Now 1000 ms after the hint that was shown, but 500 ms after the request that was ignored.
    // The hint appears again, so an ignored request does not restart the period.
    Clock::instance().advance(500);
    ask(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
    EXPECT_EQ(hints().size(), 1);
    EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 0);
}

TEST_F(SyncDialogs, ARunningPackageOffersThePause)
{
    network({true, false});
    // Only the flag is set and no transfer exists; the flag alone turns the request into the pause
    // question.
    videos().setIsActive(true);
    ask(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    EXPECT_EQ(confirmOk(), text("@strings/syncDialogVideoPauseDownload"));
    // Compares the whole record, so the order of the two events counts as well.
    EXPECT_EQ(shell.heardTypes(), (QStringList{AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED,
                                               AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED}));
    EXPECT_FALSE(videos().isActive());

    assets().setIsActive(true);
    // Set so that the check below can show the pause taking it back.
    assets().setAssetsComplete(true);
    ask(NavigationEvent::SHOW_ASSET_SYNC_DIALOG);
    EXPECT_EQ(confirmOk(), text("@strings/syncDialogPauseDownload"));
    EXPECT_FALSE(assets().isActive());
    EXPECT_FALSE(assets().assetsComplete());
    EXPECT_EQ(shell.heard.size(), 2u); // the asset pause itself sends nothing
}

// Complete or not, over any network or none: the end of the video run starts
// the assets without a question, and that run ends on its own.
TEST_F(SyncDialogs, ChainedAssetStartFollowsEveryEndOfTheVideoRunWithoutAQuestion)
{
    const struct
    {
        Reading reading;
        bool videosComplete;
    } cases[] = {
        {{true, false}, true},
        {{false, true}, true},
        {{false, false}, true},
        {{true, false}, false},
        {{false, true}, false},
    };
    for (const auto& c : cases) {
        network(c.reading);
        shell.heard.clear();
        videos().setAssetsComplete(c.videosComplete);
        // Sent by hand in place of a real video run. The clock is not moved past the debounce
        // between the rows, yet each one starts the assets.
        shell.send(AssetSyncEvent(AssetSyncEvent::VIDEO_SYNC_COMPLETE));
        EXPECT_TRUE(confirms().isEmpty());
        EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 1);
        EXPECT_TRUE(assets().isActive());
        Clock::instance().advance(0);
        EXPECT_FALSE(assets().isActive());
        // A run that ends for want of a server does not count as having run.
        EXPECT_FALSE(assets().hasRun());
    }
}

TEST_F(SyncDialogs, WaitDialogShowsTheFixedTextEveryTime)
{
    // The second request follows with no time passing, which shows that this dialog is not
    // debounced.
    for (int i = 0; i < 2; ++i) {
        ask(NavigationEvent::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG);
        ASSERT_EQ(hints().size(), 1);
        EXPECT_EQ(hints()[0]->titleField()->text(), "Warnung");
        EXPECT_EQ(hints()[0]->messageField()->text(), ShowWaitForAssetSyncDialog::MESSAGE);
        closeAllDialogs();
    }
}

} // namespace

namespace {

// The demo's road: one server with both packages; the user confirms the
// video download over Wi-Fi, and the finished videos bring the assets along.
TEST_F(SyncDialogs, ConfirmedVideoDownloadBringsBothPackagesFromOneServer)
{
    PackageFolder videoPackage;
    videoPackage.add("video-lo-0", "", "Altersrente_Main_C.mp4", QByteArray(70000, 'v'));
    videoPackage.writeList("v1");
    PackageFolder assetPackage;
    assetPackage.add("stage-1", "wizard/stages/data", "1.json", "{}");
    assetPackage.add("stage-2", "wizard/stages", "atlas.png", QByteArray(50000, 'p'));
    assetPackage.writeList("a1");
    // Declared after both folders, so the server process is gone before the folders it serves are
    // destroyed.
    ContentServerProcess server({"--videos", videoPackage.path(), "--assets", assetPackage.path()});
    useServer(server.baseUrl());
    network({true, false});

    ask(NavigationEvent::SHOW_VIDEO_SYNC_DIALOG);
    EXPECT_EQ(confirmOk(), text("@strings/syncDialogVideoStartDownload"));
    // The assets start when the videos have ended, so their completion is the last event to wait
    // for.
    ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE) == 1; }));

    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS), 1);
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 1);
    EXPECT_TRUE(confirms().isEmpty());
    // Hidden files are listed too, so equality also proves that no partial transfer file was left
    // behind.
    EXPECT_EQ(storedFiles(), (QStringList{"quorb-tests/assets/assets.list", "quorb-tests/assets/md5s.list",
                                          "quorb-tests/assets/remote.list", "quorb-tests/assets/wizard/stages/atlas.png",
                                          "quorb-tests/assets/wizard/stages/data/1.json",
                                          "quorb-tests/videos/Altersrente_Main_C.mp4", "quorb-tests/videos/assets.list",
                                          "quorb-tests/videos/md5s.list", "quorb-tests/videos/remote.list"}));
}

} // namespace
