#include "PackageLayout.h"

#include <QJsonArray>

namespace PackageLayout {
namespace {

constexpr int SCENE_W = 1256;
constexpr int SCENE_H = 768;
// Frames of the character's clips, of the family's clips and of the ageing
// sequence (which must run past the latest start frame an age group uses).
constexpr int CLIP_FRAMES = 8;
constexpr int AGEING_FRAMES = 132;
constexpr int DIGIT_BLOCK = 18; // ten blocks, one per digit

Picture still(const QString& name, QSize size, QColor color, QStringList label, Look look = Look::Figure)
{
    return {name, size, color, std::move(label), 0, look};
}

Picture clip(const QString& name, QSize size, QColor color, QStringList label, int frames = CLIP_FRAMES)
{
    return {name, size, color, std::move(label), frames, Look::Figure};
}

Picture backdrop(const QString& name, QColor color, QStringList label)
{
    return still(name, {SCENE_W, SCENE_H}, color, std::move(label), Look::Backdrop);
}

QString sexWord(QChar sex) { return sex == 'f' ? QStringLiteral("Frau") : QStringLiteral("Mann"); }

QStringList characterLabel(const QString& characterId, const QString& what)
{
    return {what, sexWord(characterId.at(0)) + " " + characterId.mid(1)};
}

// The character's own pool, loaded once per run.
QList<Package> poolPackages(const QString& c)
{
    const QColor color = c.startsWith('f') ? QColor(0xC8, 0x4B, 0x7A) : QColor(0x2E, 0x6E, 0xB5);
    const QSize body(240, 420);
    Atlas idle{"humanIdleAssets", {}};
    for (int n = 1; n <= 3; ++n)
        idle.pictures << clip("idle_human_" + QString::number(n), body, color, characterLabel(c, "Warten " + QString::number(n)));
    Atlas pool{"humanPoolAssets",
               {still("static_human_1_00000", body, color.darker(130), characterLabel(c, "Beine")),
                clip("moveLeft_human", body, color, characterLabel(c, "geht rechts")),
                clip("moveRight_human", body, color, characterLabel(c, "geht links"))}};
    return {{"human/pool/" + c + "/humanIdleAssets", {idle}}, {"human/pool/" + c + "/humanPoolAssets", {pool}}};
}

int selectedGestures(const QString& stageId)
{
    if (stageId == "03_pet" || stageId == "07_vacation")
        return 3;
    if (stageId == "05_vehicles")
        return 5;
    return 1;
}

// One atlas per gesture: the pet stage counts its gestures by atlas name.
Package stageGestures(const QString& stageId, const QString& c)
{
    Package package{"human/stage/" + stageId + "/" + c, {}};
    const QColor color = c.startsWith('f') ? QColor(0xD8, 0x6A, 0x94) : QColor(0x4A, 0x86, 0xC8);
    for (int n = 1; n <= selectedGestures(stageId); ++n) {
        const QString name = "selected_human_" + QString::number(n);
        package.atlases << Atlas{name, {clip(name, {240, SCENE_H}, color, characterLabel(c, stageId.mid(3) + " Geste " + QString::number(n)))}};
    }
    return package;
}

Picture ageing(QChar sex)
{
    return clip("selected_human_1", {160, 320}, sex == 'f' ? QColor(0xC8, 0x4B, 0x7A) : QColor(0x2E, 0x6E, 0xB5),
                {"Altern", sexWord(sex)}, AGEING_FRAMES);
}

// The timelapse stands its ageing figure at the design's left edge, which
// wide stages cut off: the figure keeps clear of it, feet on the ground.
Picture timelapseAgeing(QChar sex)
{
    Picture picture = ageing(sex);
    picture.size = {200, 560};
    picture.look = Look::FigureRight;
    return picture;
}

Picture digitStrip()
{
    // Wider than its glyph: the year clock overlaps neighbouring digits by 16.
    return {"selected_numbersSlow_1", {56, 64}, QColor(0x0C, 0x0C, 0x0C), {}, 10 * DIGIT_BLOCK, Look::Digit};
}

QList<Picture> landscape()
{
    return {still("clouds_1", {SCENE_W, 200}, QColor(0xF4, 0xF8, 0xFB), {"Wolken"}, Look::Seamless),
            still("city_2", {SCENE_W, 300}, QColor(0x9C, 0xB4, 0xC8), {"Stadt fern"}, Look::Seamless),
            still("city_1", {SCENE_W, 300}, QColor(0x7A, 0x94, 0xAA), {"Stadt nah"}, Look::Seamless),
            still("ground_1", {SCENE_W, 220}, QColor(0xAC, 0xBC, 0x76), {"Wiese"}, Look::Seamless),
            still("bush_1", {220, 120}, QColor(0x5E, 0x8C, 0x3A), {"Busch"}),
            still("tree_1", {200, 420}, QColor(0x4E, 0x7C, 0x32), {"Baum 1"}),
            still("tree_2", {180, 480}, QColor(0x3E, 0x6C, 0x2A), {"Baum 2"}),
            still("table_1", {500, 300}, QColor(0xFF, 0xFF, 0xFF), {}, Look::Panel)};
}

// The family's idle clips last 7 s (the baby), 2 s (kids and partners) and
// 1 s (teens) at 18 frames per second, so the figures' 5 s idle rhythm meets
// both a clip shorter and one longer than it.
constexpr int BABY_FRAMES = 126;
constexpr int KID_FRAMES = 36;
constexpr int TEEN_FRAMES = 18;
constexpr int PARTNER_FRAMES = 36;

QList<Picture> family()
{
    QList<Picture> list;
    // About one slot (80) wide each, as the family's rows are laid out.
    list << clip("idle_baby_1", {90, 140}, QColor(0xF2, 0xB1, 0x34), {"Baby"}, BABY_FRAMES);
    for (const QString group : {"kid", "teen"})
        for (const QString gender : {"Girl", "Boy"})
            for (int n = 1; n <= 2; ++n)
                list << clip("idle_" + group + gender + "_" + QString::number(n),
                             group == "kid" ? QSize(80, 200) : QSize(90, 300),
                             gender == "Girl" ? QColor(0xE0, 0x7B, 0xA0) : QColor(0x5A, 0x9B, 0xD6),
                             {group == "kid" ? "Kind" : "Jugend", gender == "Girl" ? "Mädchen" : "Junge", QString::number(n)},
                             group == "kid" ? KID_FRAMES : TEEN_FRAMES);
    return list;
}

Package partnerPackage(QChar sex, int decade)
{
    const QString g(sex);
    const QColor color = sex == 'f' ? QColor(0xB0, 0x3A, 0x6A) : QColor(0x24, 0x5A, 0x9A);
    const QStringList label = {"Partner", sexWord(sex) + " " + QString::number(decade)};
    Atlas atlas{"partner_" + g + QString::number(decade),
                {clip("idle_" + g + "_partner_1", {100, 300}, color, label + QStringList{"1"}, PARTNER_FRAMES),
                 clip("idle_" + g + "_partner_2", {100, 300}, color, label + QStringList{"2"}, PARTNER_FRAMES),
                 still("static_" + g + "_partner_1_00000", {100, 200}, color.darker(130), label)}};
    return {"stageAssetsPkg/01_intro/partnerPackage/" + g + QString::number(decade), {atlas}};
}

const QStringList PETS = {"hamster", "dog", "horse", "nopet"};
const QStringList PET_WORDS = {"Kleintier", "Hund", "Pferd", "kein Tier"};
const QStringList VEHICLES = {"bicycle", "motorbike", "bus", "smallCar", "middleCar", "bigCar", "walker"};
const QStringList VEHICLE_WORDS = {"Fahrrad", "Motorrad", "Bus", "Kleinwagen", "Mittelklasse", "Oberklasse", "zu Fuß"};
const QStringList HOMES = {"flat", "townhouse", "house"};
const QStringList HOME_WORDS = {"Wohnung", "Reihenhaus", "Haus"};
const QStringList TRIPS = {"camping", "beach", "cruise"};
const QStringList TRIP_WORDS = {"Camping", "Strand", "Kreuzfahrt"};

QList<Picture> backgrounds(int count, QColor color, const QStringList& words)
{
    QList<Picture> list;
    for (int n = 0; n < count; ++n)
        list << backdrop("bg_" + QString::number(n), color, {words.value(n), "Szene " + QString::number(n)});
    return list;
}

QList<Picture> gallery(const QStringList& names, const QStringList& words, QSize size, QColor color, bool selected)
{
    QList<Picture> list;
    for (int n = 0; n < names.size(); ++n) {
        list << clip("idle_" + names[n], size, color, {words[n]});
        if (selected)
            list << clip("selected_" + names[n], size, color.lighter(120), {words[n], "gewählt"});
    }
    return list;
}

QList<Package> ownPackages()
{
    QList<Package> list;
    list << Package{"stageAssetsPkg/01_preIntro",
                    {{"preIntroAssets", {backdrop("bg_0", QColor(0xD9, 0xEA, 0xF6), {"Zukunftsplaner"})}}}};
    Atlas petBg{"petBackgrounds", backgrounds(4, QColor(0xAC, 0xBC, 0x76), PET_WORDS)};
    Atlas pet{"petAssets",
              gallery(PETS, PET_WORDS, {260, 220}, QColor(0x8A, 0x5A, 0x2E), true)
                  << still("glass", {300, 200}, QColor(0xCF, 0xE8, 0xF0), {"Glas"})
                  << still("marquiese", {SCENE_W, 120}, QColor(0xE7, 0x6F, 0x30), {"Markise"})
                  << clip("selected_hearts", {160, 160}, QColor(0xE0, 0x30, 0x50), {"Herzen"})};
    list << Package{"stageAssetsPkg/03_pet", {petBg, pet}};
    Atlas vehicleBg{"vehicleBackgrounds", backgrounds(7, QColor(0x4A, 0xA3, 0xBA), VEHICLE_WORDS)};
    Atlas vehicle{"vehicleAssets",
                  gallery(VEHICLES, VEHICLE_WORDS, {360, 220}, QColor(0x3A, 0x3A, 0x4A), false)
                      << clip("idle_bird", {80, 60}, QColor(0x30, 0x30, 0x30), {"Vogel"})
                      << still("pavement", {SCENE_W, 80}, QColor(0xB8, 0xB0, 0xA4), {"Gehweg"}, Look::Seamless)
                      << still("street", {SCENE_W, 120}, QColor(0x60, 0x60, 0x66), {"Straße"}, Look::Seamless)};
    list << Package{"stageAssetsPkg/05_vehicles", {vehicleBg, vehicle}};
    QList<Picture> homes;
    for (int n = 0; n < HOMES.size(); ++n)
        homes << still("h_" + HOMES[n], {520, 420}, QColor(0xEA, 0xC8, 0x9E), {HOME_WORDS[n]});
    homes << still("h_clouds", {SCENE_W, 200}, QColor(0xFF, 0xFF, 0xFF), {"Wolken"}, Look::Seamless)
          // The skyline reaches down to the street of scene 0 and under
          // the meadow of scenes 1 and 2, and the meadow to the bottom
          // edge, so no scene leaves a gap beneath its houses.
          << still("h_skyline", {SCENE_W, 460}, QColor(0xA8, 0xB8, 0xC8), {"Skyline"}, Look::Seamless)
          << still("h_meadow", {SCENE_W, 208}, QColor(0x9C, 0xBC, 0x66), {"Wiese"}, Look::Seamless)
          << still("h_tree", {180, 360}, QColor(0x4E, 0x7C, 0x32), {"Baum"})
          << still("h_street", {SCENE_W, 120}, QColor(0x60, 0x60, 0x66), {"Straße"}, Look::Seamless)
          << still("h_front", {300, 160}, QColor(0x7A, 0x5A, 0x3A), {"Zaun"})
          << still("car_1", {420, 180}, QColor(0xC0, 0x30, 0x30), {"Auto 1"})
          << still("car_2", {420, 150}, QColor(0x30, 0x60, 0xC0), {"Auto 2"})
          << clip("idle_tire_1", {70, 70}, QColor(0x20, 0x20, 0x20), {"Reifen"})
          << clip("idle_tire_2", {60, 60}, QColor(0x20, 0x20, 0x20), {"Reifen"})
          << clip("idle_smoke", {80, 160}, QColor(0xB0, 0xB0, 0xB0), {"Rauch"})
          << clip("selected_keys", {160, 160}, QColor(0xF2, 0xB1, 0x34), {"Schlüssel"});
    list << Package{"stageAssetsPkg/06_housing", {{"housingAssets", homes}}};
    Atlas trip{"vacationAssets",
               gallery(TRIPS, TRIP_WORDS, {300, 240}, QColor(0x2E, 0x8A, 0x9A), true)
                   // The incoming scene's copy lies one scene width over the
                   // centre's during a scroll: a pattern with a coarser
                   // period would show the seam.
                   << still("bgStatic_0", {1024, SCENE_H}, QColor(0xEB, 0xE7, 0xE6), {}, Look::Paper)
                   << still("postcard_back", {707, 449}, QColor(0xF8, 0xF4, 0xEA), {"Postkarte"})
                   << clip("idle_caption", {400, 80}, QColor(0x55, 0x4B, 0x49), {"Urlaub"})};
    for (int n = 0; n < TRIPS.size(); ++n)
        trip.pictures << still("postcard_" + TRIPS[n], {707, 449}, QColor(0x9A, 0xC8, 0xE0), {TRIP_WORDS[n]})
                      << still("item_" + TRIPS[n], {200, 160}, QColor(0xE7, 0x6F, 0x30), {TRIP_WORDS[n], "Detail"});
    list << Package{"stageAssetsPkg/07_vacation", {trip}};
    for (const QChar sex : {QChar('f'), QChar('m')}) {
        list << Package{"stageAssetsPkg/01_intro/" + QString(sex), {{"introHuman", {ageing(sex)}}}};
        list << Package{"stageAssetsPkg/08_timelapse/" + QString(sex), {{"timelapseHuman", {timelapseAgeing(sex)}}}};
    }
    list << Package{"stageAssetsPkg/01_intro/stageAssets", {{"introAssets", landscape() << digitStrip()}, {"familyAssets", family()}}};
    QList<Picture> journey = landscape() << digitStrip();
    // The orbit view turns about the middle of the stage's bottom edge: the
    // planet there, its air and clouds around it, sun, moon and balloon
    // circling above, all under a dark sky.
    auto orbit = [](const QString& name, int side, QColor color, QStringList label, int body = 0, int stars = 0) {
        Picture picture = still(name, {side, side}, color, std::move(label), Look::Orbit);
        picture.edge = body;
        picture.radius = stars;
        return picture;
    };
    journey << orbit("space", 1100, QColor(0x10, 0x18, 0x40), {"Weltall"})
            << orbit("stars", 1100, QColor(0xFF, 0xFF, 0xE0), {}, 0, 160)
            << orbit("atmosphere", 760, QColor(0x6A, 0x9A, 0xD8), {})
            << orbit("sun", 1000, QColor(0xFF, 0xC8, 0x30), {"Sonne"}, 130)
            << orbit("moon", 880, QColor(0xE0, 0xE0, 0xD0), {"Mond"}, 90)
            << orbit("baloon", 780, QColor(0xE7, 0x6F, 0x30), {"Ballon"}, 70)
            << orbit("clouds", 700, QColor(0xF4, 0xF8, 0xFB), {}, 0, 40)
            << orbit("planet", 600, QColor(0x8A, 0x6A, 0xC8), {"Planet"});
    list << Package{"stageAssetsPkg/08_timelapse/stageAssets", {{"timelapseAssets", journey}}};
    for (const QChar sex : {QChar('f'), QChar('m')})
        for (int decade : {30, 40, 50})
            list << partnerPackage(sex, decade);
    return list;
}

QJsonObject prop(double fadeIn = 0.5, double delay = 0.1)
{
    return {{"fadeInTime", fadeIn}, {"delayTime", delay}};
}

QJsonObject imageItem(const QString& name, int x, int y)
{
    return {{"name", name}, {"x", x}, {"y", y}};
}

QJsonObject clipItem(const QString& name, int x, int y, bool selected = false)
{
    QJsonObject item{{"name", name}, {"x", x}, {"y", y}, {"fps", 12}};
    if (selected)
        item.insert("states", QJsonArray{"selected"});
    return item;
}

// A per-scene item list: one array of items per scene.
QJsonArray perScene(int scenes, const std::function<QJsonArray(int)>& items)
{
    QJsonArray list;
    for (int n = 0; n < scenes; ++n)
        list.append(items(n));
    return list;
}

QJsonArray onlyScene(int scenes, int scene, QJsonArray items)
{
    return perScene(scenes, [&](int n) { return n == scene ? items : QJsonArray{}; });
}

void addList(QJsonObject& config, const QString& key, QJsonArray list)
{
    config.insert(key, list);
    const QString propKey = key.endsWith("_scenes") ? key.chopped(7) + "_scenesProp"
                            : key == "anim_Text"    ? QStringLiteral("anim_TextProp")
                                                    : key + "_scenesProp";
    config.insert(propKey, prop());
}

void petConfig(QJsonObject& c)
{
    c.insert("background", prop());
    addList(c, "glass", perScene(4, [](int) { return QJsonArray{imageItem("glass", 478, 300)}; }));
    addList(c, "marquiese", perScene(4, [](int) { return QJsonArray{imageItem("marquiese", 0, 0)}; }));
    addList(c, "anim_scenes", perScene(4, [](int n) {
                return n == 3 ? QJsonArray{clipItem("null", 0, 0)} : QJsonArray{clipItem(PETS[n], 498, 420, true)};
            }));
    c.insert("selectedLayer", perScene(4, [](int n) {
                 return n == 3 ? QJsonArray{QJsonObject{{"name", "null"}}}
                               : QJsonArray{QJsonObject{{"name", "hearts"}, {"x", 548}, {"y", 260}, {"fps", 12}, {"loop", true}}};
             }));
}

void vehicleConfig(QJsonObject& c)
{
    c.insert("background", prop());
    QJsonObject pavement = imageItem("pavement", 0, 600);
    addList(c, "pavement", perScene(7, [&](int) { return QJsonArray{pavement}; }));
    addList(c, "street", perScene(7, [](int) { return QJsonArray{imageItem("street", 0, 648)}; }));
    // The bird flies far behind; the vehicle stands on the pavement, in
    // front of it and clear of the street above both.
    addList(c, "anim1_scenes", perScene(7, [](int) { return QJsonArray{clipItem("bird", 900, 120)}; }));
    addList(c, "anim2_scenes", perScene(7, [](int n) { return QJsonArray{clipItem(VEHICLES[n], 448, 420)}; }));
}

void housingConfig(QJsonObject& c)
{
    const struct { QString key; int scene; QJsonArray items; } lists[] = {
        {"sc0_bgClouds", 0, {imageItem("h_clouds", 0, 40)}},   {"sc0_skyline", 0, {imageItem("h_skyline", 0, 200)}},
        {"sc0_houses", 0, {imageItem("h_flat", 368, 200)}},     {"sc0_trees", 0, {imageItem("h_tree", 900, 260)}},
        {"sc0_street", 0, {imageItem("h_street", 0, 648)}},     {"sc1_bgClouds", 1, {imageItem("h_clouds", 0, 40)}},
        {"sc1_skyline", 1, {imageItem("h_skyline", 0, 200)}},   {"sc1_meadow", 1, {imageItem("h_meadow", 0, 560)}},
        {"sc1_houses", 1, {imageItem("h_townhouse", 368, 200)}}, {"sc1_trees", 1, {imageItem("h_tree", 120, 260)}},
        {"sc2_bgClouds", 2, {imageItem("h_clouds", 0, 40)}},   {"sc2_skyline1", 2, {imageItem("h_skyline", 0, 160)}},
        {"sc2_skyline2", 2, {imageItem("h_skyline", 0, 200)}},  {"sc2_skyline3", 2, {imageItem("h_meadow", 0, 560)}},
        {"sc2_houses", 2, {imageItem("h_house", 368, 200)}},
    };
    for (const auto& list : lists)
        addList(c, list.key, onlyScene(3, list.scene, list.items));
    addList(c, "frontItems", perScene(3, [](int) {
                QJsonObject item = imageItem("h_front", 40, 620);
                item.insert("idle_move", QJsonObject{{"x2", 60}, {"y2", 620}, {"time", 3}, {"loop", true}, {"pingPong", true}});
                return QJsonArray{item};
            }));
    addList(c, "sc1_anims", onlyScene(3, 1, {clipItem("smoke", 600, 120)}));
    addList(c, "sc2_anims", onlyScene(3, 2, {clipItem("smoke", 640, 120)}));
    c.insert("selectedLayer", perScene(3, [](int) {
                 return QJsonArray{QJsonObject{{"name", "keys"}, {"x", 548}, {"y", 300}, {"fps", 12}}};
             }));
}

void vacationConfig(QJsonObject& c)
{
    addList(c, "tiledBg", perScene(3, [](int) { return QJsonArray{QJsonObject{{"name", "bgStatic_0"}, {"x", 0}, {"y", 0}, {"hTiles", 3}}}; }));
    addList(c, "postcardBack", perScene(3, [](int) { return QJsonArray{imageItem("postcard_back", 327, 120)}; }));
    addList(c, "postcardFront", perScene(3, [](int n) { return QJsonArray{imageItem("postcard_" + TRIPS[n], 327, 120)}; }));
    addList(c, "movingItems", perScene(3, [](int n) {
                QJsonObject item = imageItem("item_" + TRIPS[n], 700, 380);
                item.insert("idle_move", QJsonObject{{"x2", 720}, {"y2", 360}, {"time", 2}, {"loop", true}, {"pingPong", true}});
                item.insert("selected_move", QJsonObject{{"x2", 700}, {"y2", 300}, {"time", 1}});
                return QJsonArray{item};
            }));
    addList(c, "anim_scenes", perScene(3, [](int n) { return QJsonArray{clipItem(TRIPS[n], 420, 300, true)}; }));
    addList(c, "anim_Text", perScene(3, [](int) { return QJsonArray{clipItem("caption", 427, 560)}; }));
}

} // namespace

int scenesCount(const QString& stageId)
{
    static const QHash<QString, int> counts = {{"01_preIntro", 1}, {"01_intro", 2}, {"03_pet", 4}, {"05_vehicles", 7},
                                               {"06_housing", 3},  {"07_vacation", 3}, {"08_timelapse", 1}};
    return counts.value(stageId);
}

QColor transitionColor(const QString& id)
{
    static const QHash<QString, QRgb> colors = {{"01_preIntro", 0xD9EAF6}, {"01_intro", 0xD9EAF6}, {"03_pet", 0xACBC76},
                                                {"05_vehicles", 0x4AA3BA}, {"06_housing", 0xEAE8E3}, {"07_vacation", 0xEBE7E6},
                                                {"08_timelapse", 0xBFA174}, {"exitWizard", 0x000000}};
    return QColor::fromRgb(colors.value(id));
}

QList<Package> stagePackages()
{
    QList<Package> list;
    for (const QString& c : CHARACTER_IDS) {
        list << poolPackages(c);
        for (const char* stageId : {"01_preIntro", "03_pet", "05_vehicles", "06_housing", "07_vacation"})
            list << stageGestures(stageId, c);
    }
    return list << ownPackages();
}

// A control skin of the GUI packages: raised face, pressed face, or both.
static Picture skin(const QString& name, QSize size, QColor face, int edge, int radius, Look look = Look::Skin)
{
    Picture picture = still(name, size, face, {}, look);
    picture.edge = edge;
    picture.radius = radius;
    return picture;
}

QList<Package> guiPackages()
{
    const QStringList icons = {"icon-add", "icon-arrow-up", "icon-check", "icon-close", "icon-edit", "icon-settings",
                               "icon-left", "icon-right", "icon-arrow-left", "icon-arrow-right", "icon-delete"};
    // Per package: the controls' scale s (1 up to 768 pixels high, else 2) and
    // the icon cell, 96 pixels times the package's graphics scale.
    const QList<int> guiScales = {1, 2, 2, 2};
    const QList<double> gfxScales = {0.5, 1, 1.25, 1.5};
    const QColor white(0xFF, 0xFF, 0xFF), pale(0xE8, 0xEE, 0xF0), green(0x64, 0xB4, 0x2D), purple(0x7A, 0x3A, 0x9A);
    QList<Package> list;
    for (int i = 0; i < GUI_PACKAGES.size(); ++i) {
        const int s = guiScales[i];
        const int cell = int(96 * gfxScales[i]);
        const int line = 6 * s, purpleLine = 14 * s;
        // The 9-slice skins are as small as their grid allows (borders 20s,
        // centre 2s): the buttons stretch them to their captions.
        const QSize grid(42 * s, cell), thumb(42 * s, cell + line);
        const int r = 10 * s;
        Atlas atlas{"gui", {}};
        for (const QString& icon : icons)
            atlas.pictures << still(icon, {cell * 3 / 5, cell * 3 / 5}, QColor(0x00, 0x9B, 0xA5), {}, Look::Glyph);
        atlas.pictures << skin("btn-up-skin", grid, white, line, r)
                       << skin("btn-down-skin", grid, white.darker(104), line, r, Look::SkinDown)
                       << skin("btn-disabled-skin", grid, pale, line, r)
                       << skin("btn-alternative-down-skin", grid, pale.darker(106), line, r, Look::SkinDown)
                       << skin("btn-simple-green-up-skin", {cell, cell}, green, line, cell / 4)
                       << skin("btn-simple-green-down-skin", {cell, cell}, green.darker(108), line, cell / 4, Look::SkinDown)
                       << skin("btn-simple-green-disabled-skin", {cell, cell}, QColor(0xB8, 0xD8, 0xA0), line, cell / 4)
                       << skin("btn-simple-purple-up-skin", {cell, cell + purpleLine - line}, purple, purpleLine, cell / 4)
                       << skin("btn-simple-purple-down-skin", {cell, cell + purpleLine - line}, purple.darker(110), purpleLine, cell / 4, Look::SkinDown)
                       << skin("btn-simple-purple-disabled-skin", {cell, cell + purpleLine - line}, QColor(0xC4, 0xA8, 0xD2), purpleLine, cell / 4)
                       << skin("bg-number-indicator", grid, QColor(0xE3, 0xE9, 0xEB), 0, r)
                       << skin("btn-number-indicator", thumb, QColor(0xA5, 0x00, 0x32), line, r)
                       << skin("bg-alert-skin", {96 * s, 96 * s}, white, 2 * s, 12 * s);
        list << Package{"gui_elements/" + GUI_PACKAGES[i], {atlas}};
    }
    return list;
}

QList<Sound> sounds()
{
    QList<Sound> list = {{"gui", "click", 0.08, 1200}, {"gui", "swipe", 0.25, 500}, {"gui", "toggle", 0.1, 900},
                         {"gui", "photo", 0.3, 1800}, {"00_wizard", "00_wizard_ambience", 2.0, 220}};
    double pitch = 260;
    for (const QString& stageId : STAGE_IDS) {
        for (int n = 0; n < scenesCount(stageId); ++n) {
            list << Sound{stageId, stageId + "_ambience_" + QString::number(n), 2.0, pitch + 20 * n};
            list << Sound{stageId, stageId + "_select_" + QString::number(n), 0.4, 2 * pitch + 40 * n};
        }
        list << Sound{stageId, stageId + "_start", 0.4, 3 * pitch} << Sound{stageId, stageId + "_continue", 0.4, 3.5 * pitch};
        pitch += 30;
    }
    list << Sound{"08_timelapse", "custom_sound_1", 2.0, 330} << Sound{"08_timelapse", "custom_sound_2", 1.0, 440};
    return list;
}

QStringList clipIds()
{
    return STAGE_IDS + QStringList{"exitWizard"};
}

QJsonObject stageConfig(const QString& stageId)
{
    QJsonObject config{{"scenesCount", scenesCount(stageId)},
                       {"horizontalScrollTime", 1.2},
                       {"humanProps", QJsonObject{{"fps", 12}, {"ammountIdleAnims", 3}}}};
    if (stageId == "03_pet")
        petConfig(config);
    else if (stageId == "05_vehicles")
        vehicleConfig(config);
    else if (stageId == "06_housing")
        housingConfig(config);
    else if (stageId == "07_vacation")
        vacationConfig(config);
    return config;
}

} // namespace PackageLayout
