/*
 * Holds a stage's configuration against a fixed table of what that stage's layers read, and throws
 * at the first fault. check() looks the stage up and hands its table entry to a short-lived
 * Checker. Its run() reads the scene count first, since the per-scene lists are measured against
 * it, then goes through the image lists, clip lists, selected layer and single textures. The atlas
 * lookups sit inside the item checks and fall away when no resources are given.
 */
#include "wizard/layertypes/LayerConfigCheck.h"

#include "shell/ApplicationError.h"
#include "wizard/resourceManager/ResourceManager.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// What one stage must supply. The table below fills the fields by position, so a field added or
// moved here shifts the meaning of its rows.
struct StageEntries
{
    QStringList imageLists;
    QStringList clipLists;
    QStringList textures;
    bool background = false;     // the background layers' "background" entry
    bool selectedLayer = false;  // required, else checked when present
};

const QHash<QString, StageEntries>& stageEntries()
{
    // Built on the first call and then shared, so the iterator that check() takes from it stays
    // valid.
    static const QHash<QString, StageEntries> entries = {
        {"03_pet", {{"glass", "marquiese"}, {"anim_scenes"}, {"bg_0", "bg_1", "bg_2", "bg_3"}, true, true}},
        {"05_vehicles",
         {{"pavement", "street"}, {"anim1_scenes", "anim2_scenes"}, {"bg_0", "bg_1", "bg_2", "bg_3", "bg_4", "bg_5", "bg_6"}, true, false}},
        {"06_housing",
         {{"sc0_bgClouds", "sc0_skyline", "sc0_houses", "sc0_trees", "sc0_street", "sc1_bgClouds", "sc1_skyline", "sc1_meadow",
           "sc1_houses", "sc1_trees", "sc2_bgClouds", "sc2_skyline1", "sc2_skyline2", "sc2_skyline3", "sc2_houses", "frontItems"},
          {"sc1_anims", "sc2_anims"}, {"car_1", "car_2"}, false, true}},
        {"07_vacation", {{"tiledBg", "postcardBack", "postcardFront", "movingItems"}, {"anim_scenes", "anim_Text"}, {"bgStatic_0"}, false, false}},
    };
    return entries;
}

// One run of the check; fail() names the stage and the place of the fault.
class Checker
{
public:
    Checker(const QString& stageId, const QJsonObject& config, const ResourceManager* resources)
        : _stageId(stageId), _config(config), _resources(resources)
    {
    }

    // The order matters only at the start: sceneLists() compares with _scenes, which is 0 until
    // scenesCount() has run.
    void run(const StageEntries& entries)
    {
        _scenes = scenesCount();
        positive(_config, "horizontalScrollTime", "horizontalScrollTime");
        if (entries.background)
            prop(_config.value("background"), "background");
        for (const QString& key : entries.imageLists)
            forEachItem(key, [this](const QJsonObject& item, const QString& at) { imageItem(item, at); });
        for (const QString& key : entries.clipLists)
            forEachItem(key, [this](const QJsonObject& item, const QString& at) { clipItem(item, at); });
        // A stage that doesn't need the entry may leave it out, but once it is there it has to be
        // right.
        if (entries.selectedLayer || _config.contains("selectedLayer"))
            selectedLayer();
        for (const QString& name : entries.textures)
            texture(name, name);
        // These two sequences are named here and not by the configuration, so no item check would
        // miss them.
        if (_stageId == QLatin1String("06_housing")) {
            frames("idle_tire_1", "the street cars");
            frames("idle_tire_2", "the street cars");
        }
    }

private:
    // Does not return, so the callers go on without an else: after a failed test the value at hand
    // is known to be good.
    [[noreturn]] void fail(const QString& at, const QString& what) const
    {
        throw ApplicationError(QStringLiteral("refused stage configuration of %1: %2 %3").arg(_stageId, at, what));
    }

    int scenesCount() const
    {
        const QJsonValue count = _config.value("scenesCount");
        if (!isWhole(count) || count.toInt() < 1)
            fail("scenesCount", "is no scene count");
        return count.toInt();
    }

    // The bound of 1e9 keeps the later toInt() within an int and also turns infinity away; NaN
    // fails the comparison with its own floor. Negative whole numbers pass, so callers test the
    // lower bound themselves.
    static bool isWhole(const QJsonValue& v) { return v.isDouble() && v.toDouble() == std::floor(v.toDouble()) && std::abs(v.toDouble()) < 1e9; }

    // Fractions and negative values pass; only a missing key, another JSON type or a value that
    // isn't finite fails.
    void number(const QJsonObject& o, const char* key, const QString& at) const
    {
        if (!o.value(key).isDouble() || !std::isfinite(o.value(key).toDouble()))
            fail(at + "." + key, "is missing or no number");
    }

