/*
 * Drives the sync's models and helpers directly, feeding them list texts and stored files. The
 * fixture tests put a JSON list into the asset and video models through storeAssetJSON and then
 * look at the ids still to load, the completeness flag and the alerts; the other tests call the
 * list reader, the path resolver and the system word by themselves. Where asset and video models
 * differ, both get the same list, so the differing results stand side by side.
 */
#include "content/SyncHarness.h"

#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/PackageId.h"
#include "content/PackageList.h"
#include "content/PackagePath.h"
#include "security/SecureFileWriter.h"

#include <QJsonArray>

namespace {

using PackageModel = SyncHarness;

QByteArray list(const QString& version, const QJsonArray& entries, qint64 size = 10)
{
    QJsonObject object{{"size", size}, {"assets", entries}};
    // A null version leaves the key out, while an empty one is written as ""; the version test
    // needs both forms.
    if (!version.isNull())
        object.insert("version", version);
    return QJsonDocument(object).toJson();
}

// Each entry a file of its own name.
QJsonObject entry(const QJsonValue& id, const QString& hash = QString())
{
    return {{"id", id}, {"hash", hash}, {"filename", "f" + PackageId::of(id)}};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(SecureFileWriter::writeFile(path, bytes));
}

TEST_F(PackageModel, AssetDeltaIsInTextOrderAndVideoDeltaInListOrder)
{
    const QByteArray text = list("1", {entry(10), entry(9), entry(100), entry("11")});
    for (ResourcesDataModel* model : {static_cast<ResourcesDataModel*>(&assets()), static_cast<ResourcesDataModel*>(&videos())}) {
        model->setLocalJsonVersion("1");
        model->init();
        model->storeAssetJSON(text);
        model->createDeltaIDs();
    }
    // As text, "10" is a prefix of "100" and both sort before "11" and "9"; the ids given as
    // numbers are compared as text too.
    EXPECT_EQ(assets().toBeLoadedIDs(), (QStringList{"10", "100", "11", "9"}));
    EXPECT_EQ(videos().toBeLoadedIDs(), (QStringList{"10", "9", "100", "11"}));
}

TEST_F(PackageModel, StoredDigestsThatDifferLoadAgainOnlyForAssets)
{
    // Against the list below, a's digest 111 agrees, b's 222 differs from 999, and c has no stored
    // digest at all, so assets load b and c again.
    writeFile(appData("assets/md5s.list"), R"({"a":"111","b":"222"})");
    writeFile(appData("videos/md5s.list"), R"({"a":null,"b":null})");
    const QByteArray text = list("1", {entry("a", "111"), entry("b", "999"), entry("c", "333")});
    for (ResourcesDataModel* model : {static_cast<ResourcesDataModel*>(&assets()), static_cast<ResourcesDataModel*>(&videos())}) {
        model->setAlreadyLoadedIDs({"a", "b", "c"});
        model->setLocalJsonVersion("1");
        model->takeStoredFileCheck({}); // as if every stored file matched
        model->storeAssetJSON(text);
        model->createDeltaIDs();
    }
    EXPECT_EQ(assets().toBeLoadedIDs(), (QStringList{"b", "c"}));
    EXPECT_FALSE(assets().assetsComplete());
    EXPECT_TRUE(videos().toBeLoadedIDs().isEmpty());
    EXPECT_TRUE(videos().assetsComplete());
}

TEST_F(PackageModel, VersionNoticeOnlyWhenTheVersionChanges)
{
    const struct
    {
        QString local;
        QString remote;
        int notices;
    } cases[] = {{"NV", QString(), 0}, {"NV", "", 0}, {"1", "1", 0}, {"1", "2", 1}, {"NV", "1", 1}};
    for (const auto& c : cases) {
        shell.heard.clear();
        assets().setLocalJsonVersion(c.local);
        // Set to true each time so that a version change can be seen clearing it; NV with a
        // missing or empty remote version counts as no change.
        assets().setAssetsComplete(true);
        assets().storeAssetJSON(list(c.remote, {}));
        EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_VERSION_MISMATCH), c.notices) << c.local.toStdString();
        EXPECT_EQ(assets().assetsComplete(), c.notices == 0);
    }
}

