/*
 * Runs the layers of several stages through their life cycle: open a stage, build the objects for
 * its record and scene, lay them out, scroll to a neighbouring scene and dispose. The fixture
 * supplies config, record and sceneNr after openStage, and its scroll helper can run checks while
 * the scroll is under way. The tests mostly look at the children of the layer's target, whose
 * number, order and positions show what was built, brought in and removed. The car component is
 * also tested by itself on the stepped clock.
 */
#include "wizard/gui/GUI.h"
#include "wizard/layertypes/LayerFixture.h"

#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Tile.h"
#include "wizard/stageComponents/St06_Cars_Component.h"
#include "wizard/stageLayers/St03_BackgroundLayer.h"
#include "wizard/stageLayers/St05_BackgroundLayer.h"
#include "wizard/stageLayers/St06_CarsLayer.h"
#include "wizard/stageLayers/St06_LampTreeLayer.h"
#include "wizard/stageLayers/St07_BeigeBgLayer.h"

using namespace wizardtest;

namespace {

// The target is the sprite on which the single-layer tests let their layer place its objects.
class StageLayers : public LayerFixture
{
protected:
    SpriteMobile target;
};

// Keeps the order of the list, which the callers rely on to tell the left picture from the right
// one.
QStringList namesOf(const QList<ImageMobile*>& images)
{
    QStringList names;
    for (const ImageMobile* image : images)
        names << image->objectName();
    return names;
}

// The x that puts the picture's middle on the view's middle. It is negative for a picture wider
// than the view: 1000 and 1400 give 500 - 700 = -200.
qreal centred(const ImageMobile& image) { return StageInitDAO::viewWidth() / 2 - image.width() / 2; }

} // namespace

TEST_F(StageLayers, BackgroundsWrapAroundBothWays)
{
    // Each case leaves the last or the first scene across the end of the row. The during names run
    // from left to right: scrolling left from scene 3 brings bg_0 in on the right, scrolling right
    // from scene 0 brings bg_3 in on the left.
    const struct { const char* stage; quint32 scene; QString state; QStringList during; QString after; } cases[] = {
        {"03_pet", 3, GUI::SCROLLSTATE_LEFT, {"bg_3", "bg_0"}, "bg_0"},
        {"03_pet", 0, GUI::SCROLLSTATE_RIGHT, {"bg_3", "bg_0"}, "bg_3"},
        {"05_vehicles", 6, GUI::SCROLLSTATE_LEFT, {"bg_6", "bg_0"}, "bg_0"},
        {"05_vehicles", 0, GUI::SCROLLSTATE_RIGHT, {"bg_6", "bg_0"}, "bg_6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.state.toStdString());
        openStage(c.stage, c.scene);
        // Declared before the layer, so the layer, which is given its address, is destroyed first.
        SpriteMobile layerTarget;
        std::unique_ptr<Layertype_Landscape> layer;
        if (QString(c.stage) == "03_pet")
            layer = std::make_unique<St03_BackgroundLayer>(&layerTarget, config, &layerDEBUG);
        else
            layer = std::make_unique<St05_BackgroundLayer>(&layerTarget, config, &layerDEBUG);
        layer->createInitDisplayObjects(record, sceneNr);
        EXPECT_EQ(layerTarget.numChildren(), 0); // built, not yet shown
        // The cast gives null for the vehicles layer and so selects the matching initLayout call,
        // which is made on the concrete type.
        auto* background = dynamic_cast<St03_BackgroundLayer*>(layer.get());
        enter(background ? background->initLayout(LayerScrollBuilder::BOTTOM_TOP)
                         : static_cast<St05_BackgroundLayer*>(layer.get())->initLayout(LayerScrollBuilder::BOTTOM_TOP));
        ASSERT_EQ(layer->images().size(), 1);
        EXPECT_EQ(layer->images()[0]->objectName(), "bg_" + QString::number(c.scene));
        EXPECT_EQ(layer->images()[0]->x(), centred(*layer->images()[0]));
        // The callback sees the moment when the outgoing and the incoming picture exist together;
        // after the scroll only the incoming one may be left.
        scroll({layer.get()}, c.state, [&] {
            EXPECT_EQ(namesOf(layer->images()), c.during);
            EXPECT_EQ(layer->images()[1]->x(), layer->images()[0]->x() + layer->images()[0]->width()); // edge to edge
        });
        ASSERT_EQ(namesOf(layer->images()), QStringList{c.after});
        EXPECT_EQ(layerTarget.numChildren(), 1);
        // The new picture ends at its own centred place, so a further scroll starts from the same
        // layout as the first.
        EXPECT_EQ(layer->images()[0]->x(), centred(*layer->images()[0]));
        layer->dispose();
        EXPECT_EQ(layerTarget.numChildren(), 0);
    }
}

TEST_F(StageLayers, PetBackgroundOfSceneTwoIsCentredOnTheStage)
{
    openStage("03_pet", 2);
    St03_BackgroundLayer layer(&target, config, &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    ASSERT_EQ(namesOf(layer.images()), QStringList{"bg_2"});
    const ImageMobile& image = *layer.images()[0];
    // Checked by the picture's middle instead of its left edge, so the expectation holds whatever
    // the picture's width.
    EXPECT_EQ(image.x() + image.width() / 2, StageInitDAO::viewWidth() / 2);
    EXPECT_EQ(image.y(), 0);
    EXPECT_EQ(target.y(), 0);
    layer.dispose();
}

TEST_F(StageLayers, HousingFrontLayerKeepsBothNeighboursBuilt)
{
    openStage("06_housing", 1);
    St06_LampTreeLayer layer(&target, config, config.value("frontItems_scenesProp").toObject(), config.value("frontItems").toArray(),
                             &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::TOP_BOTTOM));
    // The x of the centre scene's picture; the neighbours stand one W() to either side of it.
    const qint32 home = Scaler::getAbs_x(40);
    auto images = childrenOf<ImageMobile>(target);
    ASSERT_EQ(images.size(), 3);
    const QList<quint32> scenes = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Layertype_Tile::sceneNrOf(*images[i]), scenes[i]);
        // Expected are home - W(), home and home + W(). The neighbours must match exactly, while
        // the centre may be off by 1 because its tween is already running.
        EXPECT_NEAR(images[i]->x(), home + (i - 1) * W(), i == 1 ? 1 : 0); // the centre's move has begun
        EXPECT_EQ(Tween::isTweening(images[i]), i == 1) << "only the centre moves";
    }
    scroll({&layer}, GUI::SCROLLSTATE_LEFT, [&] {
        const auto during = childrenOf<ImageMobile>(target);
        // Scene 0 is there twice during the scroll, once as the left neighbour going out and once
        // as the right neighbour of scene 2 coming in.
        ASSERT_EQ(during.size(), 4);
        EXPECT_EQ(Layertype_Tile::sceneNrOf(*during[3]), 0u); // two steps away: the other neighbour again
        EXPECT_EQ(during[3]->x(), home + 2 * W());
    });
    images = childrenOf<ImageMobile>(target);
    ASSERT_EQ(images.size(), 3);
    // Scene 2 is now the centre, with 1 on its left and, by wrapping around, 0 on its right.
    const QList<quint32> after = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Layertype_Tile::sceneNrOf(*images[i]), after[i]);
        EXPECT_EQ(images[i]->x(), home + (i - 1) * W());
    }
    layer.dispose();
}