    // Written as !(value > 0) so that NaN fails too, which value <= 0 would let through. Here `at`
    // is the full place, while number() appends the key itself.
    void positive(const QJsonObject& o, const char* key, const QString& at) const
    {
        if (!o.value(key).isDouble() || !(o.value(key).toDouble() > 0) || !std::isfinite(o.value(key).toDouble()))
            fail(at, "must be a positive number");
    }

    void prop(const QJsonValue& entry, const QString& at) const
    {
        if (!entry.isObject())
            fail(at, "is missing");
        number(entry.toObject(), "fadeInTime", at);
        number(entry.toObject(), "delayTime", at);
    }

    // Checks the list's property entry, then calls checkItem for each item that is not a "null"
    // placeholder. A placeholder still needs its name string and still counts in the index, so the
    // third item of the second scene of "glass" is reported as "glass[1][2]" whatever stands
    // before it.
    void forEachItem(const QString& key, const std::function<void(const QJsonObject&, const QString&)>& checkItem) const
    {
        prop(_config.value(LayerConfigCheck::propKeyOf(key)), LayerConfigCheck::propKeyOf(key));
        const QJsonArray scenes = sceneLists(key);
        for (int s = 0; s < scenes.size(); ++s) {
            const QJsonArray items = scenes.at(s).toArray();
            for (int i = 0; i < items.size(); ++i) {
                const QString at = QStringLiteral("%1[%2][%3]").arg(key).arg(s).arg(i);
                if (!items.at(i).isObject() || !items.at(i).toObject().value("name").isString())
                    fail(at, "has no name");
                const QJsonObject item = items.at(i).toObject();
                if (item.value("name").toString() != QLatin1String("null"))
                    checkItem(item, at);
            }
        }
    }

    // Returns the list only when it has one array per scene, so callers may index it by scene
    // number.
    QJsonArray sceneLists(const QString& key) const
    {
        const QJsonValue list = _config.value(key);
        if (!list.isArray())
            fail(key, "is missing");
        const QJsonArray scenes = list.toArray();
        if (scenes.size() != _scenes)
            fail(key, QStringLiteral("has %1 scene lists, not %2").arg(scenes.size()).arg(_scenes));
        // toArray() on anything but an array gives an empty one, so without this test a malformed
        // scene would pass as a scene with no items.
        for (int s = 0; s < scenes.size(); ++s)
            if (!scenes.at(s).isArray())
                fail(QStringLiteral("%1[%2]").arg(key).arg(s), "is no item list");
        return scenes;
    }

    // The keys can be swapped because a move names its target "x2" and "y2".
    void position(const QJsonObject& item, const QString& at, const char* x = "x", const char* y = "y") const
    {
        number(item, x, at);
        number(item, y, at);
    }

    void tiles(const QJsonObject& item, const char* key, const QString& at) const
    {
        // Missing or 0 stands for one tile.
        if (!item.contains(key))
            return;
        // The upper bound limits how many tiles one item can ask for along an axis; 64 passes and
        // 65 fails.
        const QJsonValue v = item.value(key);
        if (!isWhole(v) || v.toInt() < 0 || v.toInt() > LayerConfigCheck::MAX_TILES)
            fail(at + "." + key, QStringLiteral("must be a tile count of 1 to %1").arg(LayerConfigCheck::MAX_TILES));
    }

    // A move is optional, but one that is present must be complete. A bad target in the second
    // item of the first "glass" scene is reported as "glass[0][1].idle_move.x2".
    void move(const QJsonObject& item, const char* key, const QString& at) const
    {
        if (!item.contains(key))
            return;
        const QString moveAt = at + "." + key;
        if (!item.value(key).isObject())
            fail(moveAt, "is no move");
        const QJsonObject m = item.value(key).toObject();
        position(m, moveAt, "x2", "y2");
        positive(m, "time", moveAt + ".time");
    }

    void imageItem(const QJsonObject& item, const QString& at) const
    {
        position(item, at);
        tiles(item, "hTiles", at);
        tiles(item, "vTiles", at);
        move(item, "idle_move", at);
        move(item, "selected_move", at);
        texture(item.value("name").toString(), at);
    }

    // Layertype_Gallery appends "~scene-index" to the clip's name and reads it back from the first
    // "~". With an item called "a~b" the name "idle_a~b~2-0" would give "b~2" as the scene, which
    // is no number, and the clip would lose its scene.
    void clipName(const QString& name, const QString& at) const
    {
        if (name.isEmpty() || name.contains('~') || name.contains('-'))
            fail(at, "has a clip name with \"~\" or \"-\" or none");
    }

