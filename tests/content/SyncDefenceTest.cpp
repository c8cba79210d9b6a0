// The sync against a broken or hostile content server: oversized answers,
// redirects, a list answer held back while the user pauses and starts again,
// repeated entries, files damaged after they were stored, lists that leave
// files of an earlier version behind, and videos that would not play. After
// each, every stored file matches the hash its list gives.
#include "content/ContentServerProcess.h"
#include "content/PackageFolder.h"
#include "content/SyncHarness.h"

#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/GatherRemoteVideoJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/LoadLocalVideoDataCommand.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <type_traits>
#include <QJsonArray>

namespace {

// Handed to each asset server as --os, so that it and the asset list command use the same word.
const QString OS = GatherRemoteAssetsJSONCommand::osWord();

// A later start of the app on the same storage: a context of its own, with
// models that know nothing yet.
class NextStart
{
public:
    explicit NextStart(const QString& serverUrl)
    {
        // The subsystems must be mapped before anything is taken from the injector, as the
        // server's URL is set on the model it hands out.
        InjectorConfig::mapSingletons(context.injector(), quorbSubsystems());
        SyncCommandConfig::configure(context.commandMap());
        context.injector().get<ApplicationModel>().setFileBackendUrl(serverUrl);
    }
    template <class C> void run()
    {
        auto command = std::make_unique<C>();
        // A command that is not asynchronous has done its work when execute returns, so there is
        // nothing to wait for.
        bool done = !std::is_base_of_v<AsyncCommand, C>;
        // Attached before execute takes the command over, since the pointer is empty after the
        // move and a quick command could end first.
        if constexpr (std::is_base_of_v<AsyncCommand, C>)
            command->addCompletionListener([&done] { done = true; });
        context.commandMap().execute(std::move(command), std::make_shared<Event>("test"));
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    // The boot's steps of the asset package.
    void boot()
    {
        run<LoadLocalAssetDataCommand>();
        run<GatherRemoteAssetsJSONCommand>();
    }
    void syncAssets()
    {
        bool ended = false;
        ListenerScope listeners;
        listeners.listen(context.bus(), AssetSyncEvent::ASSET_SYNC_COMPLETE, [&](const Event&) { ended = true; });
        // The listener must be in place before this start, or an early end would go unheard.
        ShowSyncDialogCommand::start(context.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
        // Waits for both the event and the model going inactive, so that the next step does not
        // meet a model still active.
        ASSERT_TRUE(waitUntil([&] { return ended && !assets().isActive(); }));
    }
    AssetsResourcesDataModel& assets() { return context.injector().get<AssetsResourcesDataModel>(); }

    ApplicationContext context{QSizeF(390, 844)};
};

class SyncDefence : public SyncHarness
{
protected:
    // The four files make 3000 + 200000 + 5000 + 700 = 208700 bytes, the package size that one of
    // the bounds below relies on.
    SyncDefence()
    {
        package.add("a", "wizard/stages/data", "a.json", QByteArray(3000, 'a'));
        package.add("b", "wizard/stages/atlas", "b.png", QByteArray(200000, 'b'));
        package.add("c", "wizard/stages/atlas", "c.png", QByteArray(5000, 'c'));
        package.add("d", "", "d.bin", QByteArray(700, 'd'));
    }
    // Writes the list anew and then starts a server on the folder; the caller owns the server and
    // must keep the pointer for as long as it is needed.
    std::unique_ptr<ContentServerProcess> serve(const QStringList& faults = {}, bool withSizes = false)
    {
        package.writeList("1", withSizes);
        auto server = std::make_unique<ContentServerProcess>(QStringList{"--assets", package.path(), "--os", OS} +
                                                             faults);
        useServer(server->baseUrl());
        return server;
    }
    // Starts the asset sync and waits for its end, noting the largest
    // transfer file seen on the way.
    qint64 syncWatchingTransfers()
    {
        // Sampled on each poll of the wait, so this is the largest size seen, not a measured peak.
        qint64 largest = 0;
        const int ends = runEnds();
        ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
        // EXPECT rather than ASSERT, which gtest allows only in functions returning void.
        EXPECT_TRUE(waitUntil([&] {
            largest = std::max(largest, partialSize("assets"));
            return runEnds() > ends && !assets().isActive();
        }));
        return largest;
    }
    // Every file the record names matches its listed hash; no transfer file is left.
    void expectStoredFilesMatchTheList()
    {
        const QJsonObject list = QJsonDocument::fromJson(stored("assets/remote.list")).object();
        QHash<QString, QJsonObject> entries;
        for (const QJsonValue& value : list.value("assets").toArray())
            entries.insert(value.toObject().value("id").toString(), value.toObject());
        // Goes by the record, not by the folder: an id recorded as downloaded whose file is
        // missing or changed gives another digest and fails.
        for (const QJsonValue& id : storedJson("assets/assets.list").value("downloaded").toArray()) {
            const QJsonObject entry = entries.value(id.toString());
            const QString sub = entry.value("subDirectory").toString();
            const QString name = entry.value("filename").toString();
            EXPECT_EQ(PackageFolder::md5(stored("assets/" + (sub.isEmpty() ? name : sub + "/" + name))),
                      entry.value("hash").toString())
                << id.toString().toStdString();
        }
        EXPECT_TRUE(partialFiles("assets").isEmpty());
    }

    PackageFolder package;
};

TEST_F(SyncDefence, AnAnswerLargerThanItsBoundIsCutAndOnlyThatFileFails)
{
    // With sizes in the list, b is cut at its own 200000 bytes; without them the package's 208700
    // is the only bound left.
    const struct
    {
        QStringList faults;
        bool listedSizes;
        qint64 bound;
        const char* what;
    } cases[] = {
        {{"--oversize-by", "1048576"}, true, 200000, "a Content-Length past the listed size"},
        {{"--oversize-by", "1048576", "--no-length"}, true, 200000, "no Content-Length, past the listed size"},
        {{"--oversize-by", "1048576", "--no-length"}, false, 208700, "no size at all, past the package's size"},
    };
    for (const auto& c : cases) {
        QDir(appData("assets")).removeRecursively();
        // Emptying the folder is not enough, as the model still holds the loaded ids of the case
        // before.
        assets().setAlreadyLoadedIDs({});
        shell.heard.clear();
        auto server = serve(c.faults + QStringList{"--fault-id", "b"}, c.listedSizes);
        const qint64 largest = syncWatchingTransfers();

        EXPECT_LE(largest, c.bound) << c.what;
        EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorMD5Mismatch")}) << c.what;
        const QJsonObject record = storedJson("assets/assets.list");
        // The run goes on past b: c and d follow it in the list and are stored.
        EXPECT_EQ(record.value("downloaded").toArray(), (QJsonArray{"a", "c", "d"})) << c.what;
        EXPECT_EQ(record.value("failed").toArray(), QJsonArray{"b"}) << c.what;
        EXPECT_FALSE(QFile::exists(appData("assets/wizard/stages/atlas/b.png"))) << c.what;
        EXPECT_FALSE(assets().assetsComplete()) << c.what;
        expectStoredFilesMatchTheList();
    }
}

TEST_F(SyncDefence, AListLargerThanItsBoundIsRefused)
{
    // The surplus alone is as large as the bound, so the list exceeds it whatever its own length.
    auto server = serve({"--oversize-by", QString::number(ResourcesDataModel::MAX_LIST_BYTES)});
    runAssets();
    EXPECT_FALSE(assets().dataAvailable());
    EXPECT_FALSE(QFile::exists(appData("assets/remote.list")));
    EXPECT_TRUE(server->requestedIds().isEmpty());
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
}

TEST_F(SyncDefence, OnlyARedirectWithinTheSameOriginIsFollowed)
{
    {
        PackageFolder other;
        other.add("b", "wizard/stages/atlas", "b.png", QByteArray(200000, 'X'));
        other.writeList("1");
        ContentServerProcess elsewhere({"--assets", other.path(), "--os", OS});
        auto server = serve({"--redirect-to", elsewhere.baseUrl(), "--fault-id", "b"});
        runAssets();
        // The redirect must not even be tried: the other server, an origin of its own, hears no
        // request.
        EXPECT_TRUE(elsewhere.requestedIds().isEmpty());
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_FAILED), 1);
        EXPECT_FALSE(QFile::exists(appData("assets/wizard/stages/atlas/b.png")));
        expectStoredFilesMatchTheList();
    }
    auto server = serve({"--redirect-to", "/moved", "--fault-id", "b"});
    runAssets();
    // Only a was stored by the first run, which ended at b, so the rest is asked for now.
    EXPECT_EQ(server->requestedIds(), (QStringList{"b", "c", "d"}));
    EXPECT_TRUE(assets().assetsComplete());
    expectStoredFilesMatchTheList();
}

// The user pauses while the list is still coming and starts again: the
// second start joins the first run, which loads every file once.
TEST_F(SyncDefence, AStartWhileARunExistsJoinsIt)
{
    auto server = serve({"--hold-lists"});
    ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
    // Lets the first run get under way before the pause, which the two setters below stand for.
    drainEvents();
    assets().setAssetsComplete(false);
    assets().setIsActive(false);
    ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
    EXPECT_TRUE(assets().hasRun());
    server->release();
    ASSERT_TRUE(waitUntil([&] { return runEnds() == 1 && !assets().isActive(); }));
    // Gives a second run, if the second start had made one, the chance to show in the counts
    // below.
    drainEvents();

    EXPECT_EQ(server->requestedIds(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(runEnds(), 1);
    EXPECT_FALSE(assets().hasRun());
    EXPECT_TRUE(assets().assetsComplete());
    expectStoredFilesMatchTheList();
}

TEST_F(SyncDefence, APauseWhileTheListIsComingEndsTheRunBeforeAnyFile)
{
    auto server = serve({"--hold-lists"});
    ShowSyncDialogCommand::start(shell.bus(), assets(), AssetSyncEvent::START_ASSET_SYNC);
    drainEvents();
    assets().setAssetsComplete(false);
    assets().setIsActive(false);
    // The list arrives only after the pause, so the run has to notice the pause when it takes the
    // list up.
    server->release();
    ASSERT_TRUE(waitUntil([&] { return runEnds() == 1; }));
    EXPECT_TRUE(server->requestedIds().isEmpty());
    // The complete event marks the end of a run, not a full package: the flag below stays false.
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_SYNC_COMPLETE), 1);
    EXPECT_FALSE(assets().assetsComplete());
    EXPECT_FALSE(assets().hasRun());
}

// In front of the list: an entry with a's id, one with b's target and one
// whose id is no text. Those and the entries they repeat are refused; c and
// d still load, and the package never counts complete.
TEST_F(SyncDefence, RepeatedAndOddEntriesAreRefusedAndTheRestLoads)
{
    auto server = serve({"--duplicate-entries"});
    runAssets();
    EXPECT_EQ(server->requestedIds(), (QStringList{"c", "d"}));
    // Three added entries plus a and b, which two of them repeat, make five.
    EXPECT_EQ(assets().packageList().refusals().size(), 5);
    EXPECT_EQ(storedJson("assets/assets.list").value("downloaded").toArray(), (QJsonArray{"c", "d"}));
    EXPECT_EQ(storedFiles(), (QStringList{"quorb-tests/assets/assets.list", "quorb-tests/assets/d.bin",
                                          "quorb-tests/assets/md5s.list", "quorb-tests/assets/remote.list",
                                          "quorb-tests/assets/wizard/stages/atlas/c.png"}));
    EXPECT_FALSE(assets().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSETS_CHECK_SUCCESS), 0);
    expectStoredFilesMatchTheList();
}

