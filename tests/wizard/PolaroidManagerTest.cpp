/*
 * Drives the shared PolaroidManager through taking photos and showing the collection, inside a
 * real renderer whose time moves only when a test advances the clock. The fixture sets up scaling,
 * fonts and a root scene, then listens for the manager's two completion events. Each test starts
 * an animation, steps to chosen moments after its start and checks positions, shadows and pixels
 * there. Photos taken earlier in a test stay in the manager's collection, which the later display
 * draws on, so the manager is disposed after every test.
 */
#include "wizard/WizardTestSupport.h"

#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "wizard/FontManager.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/stageManager/StageManager.h"

#include <gtest/gtest.h>

namespace {

// A running wizard scene graph of a "hi" stage 1536 pixels high (scale 2),
// with a blue scene the photos show.
class Photo : public ::testing::Test
{
protected:
    static constexpr int W = 2048, H = 1536;

    void SetUp() override
    {
        Clock::instance().reset();
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
        StageManager::setUpScaling(W, H);
        FontManager::getInstance().init();
        // The renderer gets its scene from this factory. Plain blue makes the middle of a kept
        // photo easy to tell from its white frame and orange badge.
        renderer = std::make_unique<GpuRenderer>(QSizeF(W, H), [] {
            auto scene = std::make_unique<DisplayObject>();
            scene->graphics().beginFill(0x0000FF);
            scene->graphics().drawRect(0, 0, W, H);
            scene->graphics().endFill();
            return scene;
        }, nullptr);
        renderer->start();
        Clock::instance().advance(16); // the root stands from the first frame
        // The listeners capture this fixture while the manager is shared by all tests, so it must
        // not outlive the test; TearDown() disposes it.
        PolaroidManager::getInstance().addEventListener(PolaroidManager::TAKE_PICTURE_ANIM_COMPLETE,
                                                        [this](const Event&) { ++taken; });
        PolaroidManager::getInstance().addEventListener(PolaroidManager::SHOW_POLAROID_COLLECTION_COMPLETE,
                                                        [this](const Event&) { collectionAt = Clock::instance().now(); });
    }
    void TearDown() override
    {
        // The manager goes first, while the scene that holds its shadows still exists.
        PolaroidManager::dispose();
        renderer.reset();
        Clock::instance().reset();
    }
    // Steps the clock in frames to `ms` after `start`.
    static void until(qint64 start, qint64 ms)
    {
        // The last step is cut short to land exactly on the target: 750 ms is 46 frames of 16 ms
        // and one of 14. If the target has already passed, nothing moves.
        while (Clock::instance().now() < start + ms)
            Clock::instance().advance(std::min<qint64>(16, start + ms - Clock::instance().now()));
    }

    std::unique_ptr<GpuRenderer> renderer;
    int taken = 0;
    qint64 collectionAt = -1;
};

} // namespace