TEST_F(PackageModel, FreeSpaceAlertOnlyBelowThePackageSize)
{
    // 5 * 1048576 is 5242880 bytes. Free space equal to that is enough; one byte less raises the
    // alert.
    const qint64 size = 5 * 1048576;
    const struct
    {
        qint64 free;
        bool alert;
    } cases[] = {{size, false}, {size - 1, true}, {size + 1, false}};
    for (const auto& c : cases) {
        shell.heard.clear();
        for (ResourcesDataModel* model : {static_cast<ResourcesDataModel*>(&assets()), static_cast<ResourcesDataModel*>(&videos())}) {
            model->setSpaceAvailable(c.free);
            model->storeAssetJSON(list("1", {}, size));
        }
        // Both models store the list, so a case that alerts does so twice.
        EXPECT_EQ(alerts().size(), c.alert ? 2 : 0) << c.free;
    }
    // The total is given in units of 1048576 bytes: 5242880 / 1048576 = 5.0.
    EXPECT_DOUBLE_EQ(videos().totalSpaceNeeded(), 5.0);
}

TEST_F(PackageModel, LocalRecordIsReadOrAFreshStateIsTaken)
{
    // The number 7 comes out as the text "7", and an empty version as NV, the same as with no
    // record.
    const struct
    {
        QByteArray record;
        QStringList downloaded;
        QStringList failed;
        QString version;
    } cases[] = {
        {{}, {}, {}, "NV"},
        {"not json", {}, {}, "NV"},
        {R"({"downloaded":["a",7],"failed":["b"],"version":"3","totalFileCount":3})", {"a", "7"}, {"b"}, "3"},
        {R"({"downloaded":["a"],"version":""})", {"a"}, {}, "NV"},
    };
    for (const auto& c : cases) {
        QFile::remove(appData("assets/assets.list"));
        // A null record stands for no file at all, which must give the same fresh state as
        // unreadable text.
        if (!c.record.isNull())
            writeFile(appData("assets/assets.list"), c.record);
        // Starts as true so that the case with b under "failed" shows the load clearing it; the
        // other cases must end with it true.
        assets().setAssetsComplete(true);
        shell.context().commandMap().execute(std::make_unique<LoadLocalAssetDataCommand>(), std::make_shared<Event>("test"));
        EXPECT_EQ(assets().alreadyLoadedIDs(), c.downloaded);
        EXPECT_EQ(assets().previouslyMissingIDs(), c.failed);
        EXPECT_EQ(assets().localJsonVersion(), c.version);
        EXPECT_EQ(assets().assetsComplete(), c.failed.isEmpty());
        EXPECT_GT(assets().spaceAvailable(), 0);
    }
}

TEST_F(PackageModel, OfflineUsesTheStoredListElseKnowsNone)
{
    assets().initOffline();
    EXPECT_FALSE(assets().dataAvailable());
    writeFile(appData("assets/remote.list"), list("4", {entry("x")}));
    assets().initOffline();
    EXPECT_TRUE(assets().dataAvailable());
    // Nothing was loaded before, so the one listed id is still to be loaded even though the list
    // came from disk.
    EXPECT_EQ(assets().toBeLoadedIDs(), QStringList{"x"});
    EXPECT_EQ(assets().getFileData("x").value("filename").toString(), "fx");
    EXPECT_TRUE(assets().getFileData("y").isEmpty());
}

QJsonObject placed(const QJsonValue& id, const QString& sub, const QString& name)
{
    QJsonObject object{{"filename", name}, {"subDirectory", sub}};
    // Undefined means the key is left out, which differs from an id that is null.
    if (!id.isUndefined())
        object.insert("id", id);
    return object;
}

