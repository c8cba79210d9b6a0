/*
 * Checks that a stage configuration with one thing wrong is refused and that the refusal says what
 * is wrong. A table of edits to generated configurations drives the tests: one group loads a
 * stage's atlases, applies an edit in memory and reads the ApplicationError that LayerConfigCheck
 * throws; another writes the edited file into the installed package and runs the wizard until the
 * dashboard comes back. Both compare the reason with the words stored beside the edit, so the
 * table and the messages have to change together.
 */
#include "wizard/layertypes/LayerFixture.h"

#include "shell/ApplicationError.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/ViewController.h"
#include "wizard/layertypes/LayerConfigCheck.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageManagerEvent.h"

#include <QJsonDocument>

using namespace wizardtest;

namespace {

using LayerConfig = LayerFixture;

// A missing key or an index out of range gives an empty object instead of an error, since Qt's
// value() and at() return undefined values for them. The result is a copy: a change to it reaches
// the configuration only through setItem.
QJsonObject item(const QJsonObject& config, const QString& key, int scene, int index)
{
    return config.value(key).toArray().at(scene).toArray().at(index).toObject();
}

void setItem(QJsonObject& config, const QString& key, int scene, int index, const QJsonObject& value)
{
    // Qt's JSON containers are values, so the inner list is copied out, changed and written back.
    // The index has to exist already, because operator[] replaces an entry and does not append
    // one.
    QJsonArray items = config.value(key).toArray().at(scene).toArray();
    items[index] = value;
    setSceneItems(config, key, scene, items);
}

// One change to a generated configuration and the words its refusal names.
struct Fault
{
    // Serves as the stage id for loading and, in the full run, as the name of the file under
    // data/.
    const char* stage;
    const char* what;
    std::function<void(QJsonObject&)> apply;
    // Matched with contains(), so a fragment is enough; key and position, as in
    // "tiledBg[1][0].vTiles", tell one refusal from another.
    const char* reason;
};

// Takes the object by value, so the caller's item stays as it was; insert() replaces a value
// already stored under the key.
QJsonObject with(QJsonObject o, const QString& key, const QJsonValue& value)
{
    o.insert(key, value);
    return o;
}

// RUN_FAULTS copies entries 0 and 3 by position, so an entry inserted before them changes what the
// full run tests. The marks "~" and "-" are refused in clip names; the gallery's object names,
// such as "idle_hamster~0-0", use them to set off scene and index.
const Fault FAULTS[] = {
    {"03_pet", "a list one scene short",
     [](QJsonObject& c) { QJsonArray a = c.value("glass").toArray(); a.removeLast(); c.insert("glass", a); }, "glass has 3 scene lists, not 4"},
    {"05_vehicles", "a clip list one scene long",
     [](QJsonObject& c) { QJsonArray a = c.value("anim1_scenes").toArray(); a.append(QJsonArray{}); c.insert("anim1_scenes", a); },
     "anim1_scenes has 8 scene lists, not 7"},
    {"03_pet", "selected clips for too few scenes",
     [](QJsonObject& c) { c.insert("selectedLayer", QJsonArray{QJsonArray{}}); }, "selectedLayer has 1 scene lists"},
    {"07_vacation", "65 tiles", [](QJsonObject& c) { setItem(c, "tiledBg", 0, 0, with(item(c, "tiledBg", 0, 0), "hTiles", 65)); },
     "tiledBg[0][0].hTiles must be a tile count"},
    {"07_vacation", "a negative tile count",
     [](QJsonObject& c) { setItem(c, "tiledBg", 1, 0, with(item(c, "tiledBg", 1, 0), "vTiles", -1)); }, "tiledBg[1][0].vTiles"},
    {"07_vacation", "half a tile",
     [](QJsonObject& c) { setItem(c, "tiledBg", 1, 0, with(item(c, "tiledBg", 1, 0), "hTiles", 1.5)); }, "tiledBg[1][0].hTiles"},
    {"03_pet", "a loop frame past the selected clip",
     [](QJsonObject& c) { setItem(c, "anim_scenes", 1, 0, with(item(c, "anim_scenes", 1, 0), "loopFrameSelected", 8)); },
     "anim_scenes[1][0].loopFrameSelected lies outside"},
    {"03_pet", "a clip name with \"~\"",
     [](QJsonObject& c) { setItem(c, "anim_scenes", 0, 0, with(item(c, "anim_scenes", 0, 0), "name", "ham~ster")); }, "anim_scenes[0][0]"},
    {"06_housing", "a clip name with \"-\"",
     [](QJsonObject& c) { setItem(c, "sc1_anims", 1, 0, with(item(c, "sc1_anims", 1, 0), "name", "smoke-1")); }, "sc1_anims[1][0]"},
    {"05_vehicles", "no frame rate",
     [](QJsonObject& c) { setItem(c, "anim2_scenes", 2, 0, with(item(c, "anim2_scenes", 2, 0), "fps", 0)); }, "anim2_scenes[2][0].fps"},
    {"07_vacation", "a move without time",
     [](QJsonObject& c) {
         QJsonObject i = item(c, "movingItems", 0, 0);
         QJsonObject move = i.value("idle_move").toObject();
         move.remove("time");
         // The move sits one level deeper than the item, so the shortened copy goes back into its
         // item first and the item then into the list.
         setItem(c, "movingItems", 0, 0, with(i, "idle_move", move));
     },
     "movingItems[0][0].idle_move.time"},
    {"06_housing", "a scroll in no time", [](QJsonObject& c) { c.insert("horizontalScrollTime", 0); }, "horizontalScrollTime"},
    {"03_pet", "a texture the atlases lack",
     [](QJsonObject& c) { setItem(c, "glass", 2, 0, with(item(c, "glass", 2, 0), "name", "glass_broken")); }, "'glass_broken'"},
    {"03_pet", "frames the atlases lack",
     [](QJsonObject& c) { setItem(c, "anim_scenes", 2, 0, with(item(c, "anim_scenes", 2, 0), "name", "cat")); }, "'idle_cat'"},
    {"03_pet", "selected frames the atlases lack",
     [](QJsonObject& c) { setSceneItems(c, "selectedLayer", 0, {QJsonObject{{"name", "stars"}, {"x", 0}, {"y", 0}, {"fps", 12}}}); },
     "'selected_stars'"},
    {"06_housing", "a scene without selected items", [](QJsonObject& c) { setSceneItems(c, "selectedLayer", 2, {}); },
     "selectedLayer[2] has no item"},
    {"05_vehicles", "no enter times", [](QJsonObject& c) { c.remove("street_scenesProp"); }, "street_scenesProp"},
    {"03_pet", "no background entry", [](QJsonObject& c) { c.remove("background"); }, "background"},
    {"03_pet", "an item without a position",
     [](QJsonObject& c) { QJsonObject i = item(c, "marquiese", 0, 0); i.remove("x"); setItem(c, "marquiese", 0, 0, i); },
     "marquiese[0][0].x"},
};

// The parameter is an index into FAULTS. WithParamInterface adds it without a second Test base,
// which LayerFixture already brings.
class RefusedConfig : public LayerFixture, public ::testing::WithParamInterface<int>
{
};

// Range leaves out its end, so the indices run from 0 to the last entry and follow the table's
// length.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedConfig, ::testing::Range(0, int(std::size(FAULTS))));

} // namespace