// Once per start the stored files are read back; one that no longer
// matches locks the wizard and is the only file the next run loads.
TEST_F(SyncDefence, AStoredFileDamagedAtRestIsFoundAtTheNextStartAndLoadedAgain)
{
    // The first damage keeps the length, so only the content can reveal it; the others change the
    // length or take the file away.
    const struct
    {
        std::function<void(QFile&)> damage;
        const char* what;
    } cases[] = {
        {[](QFile& file) { file.open(QIODevice::ReadWrite); file.seek(7); file.write("Z"); }, "one byte changed"},
        {[](QFile& file) { file.open(QIODevice::Append); file.write("+"); }, "one byte more"},
        {[](QFile& file) { file.remove(); }, "removed"},
    };
    auto server = serve({}, false);
    runAssets();
    ASSERT_TRUE(assets().assetsComplete());
    for (const auto& c : cases) {
        QFile file(appData("assets/wizard/stages/atlas/c.png"));
        c.damage(file);
        // Flushes the change to disk before the next start reads the file back.
        file.close();

        // A fresh context is needed, as the fixture's own models already count the package
        // complete.
        NextStart start(server->baseUrl());
        start.boot();
        EXPECT_FALSE(start.assets().assetsComplete()) << c.what;
        EXPECT_EQ(start.assets().toBeLoadedIDs(), QStringList{"c"}) << c.what;
        const QJsonObject record = storedJson("assets/assets.list");
        EXPECT_EQ(record.value("downloaded").toArray(), (QJsonArray{"a", "b", "d"})) << c.what;
        EXPECT_EQ(record.value("failed").toArray(), QJsonArray{"c"}) << c.what;

        // One server serves all three cases and keeps its request list, so only ids after this
        // count belong to the repair.
        const int requested = int(server->requestedIds().size());
        start.syncAssets();
        EXPECT_EQ(server->requestedIds().mid(requested), QStringList{"c"}) << c.what;
        EXPECT_TRUE(start.assets().assetsComplete()) << c.what;
        expectStoredFilesMatchTheList();
    }
    // The counterpart: with all files repaired, a start finds nothing to lock.
    NextStart untouched(server->baseUrl());
    untouched.boot();
    EXPECT_TRUE(untouched.assets().assetsComplete());
}

