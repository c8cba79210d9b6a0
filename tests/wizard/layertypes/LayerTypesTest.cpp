/*
 * Drives the wizard's layers through the calls a scene makes and checks which display objects they
 * hold, where these stand and whether they play. A test opens a stage, builds a layer on a target
 * sprite, lets it create its objects, runs its enter tween, then scrolls or selects and finally
 * disposes of it. The layers work with the fixture's record and scene numbers, which scroll() and
 * select() change between calls, so the order of those steps decides which scene a layer shows.
 * Time passes only where a test advances the clock or waits.
 */
#include "wizard/gui/GUI.h"
#include "wizard/layertypes/LayerFixture.h"

#include "shell/ApplicationError.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/layertypes/Layertype_Gallery.h"
#include "wizard/layertypes/Layertype_GenericContainer.h"
#include "wizard/layertypes/Layertype_SelectedAnim.h"
#include "wizard/layertypes/Layertype_Tile.h"

using namespace wizardtest;

namespace {

// The target stands in for the container a view hands to its layers. As a member it outlives the
// layers, which are locals of the test bodies.
class LayerTypes : public LayerFixture
{
protected:
    SpriteMobile target;
};

// Expected places are written in the configuration's coordinates and scaled here, so the numbers
// in the tests can be compared with the stage's JSON.
qint32 absX(int x) { return Scaler::getAbs_x(x); }
qint32 absY(int y) { return Scaler::getAbs_y(y); }

} // namespace

// The four operations of the base throw "do override" when a subclass leaves them out. dispose()
// is the exception: it has to work on the bare base too.
TEST_F(LayerTypes, TheBaseWantsEveryOperationOverridden)
{
    openStage("03_pet", 0);
    Layertype_StaticBase base(&target, config, &layerDEBUG);
    const std::function<void()> calls[] = {
        [&] { base.createInitDisplayObjects(record, sceneNr); },
        [&] { base.updateLayoutBeforeScroll(GUI::SCROLLSTATE_LEFT); },
        [&] { base.updateLayoutAfterScroll(GUI::SCROLLSTATE_LEFT); },
        [&] { base.updateSelectedState(); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Reached only if the call returned, so an operation that silently does nothing fails
            // the test.
            ADD_FAILURE() << "no error";
        } catch (const ApplicationError& e) {
            EXPECT_EQ(e.message(), "do override");
        }
    }
    EXPECT_NO_THROW(base.dispose());
}

// Building the tween already puts the target at its starting place: 820 for bottom to top, -820
// for top to bottom, 0 for an unknown type. The times 5 and 3 passed in make no difference, since
// one frame after the start y is 0 and the callback has run.
TEST_F(LayerTypes, TheEnterJumpsToItsPlaceOnTheFirstFrameWhateverItsTimes)
{
    openStage("03_pet", 0);
    const struct { QString type; qreal before; } cases[] = {
        {LayerScrollBuilder::BOTTOM_TOP, STAGE_H}, {LayerScrollBuilder::TOP_BOTTOM, -STAGE_H}, {"other", 0}};
    for (const auto& c : cases) {
        // Each case starts from the origin, so the offset seen next comes from building the tween
        // and not from the case before.
        target.setPos(0, 0);
        const LayerTweens tweens = LayerScrollBuilder::buildTweenAnim(c.type, target, record, 5, 3);
        ASSERT_EQ(tweens.size(), 1);
        EXPECT_EQ(target.y(), c.before) << c.type.toStdString();
        runUntil([] { return false; }, 100); // not started: stays off-stage
        EXPECT_EQ(target.y(), c.before);
        bool done = false;
        // An entry of the list is a function that starts the tween and takes the callback for its
        // end.
        tweens.first()([&done] { done = true; });
        Clock::instance().advanceFrames(1);
        EXPECT_EQ(target.y(), 0);
        EXPECT_TRUE(done);
    }
}