TEST_F(LayerConfig, TheGeneratedStagesPass)
{
    for (const QString id : {"01_preIntro", "01_intro", "03_pet", "05_vehicles", "06_housing", "07_vacation", "08_timelapse"}) {
        // The stages left out here are checked without atlases of their own. At 08_timelapse the
        // manager still holds those of 07_vacation, because the old ones go only when loadStage
        // runs again.
        if (!id.startsWith("01") && id != "08_timelapse")
            loadStage(id);
        EXPECT_NO_THROW(LayerConfigCheck::check(id, resources().loadStageConfig(id), &resources())) << id.toStdString();
    }
}

TEST_P(RefusedConfig, NamesTheFault)
{
    const Fault& fault = FAULTS[GetParam()];
    // The atlases come first because the check compares texture and frame names with them, as for
    // "glass_broken" or "idle_cat".
    loadStage(fault.stage);
    QJsonObject config = resources().loadStageConfig(fault.stage);
    fault.apply(config);
    try {
        LayerConfigCheck::check(fault.stage, config, &resources());
        // Reached only when check() returns normally, which means the edit went unnoticed.
        ADD_FAILURE() << fault.what << ": not refused";
    } catch (const ApplicationError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("refused stage configuration of ") + fault.stage)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(fault.reason)) << fault.what << ": " << e.message().toStdString();
    }
}