// --- videos -----------------------------------------------------------------

class VideoDefence : public SyncHarness
{
protected:
    VideoDefence()
    {
        first.add("v0", "", "Altersrente_Main_C.mp4", QByteArray(4000, '0'));
        first.add("v1", "", "Versorgungsluecke_Main_C.mp4", QByteArray(2000, '1'));
        first.writeList("1");
    }
    PackageFolder first;
};

TEST_F(VideoDefence, ANewListVersionRemovesTheFilesAndIdsTheOldOneLeft)
{
    {
        // The block ends the first server before the second starts; the stored videos and the
        // model's state carry over.
        ContentServerProcess server({"--videos", first.path()});
        useServer(server.baseUrl());
        runVideos();
    }
    PackageFolder second;
    // v0 has the same bytes and so the same digest in both lists, v1 is gone and v2 is new; hence
    // v2 is the one request.
    second.add("v0", "", "Altersrente_Main_C.mp4", QByteArray(4000, '0'));
    second.add("v2", "", "Invaliditaetsrente_Main_C.mp4", QByteArray(3000, '2'));
    second.writeList("2");
    ContentServerProcess server({"--videos", second.path()});
    useServer(server.baseUrl());
    runVideos();

    EXPECT_EQ(server.requestedIds(), QStringList{"v2"});
    EXPECT_FALSE(QFile::exists(appData("videos/Versorgungsluecke_Main_C.mp4")));
    EXPECT_EQ(stored("videos/Invaliditaetsrente_Main_C.mp4"), QByteArray(3000, '2'));
    EXPECT_EQ(storedJson("videos/assets.list").value("downloaded").toArray(), (QJsonArray{"v0", "v2"}));
    // The digest list must lose v1 as well, not only the record and the file.
    EXPECT_EQ(storedJson("videos/md5s.list").keys(), (QStringList{"v0", "v2"}));
    EXPECT_TRUE(videos().assetsComplete());
}

