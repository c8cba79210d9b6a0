/*
 * Checks the wizard's package on disk against what the wizard needs from it: texture atlases,
 * stage configurations, sounds, videos and the remote file list. The helpers read atlas JSON into
 * maps from texture name to size, group numbered frames into clips and cut single pictures out of
 * their sheets. The parameterised tests run once for "lo" and once for "hi", and several ask
 * StageManager which packages a stage or character loads, so the folders they look in follow the
 * app's own lists. No state passes between tests, as each reads its files afresh. One test without
 * a parameter runs the asset tool again and compares its output with the package.
 */
#include "wizard/WizardTestSupport.h"
#include "wizard/stageManager/StageManager.h"

#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

// These ids also name files and folders: the tests build data/<id>.json, the sound folder and its
// file names, and the video name from them. A stage added here therefore needs all of those at
// once.
const QStringList STAGES = {"01_preIntro", "01_intro", "03_pet", "05_vehicles", "06_housing", "07_vacation", "08_timelapse"};
// One letter for the sex and two digits for the decade. The same string names a character's pool
// and, below 01_intro/partnerPackage, a partner's folder.
const QStringList CHARACTERS = {"f30", "f40", "f50", "m30", "m40", "m50"};

// Texture name -> size of every atlas below a package folder.
QMap<QString, QSize> texturesIn(const QString& folder)
{
    // A folder that does not exist yields an empty map rather than an error, which is why the
    // tests check for emptiness. If two atlases use the same name, the one read last gives the
    // size.
    QMap<QString, QSize> textures;
    QDirIterator it(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QJsonObject atlas = readJson(it.next());
        for (const QJsonValue& t : atlas.value("textures").toArray())
            textures.insert(t["name"].toString(), QSize(t["w"].toInt(), t["h"].toInt()));
    }
    return textures;
}

// Frame sequences: names that end in "_" and five digits, by clip name.
QMap<QString, int> clipsIn(const QMap<QString, QSize>& textures)
{
    // Counts how many frames a clip has, not its highest number. "idle_human_1_00000" and
    // "idle_human_1_00001" give "idle_human_1" the value 2, while "bg_0" has no five-digit ending
    // and is left out. A still such as "static_human_1_00000" counts as a clip of one frame.
    QMap<QString, int> clips;
    static const QRegularExpression frame(QStringLiteral("^(.*)_(\\d{5})$"));
    for (const QString& name : textures.keys())
        if (const auto m = frame.match(name); m.hasMatch())
            ++clips[m.captured(1)];
    return clips;
}

QString gfx(const QString& quality, const QString& package)
{
    // For example, "lo" and "human/pool/f30" give <tree>/gfx/lo/ios/human/pool/f30.
    return packageTree() + "/gfx/" + quality + "/ios/" + package;
}

QMap<QString, QSize> stageSet(const QString& quality, const QString& stageId, const QString& character)
{
    // Only the stage and character ids are filled in, which is what the package lists are asked
    // with here. The result joins the stage's own packages with the character's pool, and where a
    // name occurs in both, the later insert wins.
    auto record = std::make_shared<StageInitDAO>();
    record->stageIdStr = stageId;
    record->characterIdStr = character;
    QMap<QString, QSize> all;
    for (const QString& package : StageManager::packagesOf(*record, nullptr) + StageManager::poolPackagesOf(character))
        all.insert(texturesIn(gfx(quality, package)));
    return all;
}

// The picture of one texture, cut out of its atlas sheet below `folder`.
QImage textureImage(const QString& folder, const QString& name)
{
    // Searches the atlases from disk on each call and returns the first match. A name found in no
    // atlas gives a null image, so callers test for that or for a height before they read pixels.
    QDirIterator it(folder, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QJsonObject atlas = readJson(path);
        for (const QJsonValue& t : atlas.value("textures").toArray())
            if (t["name"] == name)
                return QImage(QFileInfo(path).dir().filePath(atlas["image"].toString()))
                    .copy(t["x"].toInt(), t["y"].toInt(), t["w"].toInt(), t["h"].toInt());
    }
    return {};
}

} // namespace