// A plain list name gains "_scenesProp", while a name ending in "_scenes" gains just "Prop".
// "anim_Text" shows that the short form is not limited to that ending.
TEST(LayerConfigKeys, PropertyEntriesFollowTheirLists)
{
    EXPECT_EQ(LayerConfigCheck::propKeyOf("glass"), "glass_scenesProp");
    EXPECT_EQ(LayerConfigCheck::propKeyOf("anim1_scenes"), "anim1_scenesProp");
    EXPECT_EQ(LayerConfigCheck::propKeyOf("anim_Text"), "anim_TextProp");
}

namespace {

using N = NavigationEvent;

// Does not build on LayerFixture, so the test installs and removes the package itself. The
// parameter is an index into RUN_FAULTS.
class RefusedConfigRun : public ::testing::TestWithParam<int>
{
};

// Broken the way a faulty download would be: on the pet stage, well into the visit.
const Fault RUN_FAULTS[] = {FAULTS[0], FAULTS[3]};

INSTANTIATE_TEST_SUITE_P(Faults, RefusedConfigRun, ::testing::Range(0, int(std::size(RUN_FAULTS))));

} // namespace

TEST_P(RefusedConfigRun, EndsTheVisitOnTheDashboardWithTheAlert)
{
    const Fault& fault = RUN_FAULTS[GetParam()];
    installPackage();
    QJsonObject config = readJson(storageTree() + "data/" + fault.stage + ".json");
    fault.apply(config);
    // The edited file replaces the stored one before the shell is started, so that the run meets
    // it.
    overwrite(QStringLiteral("data/") + fault.stage + ".json", QJsonDocument(config).toJson());
    LoggedInShell logged(QSizeF(1180, 820));
    // Recording starts before the switch to the wizard, so that no alert of the run is missed.
    logged.shell.record(ApplicationMessageEvent::SHOW_ALERT);
    logged.shell.send(N::switchTo(N::TARGET_WIZARD, N::REF_WIZARD));
    auto& screens = logged.shell.get<ViewController>();
    int reachedStage = 0;
    QString reason;
    StageManager* heard = nullptr;
    ASSERT_TRUE(runUntilPicking([&] {
        // The manager may not exist yet, so each poll looks for it and attaches the listener once
        // per instance, told apart by address.
        if (StageManager::exists() && heard != &StageManager::getInstance()) {
            heard = &StageManager::getInstance();
            heard->addEventListener(StageManagerEvent::LOAD_FAILED, [&reason](const Event& e) { reason = e.data().toString(); });
        }
        if (StageManager::exists())
            reachedStage = std::max(reachedStage, StageManager::getInstance().currentStageIndex());
        return screens.currentView() == qint32(N::TARGET_DASHBOARD);
    }, 60000)) << fault.what;
    // The highest index was collected during the polls because the manager is expected to be gone
    // by the end of the test.
    EXPECT_GE(reachedStage, 2) << "the earlier stages ran";
    EXPECT_TRUE(reason.contains(fault.reason)) << reason.toStdString();
    // Has to stop the test on a mismatch, since the next line takes the first recorded event.
    ASSERT_EQ(logged.shell.count(ApplicationMessageEvent::SHOW_ALERT), 1);
    EXPECT_TRUE(logged.shell.heard.front()->as<ApplicationMessageEvent>()->message().contains("Zukunftsplaner"));
    // The predicate never holds, so this simply lets 100 ms pass before the manager is expected to
    // be gone.
    runUntil([] { return false; }, 100);
    EXPECT_FALSE(StageManager::exists());
    removePackage();
}