TEST_F(Photo, EveryPhotoRunsTheWholeSequenceWithItsShadows)
{
    PolaroidManager& manager = PolaroidManager::getInstance();
    ASSERT_EQ(Scaler::getScaledValue(PolaroidManager::BORDER_WIDTH), 40);
    DisplayObject* photoShadow = manager.photoShadow();
    ASSERT_TRUE(photoShadow && photoShadow->scene());
    EXPECT_FALSE(photoShadow->isVisible());
    const QPointF shadowStart(Scaler::centerX() + 20, Scaler::centerY() + 20);
    // The second round shows that the shadow, left small, tilted and hidden by the first, is back
    // at its starting state for the next photo.
    for (int photo = 0; photo < 2; ++photo) {
        SCOPED_TRACE(photo);
        const qint64 start = Clock::instance().now();
        manager.takePicture(0);
        until(start, 750);
        EXPECT_EQ(wizardtest::photoBadgeText(), "0,-");
        // The pointer is used again after the shadow has left the stage, so the manager has to
        // keep the object alive beyond that.
        DisplayObject* discShadow = manager.discShadow();
        ASSERT_TRUE(discShadow && discShadow->scene());
        EXPECT_NEAR(discShadow->childrenBoundingRect().width(), 400, 1); // the badge is 400 px across
        until(start, 1500);
        EXPECT_EQ(discShadow->scene(), nullptr) << "the disc shadow leaves the stage when it arrives";
        EXPECT_TRUE(photoShadow->isVisible());
        EXPECT_EQ(photoShadow->pos(), shadowStart);
        EXPECT_NEAR(photoShadow->alpha(), 0.25, 0.01);
        EXPECT_NEAR(photoShadow->scaleX(), 1, 0.02);
        EXPECT_NEAR(photoShadow->rotation(), 0, 0.2);
        until(start, 2250);
        EXPECT_NEAR(photoShadow->scaleX(), 0.5, 0.001);
        EXPECT_NEAR(photoShadow->rotation(), -5, 0.01);
        until(start, 2760);
        EXPECT_FALSE(photoShadow->isVisible());
        EXPECT_EQ(taken, photo + 1);
    }
    ASSERT_EQ(manager.collection().size(), 2);
    const QImage& kept = manager.collection().at(0);
    EXPECT_EQ(kept.size(), QSize(int(Scaler::VIEW_WIDTH() * 0.4), int(Scaler::VIEW_HEIGHT() * 0.4)));
    // Frame at the top left, badge orange in the lower right, the scene between.
    EXPECT_EQ(QColor(kept.pixel(2, 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(kept.pixel(kept.width() / 2, kept.height() / 2)), QColor(Qt::blue));
    // Below the price, inside the 400 px disc whose centre is 300 px in from the edges.
    const int badgeX = int((Scaler::VIEW_RIGHT() - Scaler::VIEW_LEFT() - 300) * 0.4);
    // The point lies 160 px below the disc's centre, inside its radius of 200 px; the factor 0.4
    // takes it from stage to photo pixels.
    const int badgeY = int((Scaler::VIEW_HEIGHT() - 300 + 160) * 0.4);
    const QColor orange(kept.pixel(badgeX, badgeY));
    // High red rules out the blue scene and low blue rules out the white frame, without fixing the
    // exact shade.
    EXPECT_GT(orange.red(), 200);
    EXPECT_LT(orange.blue(), 100);
}

TEST_F(Photo, TheCollectionFliesInOneSecondApartAlternatingItsTilt)
{
    PolaroidManager& manager = PolaroidManager::getInstance();
    for (int photo = 0; photo < 3; ++photo) {
        manager.takePicture(45);
        until(Clock::instance().now(), 2760);
    }
    auto* container = renderer->root()->addChild(new DisplayObject());
    const qint64 start = Clock::instance().now();
    manager.showPolaroidCollection(container, QPointF(300, 400));
    ASSERT_EQ(container->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        DisplayObject* polaroid = container->getChildAt(i);
        EXPECT_GT(polaroid->x(), W) << "starts outside the stage on the right";
        // A kept photo is 0.4 of the view, so 2.5 brings it back to full size (0.4 * 2.5 = 1)
        // before it shrinks onto the pile.
        EXPECT_DOUBLE_EQ(polaroid->scaleX(), 2.5);
        EXPECT_GE(std::abs(polaroid->rotation()), 4);
        EXPECT_LE(std::abs(polaroid->rotation()), 10);
        // Even places tilt one way and odd places the other, by 4 to 10 degrees.
        EXPECT_EQ(polaroid->rotation() > 0, i % 2 == 0);
    }
    // Three photos set off at 0, 1000 and 2000 ms and the last needs 750 ms to land, which gives
    // 2750. The checks at 2740 and 2752 close in on that from both sides.
    until(start, 2740);
    EXPECT_EQ(collectionAt, -1);
    until(start, 2752);
    EXPECT_GE(collectionAt, start + 2750);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(container->getChildAt(i)->pos(), QPointF(300, 400));
        EXPECT_DOUBLE_EQ(container->getChildAt(i)->scaleX(), 1);
    }
    PolaroidManager::dispose();
    // The container belongs to the root and survives; dispose() only takes the photos out of it.
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(PolaroidManager::getInstance().collection().isEmpty()) << "a new visit starts empty";
}

TEST_F(Photo, WithoutPhotosSixSingleColourPlaceholdersStandIn)
{
    auto* container = renderer->root()->addChild(new DisplayObject());
    PolaroidManager& manager = PolaroidManager::getInstance();
    // With nothing taken, this call itself fills the collection with the placeholders.
    manager.showPolaroidCollection(container, QPointF(0, 0));
    ASSERT_EQ(manager.collection().size(), 6);
    for (const QImage& placeholder : manager.collection()) {
        EXPECT_EQ(placeholder.size(), QSize(int(W * 0.4), int(H * 0.4)));
        EXPECT_FALSE(placeholder.hasAlphaChannel());
        // Two opposite corners of the same colour stand for the whole picture being one colour.
        EXPECT_EQ(placeholder.pixel(0, 0), placeholder.pixel(placeholder.width() - 1, placeholder.height() - 1));
    }
    EXPECT_EQ(container->numChildren(), 6);
    // Six pictures a second apart: the last sets off at 5000 ms and lands 750 ms later.
    until(Clock::instance().now(), 5750);
    EXPECT_GE(collectionAt, 0);
}