class WizardPackage : public ::testing::TestWithParam<QString>
{
};

// The parameter is the folder name itself, used unchanged in the paths under gfx and video and in
// the name of the remote list.
INSTANTIATE_TEST_SUITE_P(Qualities, WizardPackage, ::testing::Values(QStringLiteral("lo"), QStringLiteral("hi")));

TEST_P(WizardPackage, EveryStagePackageOfEveryCharacterAndPartnerDecadeExists)
{
    // An empty texture map is the sign of a missing package here: it results both from an absent
    // folder and from atlases that list no textures.
    for (const QString& c : CHARACTERS) {
        for (const QString& p : StageManager::poolPackagesOf(c))
            EXPECT_FALSE(texturesIn(gfx(GetParam(), p)).isEmpty()) << p.toStdString();
        for (const QString& stageId : STAGES) {
            auto record = std::make_shared<StageInitDAO>();
            record->stageIdStr = stageId;
            record->characterIdStr = c;
            for (const QString& p : StageManager::packagesOf(*record, nullptr))
                EXPECT_FALSE(texturesIn(gfx(GetParam(), p)).isEmpty()) << p.toStdString();
        }
    }
    // The partner folders are checked by path, all six from f30 to m50, because any of them may
    // stand beside a character.
    for (const QString sex : {"f", "m"})
        for (int decade : {30, 40, 50})
            EXPECT_FALSE(texturesIn(gfx(GetParam(), "stageAssetsPkg/01_intro/partnerPackage/" + sex + QString::number(decade))).isEmpty());
    // The controls lie in gfx/gui_elements, outside the quality folders, so both runs look at the
    // same four resolutions.
    for (const char* gui : {"res_768", "res_1024", "res_1536", "res_2048"}) {
        const auto icons = texturesIn(packageTree() + "/gfx/gui_elements/" + QString::fromLatin1(gui));
        for (const char* icon : {"icon-add", "icon-arrow-up", "icon-check", "icon-close", "icon-edit", "icon-settings"})
            EXPECT_TRUE(icons.contains(icon)) << gui << icon;
    }
}

// Every picture lies inside its sheet with its edge pixels repeated once
// around it: OpenGL filters across a picture's edge from the whole sheet,
// and a clear gap there showed as a seam between pictures laid edge to edge.
TEST_P(WizardPackage, AtlasRectanglesLieInsideTheirSheetsWithTheirEdgesRepeatedAround)
{
    // Walks the whole gfx tree, whatever the parameter, so the sheets of both qualities and of the
    // controls are covered.
    QDirIterator it(packageTree() + "/gfx", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    int atlases = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QJsonObject atlas = readJson(path);
        const QImage image(QFileInfo(path).dir().filePath(atlas["image"].toString()));
        // Stops here on an unreadable sheet, since the rectangle and pixel checks below need a
        // loaded image.
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // A general limit for all sheets in the tree. The tighter 2048 limit is applied to the
        // sheets that EveryStageFitsTheTextureBudgetOfItsQuality counts.
        EXPECT_LE(std::max(image.width(), image.height()), 8192);
        for (const QJsonValue& t : atlas["textures"].toArray()) {
            const QRect r(t["x"].toInt(), t["y"].toInt(), t["w"].toInt(), t["h"].toInt());
            const std::string name = path.toStdString() + " " + t["name"].toString().toStdString();
            // The rectangle is grown by one pixel on each side, so a picture may not touch the
            // sheet's edge. One at x = 1 that is 10 wide ends in column 10, needs column 11 for
            // its border and so a sheet at least 12 wide. This must be asserted before the reads
            // below, which go one pixel outside the picture.
            ASSERT_TRUE(image.rect().contains(r.adjusted(-1, -1, 1, 1))) << name;
            const QPoint middle = r.center();
            // QRect's right() and bottom() are the last column and row inside the picture, so + 1
            // is the first one outside. Each side is sampled at its middle, and one corner is
            // added because filtering at a corner also takes the diagonal neighbour.
            EXPECT_EQ(image.pixel(r.left() - 1, middle.y()), image.pixel(r.left(), middle.y())) << name;
            EXPECT_EQ(image.pixel(r.right() + 1, middle.y()), image.pixel(r.right(), middle.y())) << name;
            EXPECT_EQ(image.pixel(middle.x(), r.top() - 1), image.pixel(middle.x(), r.top())) << name;
            EXPECT_EQ(image.pixel(middle.x(), r.bottom() + 1), image.pixel(middle.x(), r.bottom())) << name;
            EXPECT_EQ(image.pixel(r.right() + 1, r.bottom() + 1), image.pixel(r.bottomRight())) << name;
        }
        ++atlases;
    }
    // Without a lower bound, a missing gfx folder would leave the loop with nothing to check and
    // the test would pass.
    EXPECT_GT(atlases, 100);
}