TEST_F(StageLayers, StreetCarsDriveOnlyWhileSceneZeroIsTheCentre)
{
    openStage("06_housing", 0);
    St06_CarsLayer layer(&target, config, config.value("sc0_street_scenesProp").toObject(), config.value("sc0_street").toArray(),
                         &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::TOP_BOTTOM));
    // There is one container per shown scene, named after the scene's number; only the one for
    // scene 0 holds cars.
    auto containers = childrenOf<SpriteMobile>(target);
    ASSERT_EQ(containers.size(), 1);
    EXPECT_EQ(containers[0]->objectName(), "SpriteCarsLayer_0");
    EXPECT_EQ(containers[0]->pos(), QPointF(Scaler::getAbs_x(0), 0));
    ASSERT_EQ(childrenOf<St06_Cars_Component>(*containers[0]).size(), 1);

    scroll({&layer}, GUI::SCROLLSTATE_LEFT);
    containers = childrenOf<SpriteMobile>(target);
    ASSERT_EQ(containers.size(), 1);
    EXPECT_EQ(containers[0]->objectName(), "SpriteCarsLayer_1");
    // The container for scene 1 exists but is empty, so the cars are gone and not merely hidden.
    EXPECT_EQ(containers[0]->numChildren(), 0);

    // Scrolling back to scene 0 adds no container on the way; the cars are there again once the
    // scroll has ended.
    scroll({&layer}, GUI::SCROLLSTATE_RIGHT, [&] {
        EXPECT_EQ(childrenOf<SpriteMobile>(target).size(), 1) << "no cars come in with the scroll";
    });
    containers = childrenOf<SpriteMobile>(target);
    ASSERT_EQ(containers.size(), 1);
    auto cars = childrenOf<St06_Cars_Component>(*containers[0]);
    ASSERT_EQ(cars.size(), 1);
    SpriteMobile* car1 = cars[0]->car1();
    SpriteMobile* car2 = cars[0]->car2();
    // Both cars wait outside the view on opposite sides, so car 1 drives to the right and car 2 to
    // the left.
    EXPECT_EQ(car1->x(), -2 * car1->width());
    EXPECT_EQ(car2->x(), W() + car2->width());
    EXPECT_EQ(car1->y(), Scaler::getScaledValue(557));
    // Children are drawn in index order, so index 1 lies over index 0.
    EXPECT_EQ(cars[0]->getChildIndex(car1), 1); // car 1 in front
    layer.dispose();
}

