/*
 * Compares a pile of photos handed to a RestingPile with a second, identical pile that is left
 * alone. Each Pile builds a scene whose photos slide in by delayed tweens on the shared clock, so
 * one advance moves both piles alike and their renderings can be compared at any moment. The first
 * test walks through the states before, between and after the photos come to rest; the second
 * deletes the container underneath a running RestingPile.
 */
#include "wizard/stageComponents/RestingPile.h"

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Tween.h"
#include "wizard/ImageMobile.h"

#include "support/PictureDifference.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr QSize STAGE(320, 240);

// A pile of turned photos sliding in one after the other, as the
// timelapse's collection does, on a container at a fractional position.
struct Pile
{
    QGraphicsScene scene{QRectF(QPointF(), QSizeF(STAGE))};
    DisplayObject* container = new DisplayObject();
    std::vector<DisplayObject*> photos;

    Pile()
    {
        scene.addItem(container);
        // The fraction matters: a picture placed at whole coordinates inside this container would
        // fall between scene pixels, which the last check of the first test would catch.
        container->setPos(20.4, 10.7);
        const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QImage picture(90, 60, QImage::Format_RGB32);
            picture.fill(colours[i]);
            // The painter is a temporary, so painting has ended before the next line copies the
            // picture.
            QPainter(&picture).fillRect(10, 10, 30, 20, Qt::white);
            auto shared = std::make_shared<const QImage>(picture);
            auto* holder = container->addChild(std::make_unique<DisplayObject>());
            // The offset of half the 90 by 60 picture puts its centre on the holder's origin, so
            // the holder turns it about its middle.
            holder->addChild(std::make_unique<ImageMobile>(Texture{QStringLiteral("photo"), shared, shared->rect()}))
                ->setPos(-45, -30);
            holder->setRotation(i % 2 ? -7 : 9);
            // Beyond the right edge of the 320 wide stage, so a photo is out of sight until its
            // tween moves it.
            holder->setPos(400, 100);
            // The slides do not overlap: photo 0 runs from 0 to 500 ms, photo 1 from 1000 to 1500,
            // photo 2 from 2000 to 2500. They end 12 by 5 apart, at (140, 100), (152, 105) and
            // (164, 110), so the photos lie over one another.
            Tween::to(holder, 500, {{"x", 140.0 + i * 12}, {"y", 100.0 + i * 5}}, {.delay = i * 1000, .clock = &Clock::instance()});
            photos.push_back(holder);
        }
    }
    // The body runs before the members are destroyed, so the scene and its photos still exist
    // while the shared clock is reset.
    ~Pile() { Clock::instance().reset(); }

    // Image and scene rectangle have the same size, so one scene unit is one pixel and nothing is
    // scaled.
    QImage shown()
    {
        QImage image(STAGE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        return image;
    }
};

} // namespace

TEST(RestingPile, PhotosAtRestBecomeOnePictureBeneathThoseStillMovingAndThePileLooksTheSame)
{
    // Only the second pile gets a RestingPile; the first keeps its separate photos and supplies
    // the expected look.
    Pile reference, pile;
    RestingPile resting(*pile.container, Clock::instance());
    Clock::instance().advanceFrames(10);
    EXPECT_EQ(resting.picture(), nullptr) << "the first photo still slides in";

    Clock::instance().advanceFrames(40); // the first at rest, the second on its way
    ASSERT_NE(resting.picture(), nullptr);
    EXPECT_EQ(pile.container->getChildAt(0), resting.picture()) << "under every photo";
    EXPECT_FALSE(pile.photos[0]->isVisible());
    EXPECT_TRUE(pile.photos[1]->isVisible());
    EXPECT_TRUE(pile.photos[2]->isVisible());
    EXPECT_FALSE(resting.complete());
    EXPECT_LE(largestDifference(pile.shown(), reference.shown()), 1);

    Clock::instance().advanceFrames(150);
    EXPECT_TRUE(resting.complete());
    for (DisplayObject* photo : pile.photos)
        EXPECT_FALSE(photo->isVisible());
    EXPECT_LE(largestDifference(pile.shown(), reference.shown()), 1) << "three turned photos, as one picture";
    const QPointF device = resting.picture()->scenePos();
    EXPECT_EQ(device, device.toPoint()) << "put at whole device pixels";
}

TEST(RestingPile, StopsWhenItsContainerGoes)
{
    Pile pile;
    RestingPile resting(*pile.container, Clock::instance());
    // Deleting a graphics item also takes it out of its scene, so the scene does not delete it
    // again. The photos go with it, and the pile must count as complete although none had come to
    // rest.
    delete pile.container;
    Clock::instance().advanceFrames(2);
    EXPECT_TRUE(resting.complete());
}
