// Pictures drawn from the display list and their filters, and the
// periodic timer on the stepped clock.
#include "platform/BitmapFilters.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/PeriodicTimer.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<DisplayObject> square(qreal x, qreal size, quint32 rgb)
{
    auto object = std::make_unique<DisplayObject>();
    object->graphics().beginFill(rgb);
    object->graphics().drawRect(0, 0, size, size);
    object->graphics().endFill();
    object->setX(x);
    return object;
}

TEST(DisplayPictures, DrawIntoShiftsByTheOffsetIgnoresTheOwnTurnAndShowsHiddenParentsContent)
{
    DisplayObject parent;
    parent.setRotation(-90);
    parent.setPos(300, 300);
    parent.addChild(square(10, 10, 0xFF0000));
    parent.setVisible(false);
    EXPECT_DOUBLE_EQ(parent.width(), 10) << "a hidden object still measures its content";
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    parent.drawInto(image, QPointF(-5, 0));
    EXPECT_EQ(image.pixelColor(7, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(2, 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(16, 5), QColor(Qt::white));
}

TEST(DisplayPictures, AChildsTurnShowsAndDrawAsShownHoldsTheStagesPixels)
{
    QGraphicsScene scene(0, 0, 40, 40);
    auto* parent = new DisplayObject();
    scene.addItem(parent);
    parent->setPos(3.5, 2);
    DisplayObject* bar = parent->addChild(square(0, 0, 0x00FF00));
    bar->graphics().clear();
    bar->graphics().beginFill(0xFF0000);
    bar->graphics().drawRect(0, 0, 20, 4);
    bar->graphics().endFill();
    bar->setPos(20, 5);
    bar->setRotation(90); // down from (20, 5), to the left of x 20
    QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    parent->drawInto(picture);
    EXPECT_EQ(picture.pixelColor(18, 15), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(30, 6), QColor(Qt::white)) << "not where the unturned bar would lie";

    bar->setRotation(27);
    QImage stage(40, 40, QImage::Format_ARGB32_Premultiplied), asShown(40, 40, QImage::Format_ARGB32_Premultiplied);
    stage.fill(Qt::white);
    asShown.fill(Qt::white);
    {
        QPainter painter(&stage);
        scene.render(&painter, QRectF(stage.rect()), scene.sceneRect());
    }
    parent->drawAsShown(asShown, parent->pos());
    EXPECT_EQ(asShown, stage);
}

TEST(DisplayPictures, ASolidTintShowsInThePicture)
{
    DisplayObject root;
    DisplayObject* child = root.addChild(square(0, 10, 0xFF0000));
    child->setSolidTint(0x0000FF);
    const QImage image = root.renderToImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
}

TEST(DisplayPictures, ChannelsMultiplyAndTheBlurSpreadsAnEdge)
{
    QImage image(10, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 100, 50));
    BitmapFilters::multiplyChannels(image, 0.6, 0.6, 0.6);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(120, 60, 30));

    QImage edge(20, 1, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::black);
    for (int x = 10; x < 20; ++x)
        edge.setPixelColor(x, 0, Qt::white);
    BitmapFilters::blur(edge, 4, 0, 3);
    EXPECT_GT(edge.pixelColor(8, 0).red(), 0);
    EXPECT_LT(edge.pixelColor(11, 0).red(), 255);
    EXPECT_EQ(edge.pixelColor(0, 0).red(), 0);
    EXPECT_EQ(edge.pixelColor(19, 0).red(), 255);
}

TEST(DisplayPictures, DropShadowIsTheItemsEffectUntilRemoved)
{
    DisplayObject object;
    object.setDropShadow(DropShadowFilter{.distance = 0, .angle = 90, .color = 0, .alpha = 0.2, .blurX = 45,
                                          .blurY = 45, .strength = 1, .quality = 1});
    auto* effect = dynamic_cast<QGraphicsDropShadowEffect*>(object.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->blurRadius(), 45);
    EXPECT_NEAR(effect->color().alphaF(), 0.2, 0.01);
    object.setDropShadow(std::nullopt);
    EXPECT_EQ(object.graphicsEffect(), nullptr);
}

TEST(PeriodicTimer, TicksEveryPeriodCountsTheRunAndStops)
{
    Clock::instance().reset();
    int ticks = 0;
    PeriodicTimer timer(50, [&] { ++ticks; });
    timer.start();
    Clock::instance().advance(260);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(timer.currentCount(), 5);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    Clock::instance().advance(200);
    EXPECT_EQ(ticks, 5) << "reset stops";
    timer.start();
    Clock::instance().advance(100);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.stop();
    Clock::instance().advance(100);
    EXPECT_EQ(ticks, 7);
    Clock::instance().reset();
}

} // namespace