TEST_P(WizardPackage, CharacterClipsFollowTheNamingRules)
{
    for (const QString& c : CHARACTERS)
        for (const QString& stageId : STAGES) {
            // Uses the stage's and the character's textures together, because the rules must hold
            // across all clips that are loaded at the same time.
            const auto clips = clipsIn(stageSet(GetParam(), stageId, c));
            for (const QString& a : clips.keys()) {
                EXPECT_FALSE(a.contains('~') || a.contains('-')) << a.toStdString();
                // No clip name may be the beginning of another: "idle_human_1" beside
                // "idle_human_10" would fail. Both loops run over all the names, so each pair is
                // tried in both directions.
                for (const QString& b : clips.keys())
                    EXPECT_TRUE(a == b || !b.startsWith(a)) << a.toStdString() << " begins " << b.toStdString();
            }
            // value() gives 0 for a clip that is not there, so this line rejects a missing clip as
            // well as one with a single frame.
            EXPECT_GE(clips.value("idle_human_1"), 2);
            EXPECT_GE(clips.value("idle_human_2"), 2);
            EXPECT_TRUE(clips.contains("moveLeft_human") && clips.contains("moveRight_human"));
            EXPECT_TRUE(stageSet(GetParam(), stageId, c).contains("static_human_1_00000"));
        }
}

TEST_P(WizardPackage, FamilyAndTimelapseSequencesAreLongEnough)
{
    for (const QString sex : {"f", "m"}) {
        // The ageing sequence runs past the latest start frame an age group uses (118).
        EXPECT_GT(clipsIn(texturesIn(gfx(GetParam(), "stageAssetsPkg/01_intro/" + sex))).value("selected_human_1"), 119);
        // More than 119 means at least 120 frames, which are 00000 to 00119 when the numbering has
        // no gaps.
        EXPECT_GT(clipsIn(texturesIn(gfx(GetParam(), "stageAssetsPkg/08_timelapse/" + sex))).value("selected_human_1"), 119);
    }
    for (const QString stage : {"01_intro", "08_timelapse"}) {
        const auto textures = texturesIn(gfx(GetParam(), "stageAssetsPkg/" + stage + "/stageAssets"));
        // This count is exact, where the other sequences only have a lower bound. A longer or
        // shorter number sequence fails, in either of the two stages.
        EXPECT_EQ(clipsIn(textures).value("selected_numbersSlow_1"), 180);
        // These pictures carry no five-digit frame number, so clipsIn() would drop them and they
        // are looked up among the textures.
        for (const QString name : {"clouds_1", "city_1", "city_2", "bush_1", "ground_1", "tree_1", "tree_2", "table_1"})
            EXPECT_TRUE(textures.contains(name)) << name.toStdString();
    }
    const auto family = clipsIn(texturesIn(gfx(GetParam(), "stageAssetsPkg/01_intro/stageAssets")));
    for (const QString clip : {"idle_baby_1", "idle_kidGirl_1", "idle_kidGirl_2", "idle_kidBoy_1", "idle_kidBoy_2",
                               "idle_teenGirl_1", "idle_teenGirl_2", "idle_teenBoy_1", "idle_teenBoy_2"})
        EXPECT_GT(family.value(clip), 1) << clip.toStdString();
    const auto partner = texturesIn(gfx(GetParam(), "stageAssetsPkg/01_intro/partnerPackage/f40"));
    EXPECT_TRUE(partner.contains("static_f_partner_1_00000"));
    EXPECT_GT(clipsIn(partner).value("idle_f_partner_2"), 1);
}