// The dashboard hears the videos locked once the player has been left, and
// the next video run loads that file alone.
TEST_F(VideoDefence, AVideoThatWouldNotPlayIsFailedAndLoadedAgain)
{
    ContentServerProcess server({"--videos", first.path()});
    useServer(server.baseUrl());
    runVideos();
    ASSERT_TRUE(videos().assetsComplete());
    shell.heard.clear();

    AssetSyncEvent failed(AssetSyncEvent::VIDEO_PLAYBACK_FAILED);
    // The event names a file, not an id; the record below shows it was traced to v1.
    failed.setFileName("Versorgungsluecke_Main_C.mp4");
    shell.send(failed);
    EXPECT_FALSE(videos().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED), 0);
    // Advancing by zero runs what is already due: the flag falls at once, but the notice is put
    // off to this moment.
    Clock::instance().advance(0);
    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED), 1);
    const QJsonObject record = storedJson("videos/assets.list");
    EXPECT_EQ(record.value("downloaded").toArray(), QJsonArray{"v0"});
    EXPECT_EQ(record.value("failed").toArray(), QJsonArray{"v1"});

    const int requested = int(server.requestedIds().size());
    runVideos();
    EXPECT_EQ(server.requestedIds().mid(requested), QStringList{"v1"});
    EXPECT_TRUE(videos().assetsComplete());
}

// Complete or not, and over mobile data too, the end of a video run starts
// the asset download without a question.
TEST_F(VideoDefence, AnyEndOfTheVideoRunStartsTheAssetsWithoutAQuestion)
{
    NetworkManager::getInstance().overrideReading(NetworkManager::Reading{false, true});
    // The fault in v1 makes the video run end incomplete, so the start of the assets cannot hang
    // on a complete video package.
    ContentServerProcess server({"--videos", first.path(), "--corrupt-byte", "5", "--fault-id", "v1"});
    useServer(server.baseUrl());
    runVideos();
    EXPECT_FALSE(videos().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::START_ASSET_SYNC), 1);
    // This server was given no asset package, so the asset run fails; waiting for that end keeps
    // the run from outliving the test.
    ASSERT_TRUE(waitUntil([&] { return shell.count(AssetSyncEvent::ASSET_SYNC_FAILED) == 1; }));
}

} // namespace
