#include "PackageLayout.h"

#include "HomeArt.h"
#include "LandscapeArt.h"
#include "People.h"
#include "PetArt.h"
#include "SpaceArt.h"
#include "TripArt.h"
#include "VehicleArt.h"

#include <QJsonArray>

namespace PackageLayout {
namespace {

using ArtKit::Painter;
using FigureArt::HandProp;
using FigureArt::HeadProp;
using Motion::Kind;

constexpr int SCENE_W = 1256;
constexpr int SCENE_H = 768;
// Frames of the character's clips, of the family's clips and of the ageing
// sequence (which must run past the latest start frame an age group uses).
constexpr int CLIP_FRAMES = 8;
constexpr int AGEING_FRAMES = 132;
constexpr int DIGIT_BLOCK = 18; // ten blocks, one per digit

Picture still(const QString& name, QSize size, Painter paint)
{
    Picture picture;
    picture.name = name;
    picture.size = size;
    picture.paint = std::move(paint);
    return picture;
}

Picture clip(const QString& name, QSize size, Painter paint, int frames = CLIP_FRAMES)
{
    Picture picture = still(name, size, std::move(paint));
    picture.frames = frames;
    return picture;
}

// A picture drawn by one of the controls' own looks.
Picture control(const QString& name, QSize size, QColor color, Look look)
{
    Picture picture;
    picture.name = name;
    picture.size = size;
    picture.color = color;
    picture.look = look;
    return picture;
}

Picture backdrop(const QString& name, LandscapeArt::Backdrop motif)
{
    return still(name, {SCENE_W, SCENE_H}, LandscapeArt::backdrop(motif));
}

// The character's look: its sex and the middle of its decade.
FigureArt::Person characterOf(const QString& c) { return People::character(c.at(0), c.mid(1).toInt() + 5); }

// The character's own pool, loaded once per run. The clips draw the whole
// figure, so a walk moves the legs; the still lower body under them is the
// figure's shadow on the ground.
QList<Package> poolPackages(const QString& c)
{
    const FigureArt::Person person = characterOf(c);
    const QSize body(240, 420);
    const Kind idles[] = {Kind::Wave, Kind::Watch, Kind::HandsOnHips};
    Atlas idle{"humanIdleAssets", {}};
    for (int n = 1; n <= 3; ++n)
        idle.pictures << clip("idle_human_" + QString::number(n), body, People::characterClip(person, idles[n - 1]));
    // "moveLeft_human" plays while the scenery moves left: the character walks right.
    Atlas pool{"humanPoolAssets",
               {still("static_human_1_00000", body, People::characterGround()),
                clip("moveLeft_human", body, People::characterClip(person, Kind::WalkRight)),
                clip("moveRight_human", body, People::characterClip(person, Kind::WalkLeft))}};
    return {{"human/pool/" + c + "/humanIdleAssets", {idle}}, {"human/pool/" + c + "/humanPoolAssets", {pool}}};
}

struct Gesture
{
    Kind kind;
    HeadProp head = HeadProp::None;
    HandProp held = HandProp::None;
};

// The character's gestures after a pick, in the order the stages number
// them: joy over a pet; a helmet, a bus ticket, a car key or a march for
// the ways to travel; cheers for a home; hat, sunglasses or captain's cap
// for the holidays.
QList<Gesture> gesturesOf(const QString& stageId)
{
    if (stageId == "03_pet")
        return {{Kind::Cheer}, {Kind::Clap}, {Kind::HeartHands}};
    if (stageId == "05_vehicles")
        return {{Kind::ThumbsUp, HeadProp::BikeHelmet},
                {Kind::HoldUp, HeadProp::None, HandProp::Helmet},
                {Kind::HoldUp, HeadProp::None, HandProp::Ticket},
                {Kind::HoldUp, HeadProp::None, HandProp::Key},
                {Kind::March}};
    if (stageId == "07_vacation")
        return {{Kind::Wave, HeadProp::SunHat}, {Kind::Cheer, HeadProp::Sunglasses}, {Kind::Salute, HeadProp::CaptainCap}};
    if (stageId == "06_housing")
        return {{Kind::Cheer}};
    return {{Kind::Wave}};
}

// One atlas per gesture: the pet stage counts its gestures by atlas name.
Package stageGestures(const QString& stageId, const QString& c)
{
    Package package{"human/stage/" + stageId + "/" + c, {}};
    const FigureArt::Person person = characterOf(c);
    const QList<Gesture> gestures = gesturesOf(stageId);
    for (int n = 1; n <= gestures.size(); ++n) {
        const QString name = "selected_human_" + QString::number(n);
        const Gesture& g = gestures[n - 1];
        package.atlases << Atlas{name, {clip(name, {240, SCENE_H}, People::characterClip(person, g.kind, g.head, g.held))}};
    }
    return package;
}

// The family stage lays its opening figure at the view's top: the character
// as it shows zoomed into its big pose, one still per decade (the stage
// stops on its decade's frame), so the frames of a decade share one picture.
Picture bigPose(QChar sex)
{
    return clip("selected_human_1", {330, SCENE_H}, People::bigPose(sex), AGEING_FRAMES);
}

// The timelapse stands its ageing figure at the design's left edge, which
// wide stages cut off: the figure keeps to the right three fifths, feet on
// the ground.
Picture timelapseAgeing(QChar sex)
{
    return clip("selected_human_1", {200, 560}, People::ageing(sex, 0.6), AGEING_FRAMES);
}

Picture digitStrip()
{
    // Wider than its glyph: the year clock overlaps neighbouring digits by 16.
    Picture picture = control("selected_numbersSlow_1", {56, 64}, QColor(0x0C, 0x0C, 0x0C), Look::Digit);
    picture.frames = 10 * DIGIT_BLOCK;
    return picture;
}

QList<Picture> landscape()
{
    using namespace LandscapeArt;
    return {still("clouds_1", {SCENE_W, 200}, clouds(1)),
            still("city_2", {SCENE_W, 300}, city(City::Far)),
            still("city_1", {SCENE_W, 300}, city(City::Near)),
            still("ground_1", {SCENE_W, 220}, meadow(1)),
            still("bush_1", {220, 120}, bush()),
            still("tree_1", {200, 420}, tree(Tree::Round)),
            still("tree_2", {180, 480}, tree(Tree::Tall)),
            control("table_1", {500, 300}, QColor(0xFF, 0xFF, 0xFF), Look::Panel)};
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
    list << clip("idle_baby_1", {90, 140}, People::stroller(), BABY_FRAMES);
    const Kind kidMotions[] = {Kind::Hop, Kind::Wave}, teenMotions[] = {Kind::Phone, Kind::Wave};
    for (const QString group : {"kid", "teen"})
        for (const QString gender : {"Girl", "Boy"})
            for (int n = 1; n <= 2; ++n) {
                const QChar sex = gender == "Girl" ? 'f' : 'm';
                const bool isKid = group == "kid";
                list << clip("idle_" + group + gender + "_" + QString::number(n), isKid ? QSize(80, 200) : QSize(90, 300),
                             People::member(isKid ? People::kid(sex, n) : People::teen(sex, n),
                                            isKid ? kidMotions[n - 1] : teenMotions[n - 1]),
                             isKid ? KID_FRAMES : TEEN_FRAMES);
            }
    return list;
}

Package partnerPackage(QChar sex, int decade)
{
    const QString g(sex);
    const FigureArt::Person person = People::partner(sex, decade + 3);
    // The wizard lays the still lower body 160 down, under the clip.
    constexpr double LOWER_TOP = 160, LOWER_H = 200;
    Atlas atlas{"partner_" + g + QString::number(decade),
                {clip("idle_" + g + "_partner_1", {100, 300}, People::partnerUpper(person, Kind::Wave, LOWER_TOP, LOWER_H), PARTNER_FRAMES),
                 clip("idle_" + g + "_partner_2", {100, 300}, People::partnerUpper(person, Kind::Think, LOWER_TOP, LOWER_H), PARTNER_FRAMES),
                 still("static_" + g + "_partner_1_00000", {100, 200}, People::partnerLower(person, LOWER_TOP, LOWER_H))}};
    return {"stageAssetsPkg/01_intro/partnerPackage/" + g + QString::number(decade), {atlas}};
}

// The stage's own names for its options (texture names), each with the
// picture of that option.
const QStringList PETS = {"hamster", "dog", "horse", "nopet"};
const PetArt::Kind PET_KINDS[] = {PetArt::Kind::Hamster, PetArt::Kind::Dog, PetArt::Kind::Horse, PetArt::Kind::None};
const QStringList VEHICLES = {"bicycle", "motorbike", "bus", "smallCar", "middleCar", "bigCar", "walker"};
const VehicleArt::Kind VEHICLE_KINDS[] = {VehicleArt::Kind::Bicycle,   VehicleArt::Kind::Motorbike, VehicleArt::Kind::Bus,
                                          VehicleArt::Kind::SmallCar,  VehicleArt::Kind::MiddleCar, VehicleArt::Kind::BigCar,
                                          VehicleArt::Kind::Walker};
const QStringList HOMES = {"flat", "townhouse", "house"};
const HomeArt::Kind HOME_KINDS[] = {HomeArt::Kind::Flat, HomeArt::Kind::RowHouse, HomeArt::Kind::DetachedHouse};
const QStringList TRIPS = {"camping", "beach", "cruise"};
const TripArt::Kind TRIP_KINDS[] = {TripArt::Kind::Camping, TripArt::Kind::Seaside, TripArt::Kind::Cruise};

QList<Picture> backgrounds(const QList<LandscapeArt::Backdrop>& motifs)
{
    QList<Picture> list;
    for (int n = 0; n < motifs.size(); ++n)
        list << backdrop("bg_" + QString::number(n), motifs[n]);
    return list;
}

QList<Package> ownPackages()
{
    using LandscapeArt::Backdrop;
    QList<Package> list;
    list << Package{"stageAssetsPkg/01_preIntro", {{"preIntroAssets", {backdrop("bg_0", Backdrop::Morning)}}}};
    Atlas petBg{"petBackgrounds", backgrounds({Backdrop::Garden, Backdrop::DogGarden, Backdrop::Paddock, Backdrop::EmptyGarden})};
    Atlas pet{"petAssets", {}};
    for (int n = 0; n < PETS.size(); ++n)
        pet.pictures << clip("idle_" + PETS[n], {260, 220}, PetArt::pet(PET_KINDS[n], false))
                     << clip("selected_" + PETS[n], {260, 220}, PetArt::pet(PET_KINDS[n], true));
    pet.pictures << still("glass", {300, 200}, LandscapeArt::windowPane())
                 << still("marquiese", {SCENE_W, 120}, LandscapeArt::awning())
                 << clip("selected_hearts", {160, 160}, PetArt::hearts());
    list << Package{"stageAssetsPkg/03_pet", {petBg, pet}};
    Atlas vehicleBg{"vehicleBackgrounds", backgrounds({Backdrop::Park, Backdrop::CountryRoad, Backdrop::BusStop, Backdrop::Town,
                                                       Backdrop::Suburb, Backdrop::Boulevard, Backdrop::Footpath})};
    Atlas vehicle{"vehicleAssets", {}};
    for (int n = 0; n < VEHICLES.size(); ++n)
        vehicle.pictures << clip("idle_" + VEHICLES[n], {360, 220}, VehicleArt::vehicle(VEHICLE_KINDS[n]));
    vehicle.pictures << clip("idle_bird", {80, 60}, VehicleArt::bird())
                     << still("pavement", {SCENE_W, 80}, LandscapeArt::pavement())
                     << still("street", {SCENE_W, 120}, LandscapeArt::street());
    list << Package{"stageAssetsPkg/05_vehicles", {vehicleBg, vehicle}};
    QList<Picture> homes;
    for (int n = 0; n < HOMES.size(); ++n)
        homes << still("h_" + HOMES[n], {520, 420}, HomeArt::home(HOME_KINDS[n]));
    // The stage's sky ends 384 down (184 into the skyline at 200).
    homes << still("h_clouds", {SCENE_W, 200}, LandscapeArt::clouds(4))
          // The skyline reaches down to the street of scene 0 and under
          // the meadow of scenes 1 and 2, and the meadow to the bottom
          // edge, so no scene leaves a gap beneath its houses.
          << still("h_skyline", {SCENE_W, 460}, LandscapeArt::skyline(184))
          << still("h_meadow", {SCENE_W, 208}, LandscapeArt::meadow(5))
          << still("h_tree", {180, 360}, LandscapeArt::tree(LandscapeArt::Tree::Small))
          << still("h_street", {SCENE_W, 120}, LandscapeArt::street())
          << still("h_front", {300, 160}, HomeArt::hedge())
          << still("car_1", {420, 180}, VehicleArt::streetCar(1))
          << still("car_2", {420, 150}, VehicleArt::streetCar(2))
          << clip("idle_tire_1", {70, 70}, VehicleArt::tyre(true))
          << clip("idle_tire_2", {60, 60}, VehicleArt::tyre(false))
          << clip("idle_smoke", {80, 160}, HomeArt::smoke())
          << clip("selected_keys", {160, 160}, HomeArt::keys());
    list << Package{"stageAssetsPkg/06_housing", {{"housingAssets", homes}}};
    Atlas trip{"vacationAssets", {}};
    for (int n = 0; n < TRIPS.size(); ++n)
        trip.pictures << clip("idle_" + TRIPS[n], {300, 240}, TripArt::scene(TRIP_KINDS[n], false))
                      << clip("selected_" + TRIPS[n], {300, 240}, TripArt::scene(TRIP_KINDS[n], true));
    // The incoming scene's copy lies one scene width over the centre's
    // during a scroll: a pattern with a coarser period would show the seam.
    trip.pictures << control("bgStatic_0", {1024, SCENE_H}, QColor(0xEB, 0xE7, 0xE6), Look::Paper)
                  << still("postcard_back", {707, 449}, TripArt::postcardBack())
                  << clip("idle_caption", {400, 80}, TripArt::greeting());
    for (int n = 0; n < TRIPS.size(); ++n)
        trip.pictures << still("postcard_" + TRIPS[n], {707, 449}, TripArt::postcard(TRIP_KINDS[n]))
                      << still("item_" + TRIPS[n], {200, 160}, TripArt::drifter(TRIP_KINDS[n]));
    list << Package{"stageAssetsPkg/07_vacation", {trip}};
    for (const QChar sex : {QChar('f'), QChar('m')}) {
        list << Package{"stageAssetsPkg/01_intro/" + QString(sex), {{"introHuman", {bigPose(sex)}}}};
        list << Package{"stageAssetsPkg/08_timelapse/" + QString(sex), {{"timelapseHuman", {timelapseAgeing(sex)}}}};
    }
    list << Package{"stageAssetsPkg/01_intro/stageAssets", {{"introAssets", landscape() << digitStrip()}, {"familyAssets", family()}}};
    // The orbit view turns about the middle of the stage's bottom edge: the
    // planet there, its air and clouds around it, sun, moon and balloon
    // circling above, all under a dark sky.
    QList<Picture> journey = landscape() << digitStrip();
    journey << still("space", {1100, 1100}, SpaceArt::space())
            << still("stars", {1100, 1100}, SpaceArt::stars(160))
            << still("atmosphere", {760, 760}, SpaceArt::atmosphere())
            << still("sun", {1000, 1000}, SpaceArt::sun(130))
            << still("moon", {880, 880}, SpaceArt::moon(90))
            << still("baloon", {780, 780}, SpaceArt::balloon(70))
            << still("clouds", {700, 700}, SpaceArt::cloudRing(40))
            << still("planet", {600, 600}, SpaceArt::planet());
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
    Picture picture = control(name, size, face, look);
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
            atlas.pictures << control(icon, {cell * 3 / 5, cell * 3 / 5}, QColor(0x00, 0x9B, 0xA5), Look::Glyph);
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