// Follows objects the view made itself, which the layer moves in and out of its target without
// building new ones. They have to return to exactly the place the view gave them, however often
// they were shifted by a scene width.
TEST_F(LayerTypes, GenericContainerPutsTheViewsObjectsBackHomeAfterScrolls)
{
    openStage("06_housing", 0);
    // The view's own objects; the layer frees those it shows at the end.
    QObject view;
    auto* sky = new SpriteMobile();
    auto* mask = new SpriteMobile();
    for (SpriteMobile* object : {sky, mask})
        object->setParent(&view);
    // Two different places, so that an object put back at the origin or at the other's place would
    // be noticed.
    sky->setPos(10, 20);
    mask->setPos(30, 40);
    // One list per scene: scene 0 has two objects with a null between them, scenes 1 and 2 have
    // none.
    Layertype_GenericContainer layer(&target, config, config.value("sc0_bgClouds_scenesProp").toObject(),
                                     {{sky, nullptr, mask}, {}, {}}, &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::TOP_BOTTOM));
    EXPECT_EQ(target.numChildren(), 2); // the empty record is skipped

    scroll({&layer}, GUI::SCROLLSTATE_LEFT);
    EXPECT_EQ(target.numChildren(), 0); // scene 1 has no objects of this layer
    // Called without the rest of a scroll, to look at the state in between: scene 0 is the left
    // neighbour of scene 1, so sky stands at 10 minus one scene width.
    layer.updateLayoutBeforeScroll(GUI::SCROLLSTATE_RIGHT);
    EXPECT_EQ(sky->x(), 10 - W());
    layer.updateLayoutAfterScroll(GUI::SCROLLSTATE_RIGHT); // records still at 1: nothing of scene 1
    EXPECT_EQ(target.numChildren(), 0);

    // Sets the centre to scene 1 of 3, so that the scroll to the right ends on scene 0, whose
    // objects are then expected at home.
    sceneNr.init(1, 3);
    scroll({&layer}, GUI::SCROLLSTATE_RIGHT);
    ASSERT_EQ(target.numChildren(), 2);
    EXPECT_EQ(sky->pos(), QPointF(10, 20));
    EXPECT_EQ(mask->pos(), QPointF(30, 40));
    layer.dispose();
    // The objects were children of view, and a deleted QObject leaves its parent's list, so an
    // empty list shows that both are gone.
    EXPECT_TRUE(view.children().isEmpty()); // freed with the layer
}

// During a scroll the layer holds two scenes, the centre and the incoming one a scene width beside
// it; afterwards only the new centre is left.
TEST_F(LayerTypes, TileBuildsTheCentreSceneAndTheIncomingOneBesideIt)
{
    openStage("03_pet", 2);
    Layertype_Tile layer(&target, config, config.value("glass_scenesProp").toObject(), config.value("glass").toArray(), &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    auto images = childrenOf<ImageMobile>(target);
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images[0]->objectName().startsWith("glass_2_"));
    // Only the length of the last part is checked: 12 characters follow the list name and the
    // scene number.
    EXPECT_EQ(images[0]->objectName().size(), QString("glass_2_").size() + 12);
    EXPECT_EQ(images[0]->pos(), QPointF(absX(478), absY(300)));

    scroll({&layer}, GUI::SCROLLSTATE_LEFT, [&] {
        const auto during = childrenOf<ImageMobile>(target);
        ASSERT_EQ(during.size(), 2);
        // The scene number can be read back from the image itself: 3, the right neighbour of the
        // centre 2.
        EXPECT_EQ(Layertype_Tile::sceneNrOf(*during[1]), 3u);
        EXPECT_EQ(during[1]->x(), absX(478) + W());
    });
    images = childrenOf<ImageMobile>(target);
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images[0]->objectName().startsWith("glass_3_"));
    // The container's x is added because the place on the stage counts. The incoming image stood
    // one width to the right in a container that moved one width to the left; both shifts are
    // undone together, so the sum stays absX(478).
    EXPECT_EQ(images[0]->x() + target.x(), absX(478)); // where the incoming one stood
    layer.dispose();
    EXPECT_EQ(target.numChildren(), 0);
}