// An entry whose id or target another entry shares is refused with it:
// nothing tells which of them is meant. Ids that are neither a text nor a
// number, or empty, are refused alone.
TEST(PackageListTest, RepeatedIdsAndTargetsAndOddIdsAreRefused)
{
    const struct
    {
        QJsonArray entries;
        QStringList assetIds;
        QStringList videoIds;
        const char* what;
    } cases[] = {
        {{placed("a", "w", "x"), placed("b", "w", "y")}, {"a", "b"}, {"a", "b"}, "distinct"},
        {{placed("a", "w", "x"), placed("a", "w", "y"), placed("c", "w", "z")}, {"c"}, {"c"}, "one id twice"},
        {{placed(1, "", "x"), placed("1", "", "y")}, {}, {}, "a number and its text are one id"},
        {{placed("a", "w", "x"), placed("b", "w/.", "x")}, {}, {}, "one target, written two ways"},
        {{placed("a", "p", "x"), placed("b", "q", "x")}, {"a", "b"}, {}, "videos lie at the top: one name is one file"},
        {{placed(QJsonValue::Null, "", "n"), placed(true, "", "t"), placed(QJsonObject{}, "", "o"),
          placed(QJsonArray{}, "", "r"), placed("", "", "e"), placed(QJsonValue::Undefined, "", "m"),
          placed("ok", "", "k")},
         {"ok"},
         {"ok"},
         "ids that are no text or number"},
    };
    for (const auto& c : cases) {
        const QJsonObject list{{"assets", c.entries}};
        // With true, the subdirectory is part of the target; with false only the file name counts,
        // so p/x and q/x are two asset files but one video file.
        EXPECT_EQ(PackageList(list, true).ids(), c.assetIds) << c.what;
        EXPECT_EQ(PackageList(list, false).ids(), c.videoIds) << c.what;
        // An entry is either kept or refused, so the two counts add up: three entries with a twice
        // keep one and refuse two.
        EXPECT_EQ(PackageList(list, true).refusals().size(), c.entries.size() - c.assetIds.size()) << c.what;
    }
}

TEST(PackageListTest, ThousandsOfEntriesOfOneIdStandNone)
{
    // 20000 entries share one id, so each is refused, the first one too, and a lookup by that id
    // finds nothing.
    QJsonArray entries;
    for (int i = 0; i < 20000; ++i)
        entries.append(placed("same", "", QString("f%1").arg(i)));
    const PackageList list(QJsonObject{{"assets", entries}}, true);
    EXPECT_TRUE(list.ids().isEmpty());
    EXPECT_TRUE(list.entry("same").isEmpty());
    EXPECT_EQ(list.refusals().size(), 20000);
}

TEST(OsWord, ManufacturerTextsGiveTheListPathsWord)
{
    // Android Linux must give aos, not linux, though it contains both words.
    const std::pair<QString, QString> cases[] = {
        {"Windows", "ios"}, {"Macintosh", "ios"}, {"Android Linux", "aos"}, {"iOS", "ios"},
        {"iPad", "ios"},    {"Linux", "linux"},   {"FreeBSD", "freebsd"},
    };
    for (const auto& [text, word] : cases)
        EXPECT_EQ(GatherRemoteAssetsJSONCommand::osWord(text), word) << text.toStdString();
    EXPECT_EQ(GatherRemoteAssetsJSONCommand::osWord(), "linux");
}

TEST(PackagePathTest, EntriesThatLeaveTheFolderAreRefused)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath("assets");
    QDir().mkpath(QDir(dir.path()).filePath("outside"));
    QDir().mkpath(folder);
    // The link lies inside the folder but leads out of it, so the path text alone does not show
    // that link/a.png leaves it.
    QFile::link(QDir(dir.path()).filePath("outside"), QDir(folder).filePath("link"));
    // Dot parts that stay inside are folded away, as in wizard/./stages; wizard/../.. climbs above
    // the folder and is refused. The sync's own three list files may not be targets either.
    const struct
    {
        QString sub;
        QString name;
        QString expected; // relative to the folder; empty: refused
    } cases[] = {
        {"wizard/stages", "a.png", "wizard/stages/a.png"},
        {"", "a.png", "a.png"},
        {"wizard/./stages", "a.png", "wizard/stages/a.png"},
        {"", "", ""},
        {"", "..", ""},
        {"..", "a.png", ""},
        {"wizard/../..", "a.png", ""},
        {"", "../a.png", ""},
        {"/etc", "a.png", ""},
        {"", "/etc/passwd", ""},
        {"", "..\\a.png", ""},
        {"", QString("a") + QChar(0) + "b", ""},
        {"", "assets.list", ""},
        {"", "md5s.list", ""},
        {"", "remote.list", ""},
        {"link", "a.png", ""},
        {"wizard", "stages", ""},
    };
    // Canonical, since the temporary directory may itself lie behind a symbolic link and the
    // resolver's results are compared with the real path.
    const QString root = QFileInfo(folder).canonicalFilePath();
    for (const auto& c : cases) {
        const QString resolved = PackagePath::resolve(folder, c.sub, c.name);
        EXPECT_EQ(resolved, c.expected.isEmpty() ? QString() : root + "/" + c.expected)
            << c.sub.toStdString() << " | " << c.name.toStdString();
    }
}

} // namespace
