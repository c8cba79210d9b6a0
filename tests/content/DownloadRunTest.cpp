/*
 * Runs whole asset and video downloads against a real server process and checks what ends up on
 * disk, in the stored records, in the notices heard and in the alerts. Faults are given to the
 * server as arguments, often tied to one file id. Many tests then start a second server without
 * faults on the same stored state: the ids it was asked for show exactly what the first run left
 * missing. useServer has to follow each server start, because every process has its own address.
 * Timeouts are reached by advancing the Clock, not by waiting.
 */
#include "content/ContentServerProcess.h"
#include "content/PackageFolder.h"
#include "content/SyncHarness.h"

#include "content/GatherRemoteAssetsJSONCommand.h"
#include "platform/Clock.h"

#include <QJsonArray>

namespace {

QByteArray bytes(char fill, int size)
{
    return QByteArray(size, fill);
}

// Taken from the command under test, so the server offers its package under the same word that the
// client asks for.
const QString OS = GatherRemoteAssetsJSONCommand::osWord();

// Three asset files below the wizard's tree, the middle one large enough to
// be cut or stalled part-way.
class AssetRun : public SyncHarness
{
protected:
    AssetRun()
    {
        package.add("a", "wizard/stages/data", "stage1.json", bytes('a', 300));
        package.add("b", "wizard/stages/atlas", "atlas.png", bytes('b', 400000));
        package.add("c", "", "top.bin", bytes('c', 5000));
        package.writeList("1");
    }
    // The caller owns the server, and dropping the pointer ends the process. Tests that need two
    // servers therefore put the first in an inner block, so that it is gone before the second one
    // starts.
    std::unique_ptr<ContentServerProcess> serve(QStringList faults = {})
    {
        auto server = std::make_unique<ContentServerProcess>(
            QStringList{"--assets", package.path(), "--os", OS} + faults);
        useServer(server->baseUrl());
        return server;
    }
    // The end state shared by all tests that finish the package, whether in one run or two. The
    // digest record must hold one entry for each of the three files, and the one for b must match
    // the content.
    void expectStoredAsListed()
    {
        EXPECT_EQ(stored("assets/wizard/stages/data/stage1.json"), bytes('a', 300));
        EXPECT_EQ(stored("assets/wizard/stages/atlas/atlas.png"), bytes('b', 400000));
        EXPECT_EQ(stored("assets/top.bin"), bytes('c', 5000));
        const QJsonObject digests = storedJson("assets/md5s.list");
        EXPECT_EQ(digests.value("b").toString(), PackageFolder::md5(bytes('b', 400000)));
        EXPECT_EQ(digests.size(), 3);
    }

    PackageFolder package;
};

TEST_F(AssetRun, FullRunStoresExactlyTheListedFilesAndUnlocks)
{
    auto server = serve();
    runAssets();

    expectStoredAsListed();
    // The complete listing is compared, so a forgotten partial file or a stray one would fail here
    // too.
    EXPECT_EQ(storedFiles(), (QStringList{"quorb-tests/assets/assets.list", "quorb-tests/assets/md5s.list",
                                          "quorb-tests/assets/remote.list", "quorb-tests/assets/top.bin",
                                          "quorb-tests/assets/wizard/stages/atlas/atlas.png",
                                          "quorb-tests/assets/wizard/stages/data/stage1.json"}));
    const QJsonObject record = storedJson("assets/assets.list");
    EXPECT_EQ(record.value("downloaded").toArray(), (QJsonArray{"a", "b", "c"}));
    EXPECT_EQ(record.value("failed").toArray(), QJsonArray());
    EXPECT_EQ(record.value("version").toString(), "1");
    EXPECT_EQ(record.value("totalFileCount").toInt(), 3);
    // Three files give only the counts 1 and 2; the end of the third is told by the success notice
    // instead.
    EXPECT_EQ(progressOf(AssetSyncEvent::ASSET_PROGRESS_CHANGED), (QList<unsigned>{1, 2}));
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 1);
    EXPECT_TRUE(assets().assetsComplete());
    EXPECT_TRUE(alerts().isEmpty());
}