TEST_F(LayerTypes, TileRepeatsItsTextureAndRunsItsMoves)
{
    openStage("07_vacation", 0);
    Layertype_Tile tiled(&target, config, config.value("tiledBg_scenesProp").toObject(), config.value("tiledBg").toArray(), &layerDEBUG);
    tiled.createInitDisplayObjects(record, sceneNr);
    enter(tiled.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    const QSize texture = resources().getTexture("bgStatic_0").size();
    // The item covers three tiles across and one down as a single image, so its bounds are three
    // texture widths by one height.
    EXPECT_EQ(childrenOf<ImageMobile>(target).first()->boundingRect().size().toSize(), QSize(texture.width() * 3, texture.height()));

    // A target of its own keeps the moving items apart from the tiled ones, so first() finds the
    // right image.
    SpriteMobile movingTarget;
    Layertype_Tile moving(&movingTarget, config, config.value("movingItems_scenesProp").toObject(),
                          config.value("movingItems").toArray(), &layerDEBUG);
    moving.createInitDisplayObjects(record, sceneNr);
    enter(moving.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    ImageMobile* item = childrenOf<ImageMobile>(movingTarget).first();
    runUntil([] { return false; }, 1000); // half a pass towards (720, 360)
    // The item starts at (700, 380), so on its way x has to grow and y to shrink. Comparing
    // directions keeps the test free of the exact easing.
    EXPECT_GT(item->x(), absX(700));
    EXPECT_LT(item->y(), absY(380));

    // Scrolled away and back: the new centre's items start their moves over.
    scroll({&moving}, GUI::SCROLLSTATE_LEFT, [&] {
        EXPECT_EQ(childrenOf<ImageMobile>(movingTarget).last()->x(), absX(700) + W()); // incoming items stand still
    });
    // Fetched again because the earlier pointer belongs to the scene that has scrolled out.
    item = childrenOf<ImageMobile>(movingTarget).first();
    EXPECT_EQ(item->pos(), QPointF(absX(700), absY(380)));
    EXPECT_TRUE(Tween::isTweening(item));

    tiled.dispose();
    moving.dispose();
}

TEST_F(LayerTypes, TileRunsTheSelectedMoveOnceFromTheFirstSelection)
{
    openStage("07_vacation", 0);
    // The item is changed before the layer is built, since the constructor is handed the list
    // taken from the configuration at that moment.
    QJsonObject still = config.value("movingItems").toArray().at(0).toArray().at(0).toObject();
    still.remove("idle_move"); // else the endless idle move decides the place
    setSceneItems(config, "movingItems", 0, {still});
    Layertype_Tile moving(&target, config, config.value("movingItems_scenesProp").toObject(), config.value("movingItems").toArray(), &layerDEBUG);
    moving.createInitDisplayObjects(record, sceneNr);
    enter(moving.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    ImageMobile* item = childrenOf<ImageMobile>(target).first();
    runUntil([] { return false; }, 500);
    EXPECT_EQ(item->pos(), QPointF(absX(700), absY(380))); // no idle move: still

    // One pass of 1 s towards (700, 300); a second refresh does not restart it.
    select(0);
    // The first refresh after the selection starts the move. The second comes 500 ms later, and
    // 600 ms after that the item has to be at its end: 1100 ms cover the 1 s pass, while a
    // restarted one would be only 600 ms along.
    moving.updateSelectedState();
    runUntil([] { return false; }, 500);
    moving.updateSelectedState();
    runUntil([] { return false; }, 600);
    EXPECT_EQ(item->pos(), QPointF(absX(700), absY(300)));
    moving.dispose();
}

// With the "lo" package neither the idle move nor the selected one may run, so the item is still
// at its configured place after 1500 ms, longer than the 1 s selected pass.
TEST_F(LayerTypes, TileWithTheLoPackageMakesNoMoves)
{
    // Set before the stage is opened and the layer built, so that both work with the same package
    // size.
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("lo");
    openStage("07_vacation", 0);
    Layertype_Tile moving(&target, config, config.value("movingItems_scenesProp").toObject(), config.value("movingItems").toArray(), &layerDEBUG);
    moving.createInitDisplayObjects(record, sceneNr);
    enter(moving.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    select(0);
    moving.updateSelectedState();
    runUntil([] { return false; }, 1500);
    EXPECT_EQ(childrenOf<ImageMobile>(target).first()->pos(), QPointF(absX(700), absY(380)));
    moving.dispose();
    // The provider is a shared instance, so the size the fixture chose is put back.
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
}

// Starts on the last of four scenes to cover the wrap: the right neighbour of 3 is 0, and the left
// neighbour of 0 is 3.
TEST_F(LayerTypes, GalleryMovesItsClipsThroughAScrollWithoutRestartingThem)
{
    openStage("03_pet", 3);
    Layertype_Gallery layer(&target, config, config.value("anim_scenesProp").toObject(), config.value("anim_scenes").toArray(), &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    EXPECT_EQ(target.numChildren(), 0); // scene 3 ("null") shows nothing

    // Kept beyond the scroll to compare addresses: a clip that was rebuilt could look the same but
    // would have lost its frame.
    AnimClipMobile* incoming = nullptr;
    scroll({&layer}, GUI::SCROLLSTATE_LEFT, [&] { // from the last scene scene 0 comes in
        const auto clips = childrenOf<AnimClipMobile>(target);
        ASSERT_EQ(clips.size(), 1);
        incoming = clips[0];
        // The name is made of the state, the clip's name, the scene after "~" and the item's index
        // after "-".
        EXPECT_EQ(clips[0]->objectName(), "idle_hamster~0-0");
        EXPECT_EQ(clips[0]->x(), absX(498) + W());
        // Lets the clock run in the middle of the scroll, so that the clip has left frame 0 before
        // the scene settles.
        runUntil([] { return false; }, 300);
        EXPECT_TRUE(clips[0]->isPlaying());
        EXPECT_GT(clips[0]->currentFrame(), 0);
    });
    auto clips = childrenOf<AnimClipMobile>(target);
    ASSERT_EQ(clips.size(), 1);
    EXPECT_EQ(clips[0], incoming); // moved, not rebuilt: it plays on
    EXPECT_EQ(clips[0]->x(), absX(498));
    EXPECT_TRUE(clips[0]->isPlaying());

    scroll({&layer}, GUI::SCROLLSTATE_RIGHT); // from scene 0 the last comes in from the left
    EXPECT_EQ(sceneNr.sceneNr_center(), 3u);
    EXPECT_EQ(target.numChildren(), 0);
    layer.dispose();
}

// A selection does not cut an idle clip off: the swap comes when its pass is over, and only for
// items that list "selected" among their states.
TEST_F(LayerTypes, GallerySwapsToTheSelectedClipAtTheEndOfAPass)
{
    openStage("03_pet", 0);
    // A "null" between two items keeps the later one's index.
    setSceneItems(config, "anim_scenes", 0,
                  {QJsonObject{{"name", "hamster"}, {"x", 100}, {"y", 400}, {"fps", 12}, {"states", QJsonArray{"selected"}},
                               {"loopFrameSelected", 5}},
                   QJsonObject{{"name", "null"}},
                   QJsonObject{{"name", "dog"}, {"x", 600}, {"y", 400}, {"fps", 12}}});
    Layertype_Gallery layer(&target, config, config.value("anim_scenesProp").toObject(), config.value("anim_scenes").toArray(), &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    enter(layer.initLayout(LayerScrollBuilder::BOTTOM_TOP));
    auto clips = childrenOf<AnimClipMobile>(target);
    // The "null" item gives no clip, so there are two children, but the dog keeps index 2 from the
    // list.
    ASSERT_EQ(clips.size(), 2);
    EXPECT_EQ(clips[0]->objectName(), "idle_hamster~0-0");
    EXPECT_EQ(clips[1]->objectName(), "idle_dog~0-2");

    layer.updateSelectedState(); // not selected: the passes end, nothing changes
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(childrenOf<AnimClipMobile>(target)[0]->objectName(), "idle_hamster~0-0");

    select(0);
    layer.updateSelectedState();
    // Polled because the swap waits for the running pass. The selected clip takes over child 0, so
    // the dog stays at child 1.
    ASSERT_TRUE(runUntil([&] { return childrenOf<AnimClipMobile>(target)[0]->objectName() == "selected_hamster~0-0"; }, 1000));
    clips = childrenOf<AnimClipMobile>(target);
    EXPECT_EQ(clips[0]->pos(), QPointF(absX(100), absY(400))); // at the idle clip's depth and place
    EXPECT_EQ(clips[1]->objectName(), "idle_dog~0-2");          // no selected animation: stays idle
    // The selected clip repeats from frame 5 once it has reached its last.
    AnimClipMobile* selected = clips[0];
    QList<int> seen;
    for (int i = 0; i < 120; ++i) {
        seen << selected->currentFrame();
        Clock::instance().advanceFrames(1);
    }
    // Finds the first frame that is followed by a smaller one. In 6, 7, 5 that is the 7, and the
    // part behind it begins at 5. Without a wrap the result equals the length of the list, which
    // the next assertion catches.
    const qsizetype wrap = std::adjacent_find(seen.begin(), seen.end(), std::greater<>()) - seen.begin();
    ASSERT_LT(wrap, seen.size() - 1) << "never wrapped";
    const QList<int> after = seen.mid(wrap + 1);
    // A minimum of 5 shows that the clip goes back to the loop frame; a return to the start would
    // make it 0.
    EXPECT_EQ(*std::min_element(after.begin(), after.end()), 5);
    layer.dispose();
    EXPECT_EQ(target.numChildren(), 0);
}

// This layer keeps its clips in a container of its own and changes them only in
// updateSelectedState(), which looks at whether the centre scene is selected.
TEST_F(LayerTypes, SelectedAnimShowsTheCentreScenesClipsOnlyWhileSelected)
{
    openStage("03_pet", 0);
    // Scene 1 gets the same clip twice, once plain and once with a delay of 1.5 s, so the
    // difference between the two comes from "delayTime" alone.
    setSceneItems(config, "selectedLayer", 1,
                  {QJsonObject{{"name", "hearts"}, {"x", 100}, {"y", 100}, {"fps", 12}},
                   QJsonObject{{"name", "hearts"}, {"x", 300}, {"y", 100}, {"fps", 12}, {"delayTime", 1.5}}});
    Layertype_SelectedAnim layer(&target, config, &layerDEBUG);
    layer.createInitDisplayObjects(record, sceneNr);
    ASSERT_EQ(target.numChildren(), 1); // its own container
    layer.updateSelectedState();
    EXPECT_EQ(layer.container()->numChildren(), 0);

    select(0);
    layer.updateSelectedState();
    auto clips = childrenOf<AnimClipMobile>(*layer.container());
    ASSERT_EQ(clips.size(), 1);
    EXPECT_EQ(clips[0]->objectName(), "hearts");
    EXPECT_TRUE(clips[0]->loop());
    EXPECT_EQ(clips[0]->pos(), QPointF(absX(548), absY(260)));

    scroll({&layer}, GUI::SCROLLSTATE_LEFT); // takes no part in scrolls
    // Still the clip of scene 0, although the centre is now scene 1: it stays until the next
    // refresh.
    EXPECT_EQ(layer.container()->numChildren(), 1);
    layer.updateSelectedState(); // scene 1 is not selected
    EXPECT_EQ(layer.container()->numChildren(), 0);

    select(1);
    layer.updateSelectedState();
    clips = childrenOf<AnimClipMobile>(*layer.container());
    ASSERT_EQ(clips.size(), 2);
    // A clip with a delay does not loop, whereas the plain one in scene 0 does.
    EXPECT_FALSE(clips[1]->loop());
    Clock::instance().advanceFrames(1);
    EXPECT_TRUE(clips[0]->isPlaying());
    EXPECT_FALSE(clips[1]->isPlaying());
    // One frame and 1400 ms fall short of the 1.5 s delay, so the clip still waits on frame 0. The
    // 200 ms allowed next reach past it.
    runUntil([] { return false; }, 1400);
    EXPECT_FALSE(clips[1]->isPlaying());
    EXPECT_EQ(clips[1]->currentFrame(), 0);
    runUntil([&] { return clips[1]->isPlaying(); }, 200);
    EXPECT_TRUE(clips[1]->isPlaying());

    // Only the scene numbers move to 3 while record.sceneNr stays at 1. Scene 1 is still selected
    // and has two clips, so an empty container shows that the layer goes by sceneNr.
    sceneNr.init(3, 4); // "null" first: nothing even when selected
    select(3);
    layer.updateSelectedState();
    EXPECT_EQ(layer.container()->numChildren(), 0);
    layer.dispose();
    EXPECT_EQ(target.numChildren(), 0);
}