// The family stage lays its opening figure at the view's top and stops it on
// the frame of the user's decade: the figure fills the view's height down to
// the bottom edge, as the character shows zoomed into its big pose, and the
// frames of one decade share one picture.
TEST_P(WizardPackage, TheFamilyOpeningFigureReachesTheViewsBottomWithOnePicturePerDecade)
{
    // The "hi" pictures are twice the size of the "lo" ones, here and in the scene widths further
    // down.
    const int viewHeight = GetParam() == "lo" ? 384 : 768;
    // Pads the number with zeros to five digits, as the atlases name their frames: frame(22) is
    // "selected_human_1_00022".
    const auto frame = [](int n) { return QStringLiteral("selected_human_1_%1").arg(n, 5, 10, QChar('0')); };
    for (const QString sex : {"f", "m"}) {
        const QString folder = gfx(GetParam(), "stageAssetsPkg/01_intro/" + sex);
        // The first frame of each decade, in the order 30, 40, 50. The numbers differ by sex
        // because the two sequences change their picture at different frames. They have to be
        // adapted when the sequences are drawn anew.
        const QList<int> decadeStarts = sex == "f" ? QList<int>{0, 22, 70} : QList<int>{0, 27, 72};
        for (int d = 0; d < decadeStarts.size(); ++d) {
            const QImage start = textureImage(folder, frame(decadeStarts[d]));
            // A frame that was not found has height 0 and stops the test here, before its pixels
            // are read.
            ASSERT_EQ(start.height(), viewHeight) << sex.toStdString();
            EXPECT_GT(qAlpha(start.pixel(start.width() / 2, start.height() - 1)), 0) << "no figure at the bottom edge";
            // The middle column has to be clear at a quarter of the height, which is row 96 for
            // "lo" and row 192 for "hi", and covered in the last row.
            EXPECT_EQ(qAlpha(start.pixel(start.width() / 2, start.height() / 4)), 0) << "the head lies below the big pose's";
            // This and the next check pin down where a decade begins. For "f" and start 22, frame
            // 23 must equal frame 22 and frame 21 must differ from it. The first decade starts at
            // frame 0 and has no frame before it.
            EXPECT_EQ(textureImage(folder, frame(decadeStarts[d] + 1)), start) << sex.toStdString() << d;
            if (d > 0) {
                EXPECT_NE(textureImage(folder, frame(decadeStarts[d] - 1)), start) << sex.toStdString() << d;
            }
        }
    }
}

TEST_P(WizardPackage, BackgroundsAreOneSceneWideAndTheVacationBackgroundIsSeamless)
{
    const int sceneWidth = GetParam() == "lo" ? 628 : 1256;
    const auto pet = texturesIn(gfx(GetParam(), "stageAssetsPkg/03_pet"));
    const auto vehicles = texturesIn(gfx(GetParam(), "stageAssetsPkg/05_vehicles"));
    // A background that is missing fails too: value() then returns an invalid QSize, whose width
    // is -1. The loop bounds match the scene counts that the configuration test expects, 4 for
    // pets and 7 for vehicles.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(pet.value("bg_" + QString::number(n)).width(), sceneWidth);
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(vehicles.value("bg_" + QString::number(n)).width(), sceneWidth);
    // Seamless: the last column continues into the first.
    const QString folder = gfx(GetParam(), "stageAssetsPkg/07_vacation");
    QImage picture;
    // Looks only at the top level of the folder, so the sheet's path can be put together from
    // `folder` and the image name.
    QDirIterator it(folder, {"*.json"}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QJsonObject atlas = readJson(path);
        for (const QJsonValue& t : atlas["textures"].toArray())
            if (t["name"] == "bgStatic_0")
                picture = QImage(folder + "/" + atlas["image"].toString()).copy(t["x"].toInt(), t["y"].toInt(), t["w"].toInt(), t["h"].toInt());
    }
    ASSERT_FALSE(picture.isNull());
    // The picture repeats itself four times across its width. With a width of 400 the period is
    // 100: column 0 must equal column 100 and column 399 must equal column 99. Going from the last
    // column back to the first then looks like the step from 99 to 100 inside the picture.
    const int period = picture.width() / 4;
    // Samples every seventh row of the lower half.
    for (int y = picture.height() / 2; y < picture.height(); y += 7) {
        EXPECT_EQ(picture.pixel(0, y), picture.pixel(period, y)) << y;
        EXPECT_EQ(picture.pixel(picture.width() - 1, y), picture.pixel(period - 1, y)) << y;
    }
}