// The connection ends after 1000 of b's 400000 bytes. Such a failure ends the run instead of
// skipping the file, so c is not stored either and only a is recorded. The second run has to ask
// for b and c and must leave a alone.
TEST_F(AssetRun, CutTransferFailsTheRunAndTheNextRunLoadsOnlyWhatIsMissing)
{
    {
        auto server = serve({"--cut-after", "1000", "--fault-id", "b"});
        runAssets();
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
        EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorCannotReachBackend")});
        EXPECT_EQ(storedJson("assets/assets.list").value("downloaded").toArray(), QJsonArray{"a"});
        EXPECT_FALSE(QFile::exists(appData("assets/wizard/stages/atlas/atlas.png")));
        // The 1000 bytes that did arrive are thrown away, so the next run begins b from the start.
        EXPECT_TRUE(partialFiles("assets").isEmpty());
    }
    auto server = serve();
    runAssets();
    EXPECT_EQ(server->requestedIds(), (QStringList{"b", "c"}));
    expectStoredAsListed();
    EXPECT_TRUE(assets().assetsComplete());
}

TEST_F(AssetRun, ServerKilledMidFileLosesOnlyThatFile)
{
    {
        auto server = serve({"--stall-after", "1000", "--fault-id", "b"});
        // Run ends are counted over the whole test, so the count is taken before the start and
        // compared with later.
        const int ends = runEnds();
        ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
        // Waiting for exactly 1000 partial bytes makes sure that the kill hits an open transfer,
        // with a already stored and b begun.
        ASSERT_TRUE(waitUntil([&] { return partialSize("assets") == 1000; }));
        server->kill();
        ASSERT_TRUE(waitUntil([&] { return runEnds() > ends; }));
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
    }
    auto server = serve();
    runAssets();
    EXPECT_EQ(server->requestedIds(), (QStringList{"b", "c"}));
    expectStoredAsListed();
}

// The limit is tested to the millisecond: at 29999 the run must still be going, and one more makes
// 30000 and ends it.
TEST_F(AssetRun, StalledTransferFailsAfterThirtySecondsWithoutBytes)
{
    auto server = serve({"--stall-after", "1000", "--fault-id", "b"});
    const int ends = runEnds();
    ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
    ASSERT_TRUE(waitUntil([&] { return partialSize("assets") == 1000; }));
    Clock::instance().advance(29999);
    // Gives an end that came too early the chance to show up before the count is compared.
    drainEvents();
    EXPECT_EQ(runEnds(), ends);
    Clock::instance().advance(1);
    // Checked without waiting, so the failure has to happen within the advance call itself.
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
    EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorBackendTimeout")});
    EXPECT_FALSE(assets().isActive());
    EXPECT_TRUE(partialFiles("assets").isEmpty());
}

// Unlike a cut connection, a digest mismatch fails only its own file: the run goes on, stores c
// and ends as complete, but without the success notice. Since b is neither on disk nor in the
// digest record, the next run asks for it alone.
TEST_F(AssetRun, WrongByteFailsThatFileWhichTheNextRunLoadsAgain)
{
    {
        auto server = serve({"--corrupt-byte", "10", "--fault-id", "b"});
        runAssets();
        EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorMD5Mismatch")});
        const QJsonObject record = storedJson("assets/assets.list");
        EXPECT_EQ(record.value("downloaded").toArray(), (QJsonArray{"a", "c"}));
        EXPECT_EQ(record.value("failed").toArray(), QJsonArray{"b"});
        EXPECT_FALSE(storedJson("assets/md5s.list").contains("b"));
        EXPECT_FALSE(QFile::exists(appData("assets/wizard/stages/atlas/atlas.png")));
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE), 1);
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 0);
    }
    auto server = serve();
    runAssets();
    EXPECT_EQ(server->requestedIds(), QStringList{"b"});
    expectStoredAsListed();
    EXPECT_TRUE(assets().assetsComplete());
}

// The next file is asked for while the one before is still being checked:
// its failure is taken up only once that file is stored and counted.
TEST_F(AssetRun, AFailingNextFileIsTakenUpOnlyAfterTheFileBeforeIsStored)
{
    auto server = serve({"--status", "500", "--fault-id", "c"});
    runAssets();
    EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorCannotReachBackend")});
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
    // The count 2 shows that b was stored and counted before the failure of c ended the run.
    EXPECT_EQ(progressOf(AssetSyncEvent::ASSET_PROGRESS_CHANGED), (QList<unsigned>{1, 2}));
    EXPECT_EQ(storedJson("assets/assets.list").value("downloaded").toArray(), (QJsonArray{"a", "b"}));
    EXPECT_EQ(stored("assets/wizard/stages/atlas/atlas.png"), bytes('b', 400000));
    // c was asked for although it was never stored; the server lists requests, not successful
    // transfers.
    EXPECT_EQ(server->requestedIds(), (QStringList{"a", "b", "c"}));
}