    // The idle frames are required of each clip, the selected ones only when "states" lists
    // "selected".
    void clipItem(const QJsonObject& item, const QString& at) const
    {
        const QString name = item.value("name").toString();
        clipName(name, at);
        position(item, at);
        positive(item, "fps", at + ".fps");
        frames("idle_" + name, at);
        bool selected = false;
        for (const QJsonValue& state : item.value("states").toArray())
            selected |= state.toString() == QLatin1String("selected");
        // -1 stands for an unknown length, either because the clip has no selected state or
        // because there are no atlases to count in.
        const int selectedFrames = selected ? frames("selected_" + name, at) : -1;
        if (!item.contains("loopFrameSelected"))
            return;
        const QJsonValue loopFrame = item.value("loopFrameSelected");
        // Frames count from 0, so a selected clip of 12 frames takes 0 to 11. With an unknown
        // length only the lower bound is tested.
        if (!isWhole(loopFrame) || loopFrame.toInt() < 0 || (selectedFrames >= 0 && loopFrame.toInt() >= selectedFrames))
            fail(at + ".loopFrameSelected", "lies outside the selected clip");
    }

    void selectedLayer() const
    {
        const QJsonArray scenes = sceneLists("selectedLayer");
        for (int s = 0; s < scenes.size(); ++s) {
            const QJsonArray items = scenes.at(s).toArray();
            const QString sceneAt = QStringLiteral("selectedLayer[%1]").arg(s);
            if (items.isEmpty() || !items.first().isObject())
                fail(sceneAt, "has no item");
            // A "null" first item leaves the whole scene without a selected layer, so the items
            // after it are not looked at.
            if (items.first().toObject().value("name").toString() == QLatin1String("null"))
                continue;
            for (int i = 0; i < items.size(); ++i) {
                const QString at = sceneAt + QStringLiteral("[%1]").arg(i);
                // An item that is no object becomes an empty one here and then fails the name
                // test.
                const QJsonObject item = items.at(i).toObject();
                if (!item.value("name").isString() || item.value("name").toString().isEmpty())
                    fail(at, "has no name");
                position(item, at);
                positive(item, "fps", at + ".fps");
                // The default of -1 makes a delay that is present but no number fail together with
                // the negative ones.
                if (item.contains("delayTime") && !(item.value("delayTime").toDouble(-1) >= 0))
                    fail(at + ".delayTime", "must not be negative");
                frames("selected_" + item.value("name").toString(), at);
            }
        }
    }

    void texture(const QString& name, const QString& at) const
    {
        if (!_resources)
            return;
        const QList<Texture> found = _resources->getTextures(name);
        // The exact name has to be among the textures found: a hit on a longer name, such as
        // "bg_10" for "bg_1", is not enough.
        if (std::none_of(found.begin(), found.end(), [&](const Texture& t) { return t.name == name; }))
            fail(at, "names the texture '" + name + "', which the atlases lack");
    }

    // The number of frames of a sequence; fails when there are none.
    int frames(const QString& prefix, const QString& at) const
    {
        // Callers must read -1 as "not known" and not as a count.
        if (!_resources)
            return -1;
        const int count = int(_resources->getTextures(prefix).size());
        if (count == 0)
            fail(at, "names the frames '" + prefix + "', which the atlases lack");
        return count;
    }

    // Borrowed, not copied: the caller's id and configuration must outlive the Checker, which
    // check() ensures by using it within one statement.
    const QString& _stageId;
    const QJsonObject& _config;
    const ResourceManager* _resources;
    int _scenes = 0;
};

} // namespace

void LayerConfigCheck::check(const QString& stageIdStr, const QJsonObject& stageConfigJsonObj, const ResourceManager* resources)
{
    const auto it = stageEntries().constFind(stageIdStr);
    if (it != stageEntries().constEnd())
        Checker(stageIdStr, stageConfigJsonObj, resources).run(*it);
}

// A key that already ends in "_scenes" loses those 7 characters first so the word isn't doubled:
// "anim_scenes" gives "anim_scenesProp", and "glass" gives "glass_scenesProp". "anim_Text" follows
// neither pattern and is answered before them.
QString LayerConfigCheck::propKeyOf(const QString& listKey)
{
    if (listKey == QLatin1String("anim_Text"))
        return QStringLiteral("anim_TextProp");
    if (listKey.endsWith(QLatin1String("_scenes")))
        return listKey.chopped(7) + QStringLiteral("_scenesProp");
    return listKey + QStringLiteral("_scenesProp");
}