TEST_P(WizardPackage, ConfigurationsHoldTheKeysAndNameOnlyPackagedPictures)
{
    // Only these stages have a fixed number of scenes. The others must merely state a scenesCount.
    const QMap<QString, int> counts = {{"03_pet", 4}, {"05_vehicles", 7}, {"06_housing", 3}, {"07_vacation", 3}};
    for (const QString& stageId : STAGES) {
        const QJsonObject config = readJson(packageTree() + "/data/" + stageId + ".json");
        ASSERT_TRUE(config.contains("scenesCount")) << stageId.toStdString();
        EXPECT_TRUE(config["horizontalScrollTime"].isDouble());
        EXPECT_GE(config["humanProps"]["ammountIdleAnims"].toInt(), 2);
        if (counts.contains(stageId)) {
            EXPECT_EQ(config["scenesCount"].toInt(), counts[stageId]) << stageId.toStdString();
        }
        // The names are looked up in the set of one character, f40, so a configuration may not
        // name a picture that only another character's pool has.
        const auto textures = stageSet(GetParam(), stageId, "f40");
        for (auto it = config.begin(); it != config.end(); ++it) {
            if (!it->isArray())
                continue;
            const QString key = it.key();
            // Each array needs a companion key with its properties. "x_scenes" loses its seven
            // last characters and becomes "x_scenesProp", "anim_Text" has "anim_TextProp", and any
            // other key "x" needs "x_scenesProp". Only "selectedLayer" may do without one.
            const bool isProp = config.contains(key.endsWith("_scenes") ? key.chopped(7) + "_scenesProp"
                                                : key == "anim_Text"     ? QStringLiteral("anim_TextProp")
                                                                         : key + "_scenesProp");
            EXPECT_TRUE(key == "selectedLayer" || isProp) << key.toStdString();
            // The outer array has one entry for each scene, so its length must follow scenesCount
            // whenever that changes.
            EXPECT_EQ(it->toArray().size(), config["scenesCount"].toInt()) << key.toStdString();
            for (const QJsonValue& scene : it->toArray())
                for (const QJsonValue& item : scene.toArray()) {
                    const QString name = item["name"].toString();
                    // The string "null" marks an item without a picture, so there is nothing to
                    // look up.
                    if (name == "null")
                        continue;
                    // Items of animation keys name a clip, so its first frame is looked up: "x_1"
                    // becomes "idle_x_1_00000", or "selected_x_1_00000" in selectedLayer. Items of
                    // other keys name the texture itself.
                    const bool clip = key == "selectedLayer" || key.contains("anim");
                    const QString texture = clip ? (key == "selectedLayer" ? "selected_" : "idle_") + name + "_00000" : name;
                    EXPECT_TRUE(textures.contains(texture)) << stageId.toStdString() << " " << texture.toStdString();
                    // An item that can be selected needs the first frame of its selected clip in
                    // addition to the picture above.
                    if (item["states"].toArray().contains("selected")) {
                        EXPECT_TRUE(textures.contains("selected_" + name + "_00000")) << name.toStdString();
                    }
                }
        }
    }
}