// Version 2 keeps the content of a and c, and with it their digests, while b gets other bytes and
// another size. A new version number alone must not cause files to be loaded again.
TEST_F(AssetRun, NewVersionWithAChangedFileReloadsOnlyThatFile)
{
    {
        auto server = serve();
        runAssets();
    }
    PackageFolder changed;
    changed.add("a", "wizard/stages/data", "stage1.json", bytes('a', 300));
    changed.add("b", "wizard/stages/atlas", "atlas.png", bytes('B', 1000));
    changed.add("c", "", "top.bin", bytes('c', 5000));
    changed.writeList("2");
    ContentServerProcess server({"--assets", changed.path(), "--os", OS});
    useServer(server.baseUrl());
    // Drops the notices of the first run, so that the positions checked below count from the start
    // of the second.
    shell.heard.clear();
    runAssets();

    // A command's notices are heard before the notice that started it.
    EXPECT_EQ(shell.heardTypes().mid(1, 2), (QStringList{AssetSyncEvent::ASSETS_CHECK_FAILED,
                                                         AssetSyncEvent::ASSET_VERSION_MISMATCH}));
    EXPECT_EQ(server.requestedIds(), QStringList{"b"});
    EXPECT_EQ(stored("assets/wizard/stages/atlas/atlas.png"), bytes('B', 1000));
    EXPECT_EQ(storedJson("assets/assets.list").value("version").toString(), "2");
    EXPECT_TRUE(assets().assetsComplete());
}

// The file in flight is finished and stored; the run ends after it.
TEST_F(AssetRun, PauseFinishesTheFileInFlightAndResumeLoadsTheRest)
{
    NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
    {
        auto server = serve({"--stall-after", "1000", "--fault-id", "b"});
        ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
        ASSERT_TRUE(waitUntil([&] { return partialSize("assets") == 1000; }));
        // These two calls are the pause: the model is told that it is neither complete nor active.
        assets().setAssetsComplete(false);
        assets().setIsActive(false);
        drainEvents();
        // The pause alone does not end the run, because b is still open.
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE), 0);
        server->release();
        ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE) == 1; }));
        // The run is complete in the sense of ended, but c is missing, so there is no success.
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 0);
        EXPECT_TRUE(partialFiles("assets").isEmpty());
        EXPECT_EQ(storedJson("assets/assets.list").value("downloaded").toArray(), (QJsonArray{"a", "b"}));
        EXPECT_EQ(stored("assets/wizard/stages/atlas/atlas.png"), bytes('b', 400000));
        EXPECT_EQ(server->requestedIds(), (QStringList{"a", "b"}));
    }
    auto server = serve();
    runAssets();
    EXPECT_EQ(server->requestedIds(), QStringList{"c"});
    expectStoredAsListed();
}

// With a and b stored, c is the only file open when the pause comes. Finishing it leaves nothing
// missing, so the run must report success although the pause had just set the package to
// incomplete.
TEST_F(AssetRun, APauseDuringTheLastMissingFileCompletesThePackage)
{
    NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
    auto server = serve({"--stall-after", "1000", "--fault-id", "c"});
    ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
    ASSERT_TRUE(waitUntil([&] { return partialSize("assets") == 1000; }));
    assets().setAssetsComplete(false);
    assets().setIsActive(false);
    server->release();
    ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE) == 1; }));
    expectStoredAsListed();
    EXPECT_TRUE(assets().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 1);
}

// Port 1 on the loopback address stands for a server that refuses the connection. Without a stored
// list there is nothing to fall back on, so the run fails with an alert and leaves no file behind.
TEST_F(SyncHarness, NoServerAndNoStoredListFailsAtOnce)
{
    useServer("http://127.0.0.1:1");
    runAssets();
    EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorCannotReachBackend")});
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
    EXPECT_FALSE(QDir(appData("assets")).exists() && !QDir(appData("assets")).isEmpty());
}