TEST_F(StageLayers, StreetCarsCrossIn9And7Seconds)
{
    openStage("06_housing", 0);
    St06_Cars_Component cars;
    cars.init();
    SpriteMobile* car1 = cars.car1();
    SpriteMobile* car2 = cars.car2();
    ASSERT_EQ(car1->numChildren(), 3); // body, then two tyres over it
    // The tyres may reach beyond the body, so the body's texture gives only a lower limit.
    EXPECT_GE(car1->width(), resources().getTexture("car_1").size().width());
    cars.play();
    // Half of car 2's seven seconds: it must be somewhere between its two ends.
    Clock::instance().advance(3500);
    EXPECT_GT(car2->x(), cars.car2End());
    EXPECT_LT(car2->x(), cars.car2Start());
    // The steps add up to moments just before and just after each turn: 3500 + 3499 = 6999 ms,
    // then 7001 for car 2; 7001 + 1998 = 8999 ms, then 9001 for car 1. The tolerance of 1 absorbs
    // the distance covered in the odd millisecond.
    Clock::instance().advance(3500 - 1);
    EXPECT_NEAR(car2->x(), cars.car2End(), 1); // 7 s: at the far end
    Clock::instance().advance(2);
    EXPECT_NEAR(car2->x(), cars.car2Start(), 1); // and from the start again
    Clock::instance().advance(2000 - 2);
    EXPECT_NEAR(car1->x(), W() + car1->width(), 1); // 9 s
    Clock::instance().advance(2);
    EXPECT_NEAR(car1->x(), -2 * car1->width(), 1);
    // Child 0 is the body, so index 1 is the first tyre and the cast to a clip is valid.
    auto* tyre = static_cast<AnimClipMobile*>(car1->getChildAt(1));
    EXPECT_TRUE(tyre->isPlaying());
    cars.dispose();
    EXPECT_EQ(cars.numChildren(), 0);
    // dispose also clears the component's car pointer, so the local car1 and car2 are not used
    // after it.
    EXPECT_EQ(cars.car1(), nullptr);
}

TEST_F(StageLayers, BeigeBackgroundScrollsByItsOwnWidth)
{
    openStage("07_vacation", 0);
    St07_BeigeBgLayer beige(&target, config, config.value("tiledBg_scenesProp").toObject(), config.value("tiledBg").toArray(), &layerDEBUG);
    SpriteMobile postcardTarget;
    Layertype_Tile postcards(&postcardTarget, config, config.value("postcardFront_scenesProp").toObject(),
                             config.value("postcardFront").toArray(), &layerDEBUG);
    for (Layertype_Tile* layer : {static_cast<Layertype_Tile*>(&beige), &postcards}) {
        layer->createInitDisplayObjects(record, sceneNr);
        enter(layer->initLayout(LayerScrollBuilder::BOTTOM_TOP));
    }
    // The beige tile is narrower than W(), so a scroll by the tile's width can be told from a
    // scroll by W().
    const qint32 w = resources().getTexture("bgStatic_0").size().width();
    ASSERT_LT(w, W());
    // The configuration holds seconds, the clock takes milliseconds: 1.5 becomes 1500.
    const qint64 ms = qint64(config.value("horizontalScrollTime").toDouble() * 1000);

    // The view keeps the beige container still and scrolls the others by W.
    beige.updateLayoutBeforeScroll(GUI::SCROLLSTATE_LEFT);
    // The beige layer moves its pictures itself and leaves its target where it is.
    beige.scroll(GUI::SCROLLSTATE_LEFT);
    // Read after updateLayoutBeforeScroll, so the picture added for the scroll is included, and
    // before the clock moves, so these are the true starting places.
    QList<qreal> starts;
    for (ImageMobile* image : childrenOf<ImageMobile>(target))
        starts << image->x();
    ASSERT_EQ(starts.size(), 2);
    postcards.updateLayoutBeforeScroll(GUI::SCROLLSTATE_LEFT);
    Tween::to(&postcardTarget, ms, {{"x", -W()}}, {.ease = "easeIn"});
    // Halfway the first picture must not have arrived yet. The second advance brings the total to
    // one and a half scroll times, well past the end.
    Clock::instance().advance(ms / 2);
    EXPECT_GT(childrenOf<ImageMobile>(target)[0]->x(), starts[0] - w);
    Clock::instance().advance(ms);
    const auto images = childrenOf<ImageMobile>(target);
    for (int i = 0; i < 2; ++i) {
        // Each picture has moved left by exactly its own width, while the postcards' target moved
        // by W() in the same time.
        EXPECT_EQ(images[i]->x(), starts[i] - w);
        EXPECT_EQ(images[i]->y(), 0);
    }
    EXPECT_EQ(postcardTarget.x(), -W());
    EXPECT_EQ(target.x(), 0);
    beige.dispose();
    postcards.dispose();
}