TEST_P(WizardPackage, EverySoundAndClipIsThere)
{
    for (const QString name : {"click", "swipe", "toggle", "photo"})
        EXPECT_TRUE(QFileInfo::exists(packageTree() + "/sound/gui/" + name + ".wav"));
    EXPECT_TRUE(QFileInfo::exists(packageTree() + "/sound/00_wizard/00_wizard_ambience.wav"));
    for (const QString& stageId : STAGES) {
        // The number of scenes comes from the configuration, so the sounds have to grow with it.
        // With 4 scenes, 03_pet needs _ambience_0 to _ambience_3 and _select_0 to _select_3. A
        // configuration that lacks the count would give 0 here, which the configuration test
        // catches.
        const int scenes = readJson(packageTree() + "/data/" + stageId + ".json")["scenesCount"].toInt();
        for (int n = 0; n < scenes; ++n)
            for (const QString kind : {"_ambience_", "_select_"})
                EXPECT_TRUE(QFileInfo::exists(packageTree() + "/sound/" + stageId + "/" + stageId + kind + QString::number(n) + ".wav"));
        for (const QString kind : {"_start", "_continue"})
            EXPECT_TRUE(QFileInfo::exists(packageTree() + "/sound/" + stageId + "/" + stageId + kind + ".wav"));
        // Videos exist once for each quality, whereas the sounds are shared by both.
        EXPECT_TRUE(QFileInfo::exists(packageTree() + "/video/" + GetParam() + "/" + stageId + ".mp4"));
    }
    EXPECT_TRUE(QFileInfo::exists(packageTree() + "/video/" + GetParam() + "/exitWizard.mp4"));
    for (const QString name : {"custom_sound_1", "custom_sound_2"})
        EXPECT_TRUE(QFileInfo::exists(packageTree() + "/sound/08_timelapse/" + name + ".wav"));
}

TEST_P(WizardPackage, RemoteListNamesEveryFileOfTheQualityWithItsMd5)
{
    const QJsonObject list = readJson(packageDir() + "/lists/linux/" + GetParam() + ".json");
    const QString other = GetParam() == "lo" ? "hi" : "lo";
    qint64 size = 0;
    QSet<QString> ids;
    for (const QJsonValue& asset : list["assets"].toArray()) {
        const QString sub = asset["subDirectory"].toString();
        ASSERT_TRUE(sub.startsWith("wizard/stages/")) << sub.toStdString();
        // A subDirectory has no closing slash when the quality is its last folder, so the other
        // quality is looked for both inside the path and at its end.
        EXPECT_FALSE(sub.contains("/" + other + "/") || sub.endsWith("/" + other));
        QFile file(packageDir() + "/assets/" + sub + "/" + asset["filename"].toString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray bytes = file.readAll();
        // Adds up the real file sizes, which must come to the total stated in the list.
        size += bytes.size();
        EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()), asset["hash"].toString());
        ids.insert(asset["id"].toString());
    }
    // The set drops repeated ids, so equal counts mean that each asset has an id of its own.
    EXPECT_EQ(ids.size(), list["assets"].toArray().size());
    EXPECT_EQ(list["size"].toInteger(), size);
    EXPECT_FALSE(list["version"].toString().isEmpty());
}