// In the first run the list arrives and is stored, while the files are answered with 503. In the
// second run nothing answers, so the ids can only come from remote.list.
TEST_F(SyncHarness, OfflineRunUsesTheStoredListAndStillNeedsTheServer)
{
    PackageFolder package;
    package.add("x", "", "x.bin", "xx");
    package.writeList("1");
    {
        ContentServerProcess server({"--assets", package.path(), "--os", OS, "--status", "503"});
        useServer(server.baseUrl());
        runAssets();
        EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorCannotReachBackend")});
    }
    EXPECT_TRUE(QFile::exists(appData("assets/remote.list")));
    useServer("http://127.0.0.1:1");
    runAssets();
    EXPECT_TRUE(assets().dataAvailable());
    EXPECT_EQ(assets().allRemoteIDs(), QStringList{"x"});
    // One failure from each of the two runs.
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 2);
}

TEST_F(SyncHarness, HostileListWritesNothingOutsideThePackageFolder)
{
    PackageFolder package;
    package.add("good", "wizard", "ok.bin", "fine");
    // Ways to name a target that must not be written: parent steps in the file name, in the folder
    // or in both parts of a longer folder, absolute paths, an empty name, the name of the run's
    // own record file, and a name with a null character inside.
    for (const auto& [sub, name] : std::vector<std::pair<QString, QString>>{{"", "../escape.bin"},
                                                                            {"../..", "escape.bin"},
                                                                            {"wizard/../..", "escape.bin"},
                                                                            {"/tmp", "escape.bin"},
                                                                            {"", "/tmp/escape.bin"},
                                                                            {"wizard", ""},
                                                                            {"", "assets.list"},
                                                                            {"", QString("nul") + QChar(0) + "x"}}) {
        static int n = 0;
        package.addEntry(QJsonObject{{"id", QString("bad%1").arg(++n)}, {"hash", PackageFolder::md5("fine")},
                                     {"subDirectory", sub}, {"filename", name}});
    }
    package.writeList("1");
    ContentServerProcess server({"--assets", package.path(), "--os", OS});
    useServer(server.baseUrl());
    runAssets();

    // The bad entries are turned away before any request is made; the server hears only of the
    // good file.
    EXPECT_EQ(server.requestedIds(), QStringList{"good"});
    EXPECT_EQ(storedFiles(), (QStringList{"quorb-tests/assets/assets.list", "quorb-tests/assets/md5s.list",
                                          "quorb-tests/assets/remote.list", "quorb-tests/assets/wizard/ok.bin"}));
    // Four of them name two targets, each in two ways: the list refuses
    // those, the run fails the other four.
    EXPECT_EQ(storedJson("assets/assets.list").value("failed").toArray().size(), 4);
    // "../escape.bin" and "escape.bin" under "wizard/../.." lead to the same place, and so do the
    // two spellings of /tmp/escape.bin. These are the four refusals; of the eight bad entries four
    // remain for the failed list.
    EXPECT_EQ(assets().packageList().refusals().size(), 4);
    EXPECT_FALSE(QFile::exists("/tmp/escape.bin"));
    EXPECT_FALSE(assets().assetsComplete());
}

// Left as it is, the slash in this id would split the path, the question mark would begin a query
// and the hash sign a fragment. The server must get back the id exactly as listed.
TEST_F(SyncHarness, FileIdsTravelAsOneEncodedPathSegment)
{
    PackageFolder package;
    package.add("a b/c?d#e%", "", "odd.bin", "odd");
    package.writeList("1");
    ContentServerProcess server({"--assets", package.path(), "--os", OS});
    useServer(server.baseUrl());
    runAssets();
    EXPECT_EQ(server.requestedIds(), QStringList{"a b/c?d#e%"});
    EXPECT_EQ(stored("assets/odd.bin"), "odd");
}

// --- videos -----------------------------------------------------------------

class VideoRun : public SyncHarness
{
protected:
    // v0 is ten bytes longer than three full mebibytes, so its download passes three whole steps
    // of the video progress; v1 is small and adds none.
    VideoRun()
    {
        package.add("v0", "", "Altersrente_Main_C.mp4", bytes('0', 3 * 1048576 + 10));
        package.add("v1", "", "Versorgungsluecke_Main_C.mp4", bytes('1', 2000));
        package.writeList("7");
    }
    PackageFolder package;
};

