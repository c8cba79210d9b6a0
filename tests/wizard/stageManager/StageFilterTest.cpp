/*
 * Checks that the stage filter, which lays a dark quad over a blurred snapshot, looks like a
 * snapshot that was darkened first and blurred afterwards. A GpuRenderer shows a scene of plain
 * rectangles, and the sharp picture is kept before the filter starts. While the clock steps
 * through the fade, the filter's current radius and darkness are read and used to draw a reference
 * with Qt's own blur effect. The two pictures may differ in only a small share of their pixels.
 */
#include "wizard/stageManager/StageFilter.h"

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/GpuRenderer.h"
#include "wizard/ImageMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/stageManager/StageManager.h"

#include "support/PictureDifference.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int W = 480, H = 320;

// A scene with sharp edges and colours right up to the stage's border.
std::unique_ptr<DisplayObject> scene()
{
    auto root = std::make_unique<DisplayObject>();
    const quint32 colours[] = {0xE04020, 0x20A060, 0x3050D0, 0xF0F0F0};
    for (int i = 0; i < 4; ++i) {
        root->graphics().beginFill(colours[i]);
        // Four strips, each 480 / 4 = 120 wide, fill the stage from edge to edge.
        root->graphics().drawRect(i * W / 4.0, 0, W / 4.0, H);
        root->graphics().endFill();
    }
    root->graphics().beginFill(0x000000);
    root->graphics().drawRect(40, 100, 300, 30);
    root->graphics().endFill();
    return root;
}

// The snapshot darkened by the quad and then blurred as one picture, over
// the scene it was taken of.
QImage darkenedThenBlurred(const QImage& snapshot, qreal radius, qreal darkness)
{
    QGraphicsScene reference(0, 0, W, H);
    auto* picture = new DisplayObject();
    reference.addItem(picture);
    auto shared = std::make_shared<const QImage>(snapshot);
    picture->addChild(new ImageMobile(Texture{QStringLiteral("snapshot"), shared, shared->rect()}));
    auto* quad = picture->addChild(new DisplayObject());
    quad->graphics().beginFill(0x000000);
    // Reaches 50 past each side, from -50 to 530 across and from -50 to 370 down, which keeps the
    // quad's own edge away from the rendered part.
    quad->graphics().drawRect(-50, -50, W + 100, H + 100);
    quad->graphics().endFill();
    quad->setAlpha(darkness);
    auto* blur = new QGraphicsBlurEffect();
    blur->setBlurRadius(radius);
    // Set on the parent, so snapshot and quad are put together first and then blurred; on the
    // snapshot alone, the effect would not include the quad.
    picture->setGraphicsEffect(blur);
    // Painting starts on the sharp snapshot, which shows through wherever the blurred border is
    // translucent.
    QImage image = snapshot.copy();
    QPainter painter(&image);
    reference.render(&painter, QRectF(image.rect()), reference.sceneRect());
    return image;
}

} // namespace

TEST(StageFilter, TheDarkeningOverTheBlurredSnapshotShowsWhatBlurringTheDarkenedSnapshotShows)
{
    Clock::instance().reset();
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
    StageManager::setUpScaling(W, H);
    GpuRenderer renderer(QSizeF(W, H), [] { return scene(); }, nullptr);
    renderer.start();
    Clock::instance().advance(16);
    // Taken before blurIn, so it holds the sharp, undarkened stage from which each reference is
    // made.
    const QImage before = renderer.snapshot();
    StageFilter filter;
    filter.blurIn(renderer.root());
    for (int frame = 0; frame < 18; ++frame) {
        Clock::instance().advance(16);
        // Lets frames 5, 11 and 17 through, that is 96, 192 and 288 ms after the start: three
        // stages of the fade without drawing a reference for each frame.
        if (frame % 6 != 5)
            continue;
        const qreal radius = filter.blurRadius(), darkness = filter.darkQuad()->alpha();
        // With a radius of 0 the comparison would say nothing about the blur.
        ASSERT_GT(radius, 0);
        // The blur is made at half size: near the sharp edges it is a little
        // apart from a full-size one.
        const PictureDifference d = pictureDifference(renderer.snapshot(), darkenedThenBlurred(before, radius, darkness), 16);
        EXPECT_LT(d.share, 0.03) << "radius " << radius << " darkness " << darkness;
    }
    filter.dispose();
    Clock::instance().reset();
}