TEST(WizardPackageGenerator, TwoRunsWriteTheSameBytes)
{
    QTemporaryDir out;
    QProcess tool;
    // The tool's path comes from the build as a macro, and its only argument is the folder it
    // writes to.
    tool.start(QStringLiteral(QUORB_WIZARD_ASSETS_TOOL), {out.path()});
    // Also false when the tool could not be started, so the exit code is read only after a
    // finished run.
    ASSERT_TRUE(tool.waitForFinished(180000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    int compared = 0;
    QDirIterator it(packageDir() + "/assets", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Each file of the package is matched with the one at the same relative path in the new
        // output. A file the tool did not write fails when it is opened.
        QFile a(path), b(out.path() + "/assets/" + QDir(packageDir() + "/assets").relativeFilePath(path));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << b.fileName().toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << path.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 300);
    // The lists are compared as parsed JSON, so the order of keys and the spacing do not matter
    // here.
    for (const QString q : {"lo", "hi"})
        EXPECT_EQ(readJson(packageDir() + "/lists/linux/" + q + ".json"), readJson(out.path() + "/lists/linux/" + q + ".json"));
}

// What a stage holds decoded at once (its own packages, a partner, the
// character's pool and the largest controls' package) stays inside the
// texture budget of its quality: 128 MiB for "hi" (tablets), 48 MiB for "lo"
// (phones); no sheet is wider or higher than 2048 pixels.
TEST_P(WizardPackage, EveryStageFitsTheTextureBudgetOfItsQuality)
{
    // Shifting by 20 turns MiB into bytes: 128 becomes 134217728 and 48 becomes 50331648.
    const qint64 budget = qint64(GetParam() == "hi" ? 128 : 48) << 20;
    const auto decodedBytes = [](const QString& folder) {
        qint64 bytes = 0;
        QDirIterator it(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Takes the size from the reader without decoding the picture. Four bytes are counted
            // per pixel whatever the size of the PNG file, so a full sheet of 2048 x 2048 costs 16
            // MiB, and three of those already use up the "lo" budget.
            const QSize size = QImageReader(it.next()).size();
            EXPECT_LE(std::max(size.width(), size.height()), 2048) << it.filePath().toStdString();
            bytes += qint64(size.width()) * size.height() * 4;
        }
        return bytes;
    };
    // The same controls package is charged to both qualities, and it is included in each stage's
    // sum from the start.
    const qint64 controls = decodedBytes(packageTree() + "/gfx/gui_elements/res_2048");
    for (const QString& c : CHARACTERS) {
        for (const QString& stageId : STAGES) {
            auto record = std::make_shared<StageInitDAO>();
            record->stageIdStr = stageId;
            record->characterIdStr = c;
            // The package lists are asked without a partner, so the one for the family stage is
            // added by hand below, with the sex and decade of the character.
            QStringList packages = StageManager::packagesOf(*record, nullptr) + StageManager::poolPackagesOf(c);
            if (stageId == "01_intro")
                packages << "stageAssetsPkg/01_intro/partnerPackage/" + c;
            qint64 held = controls;
            for (const QString& p : packages)
                held += decodedBytes(gfx(GetParam(), p));
            EXPECT_LE(held, budget) << stageId.toStdString() << " " << c.toStdString() << ": " << (held >> 20) << " MiB";
        }
    }
}

// The wizard holds a clip's last frame until the next clip starts from its
// first: the clips of a standing figure end on the pose they start with, or
// the figure jumps.
TEST_P(WizardPackage, StandingFiguresClipsEndOnThePoseTheyStartWith)
{
    const auto endsAsItStarts = [](const QString& folder, const QString& clip, int frames) {
        const QImage first = textureImage(folder, clip + "_00000");
        // The last frame is the count minus one: 24 frames compare 00000 with 00023. A clip that
        // is missing has a count of 0, its frame is not found and the null check reports it. The
        // assertion leaves only this lambda, so the remaining clips are still checked.
        const QImage last = textureImage(folder, clip + QStringLiteral("_%1").arg(frames - 1, 5, 10, QChar('0')));
        ASSERT_FALSE(first.isNull() || last.isNull()) << folder.toStdString() << " " << clip.toStdString();
        EXPECT_EQ(first, last) << folder.toStdString() << " " << clip.toStdString();
    };
    for (const QString& c : CHARACTERS) {
        const QString pool = gfx(GetParam(), "human/pool/" + c);
        for (const QString clip : {"idle_human_1", "idle_human_2", "idle_human_3", "moveLeft_human", "moveRight_human"})
            endsAsItStarts(pool, clip, clipsIn(texturesIn(pool)).value(clip));
    }
    const QString family = gfx(GetParam(), "stageAssetsPkg/01_intro/stageAssets");
    const auto familyClips = clipsIn(texturesIn(family));
    // The baby's clip is not in this list, so it is not held to the rule.
    for (const QString clip : {"idle_kidGirl_1", "idle_kidGirl_2", "idle_kidBoy_1", "idle_kidBoy_2", "idle_teenGirl_1",
                               "idle_teenGirl_2", "idle_teenBoy_1", "idle_teenBoy_2"})
        endsAsItStarts(family, clip, familyClips.value(clip));
    const QString partner = gfx(GetParam(), "stageAssetsPkg/01_intro/partnerPackage/m40");
    for (const QString clip : {"idle_m_partner_1", "idle_m_partner_2"})
        endsAsItStarts(partner, clip, clipsIn(texturesIn(partner)).value(clip));
}