TEST_F(VideoRun, FullRunStoresTheVideosAndStartsTheAssets)
{
    NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
    ContentServerProcess server({"--videos", package.path()});
    useServer(server.baseUrl());
    runVideos();

    EXPECT_EQ(stored("videos/Versorgungsluecke_Main_C.mp4"), bytes('1', 2000));
    EXPECT_EQ(QFileInfo(appData("videos/Altersrente_Main_C.mp4")).size(), 3 * 1048576 + 10);
    // Videos are recorded with null in place of a digest, unlike the assets, whose record holds
    // the digest itself.
    EXPECT_EQ(storedJson("videos/md5s.list"), (QJsonObject{{"v0", QJsonValue::Null}, {"v1", QJsonValue::Null}}));
    QStringList names;
    for (const auto& e : shell.heard)
        if (e->type() == AssetSyncEvent::VIDEO_FILE_DOWNLOADED)
            names << e->as<AssetSyncEvent>()->fileName();
    EXPECT_EQ(names, (QStringList{"Altersrente_Main_C.mp4", "Versorgungsluecke_Main_C.mp4"}));
    // Video progress counts whole mebibytes, not files: 3147738 bytes divided by 1048576 is a
    // little over 3.
    EXPECT_EQ(progressOf(AssetSyncEvent::VIDEO_PROGRESS_CHANGED).last(), 3u);
    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_SYNC_CHECK_SUCCESS), 1);
    EXPECT_TRUE(videos().assetsComplete());
    // The finished videos start the assets without a question; this server
    // has no asset package, so that run fails.
    EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 1);
    // The asset run is awaited so that it ends while the server and the harness still exist.
    ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_FAILED) == 1; }));
    EXPECT_DOUBLE_EQ(videos().totalSpaceNeeded(), (3 * 1048576 + 2010) / 1048576.0);
}

// The damaged v1 is not kept, but v0 is, so the second server is asked for v1 only. Both video
// runs are followed by an asset run that fails, which is why the failures add up to 2 at the end.
TEST_F(VideoRun, AVideoThatDoesNotMatchItsListIsFailedAndLoadedAgain)
{
    {
        ContentServerProcess server({"--videos", package.path(), "--corrupt-byte", "5", "--fault-id", "v1"});
        useServer(server.baseUrl());
        runVideos();
        // Every end of the video run starts the assets, which this server lacks.
        ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_FAILED) == 1; }));
        EXPECT_EQ(alerts(), (QStringList{text("@strings/syncErrorMD5Mismatch"),
                                         text("@strings/syncErrorCannotReachBackend")}));
        EXPECT_EQ(storedJson("videos/assets.list").value("failed").toArray(), QJsonArray{"v1"});
        EXPECT_FALSE(QFile::exists(appData("videos/Versorgungsluecke_Main_C.mp4")));
        EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED), 3); // version change, before and after the run
    }
    ContentServerProcess server({"--videos", package.path()});
    useServer(server.baseUrl());
    runVideos();
    EXPECT_EQ(server.requestedIds(), QStringList{"v1"});
    EXPECT_TRUE(videos().assetsComplete());
    ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_FAILED) == 2; }));
}

// The server stalls after exactly one mebibyte, so progress 1 marks the moment when v0 is partly
// loaded. Unlike an asset, a video in flight is given up on a pause: its partial file goes and the
// progress falls back to 0.
TEST_F(VideoRun, PauseDuringAVideoDropsItAndStartsNoAssetDownload)
{
    NetworkManager::getInstance().overrideReading(NetworkManager::Reading{true, false});
    ContentServerProcess server({"--videos", package.path(), "--stall-after", "1048576", "--fault-id", "v0"});
    useServer(server.baseUrl());
    ShowSyncDialogCommand::start(shell.bus(), videos(), AssetSyncEvent::START_VIDEO_ASSET_SYNC);
    ASSERT_TRUE(waitUntil([&] { return progressOf(AssetSyncEvent::VIDEO_PROGRESS_CHANGED).contains(1u); }));
    // From here on only the effects of the pause are recorded, so the whole list of notices can be
    // compared.
    shell.heard.clear();
    shell.send(AssetSyncEvent(AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED));
    videos().setAssetsComplete(false);
    videos().setIsActive(false);
    drainEvents();

    EXPECT_EQ(shell.heardTypes(), (QStringList{AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED,
                                               AssetSyncEvent::VIDEO_ASSET_SYNC_STOPPED,
                                               AssetSyncEvent::VIDEO_PROGRESS_CHANGED}));
    EXPECT_EQ(progressOf(AssetSyncEvent::VIDEO_PROGRESS_CHANGED), QList<unsigned>{0});
    EXPECT_TRUE(partialFiles("videos").isEmpty());
    EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 0);
}

} // namespace
