#include "wizard/PhotoShadow.h"

#include "wizard/MipImage.h"

#include "support/PaintedItem.h"
#include "support/PictureDifference.h"

#include <QGraphicsScene>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A white 200 x 100 photo turned and shrunk as it flies onto the pile, its
// shadow 20 pixels down and right, both over a red stage.
class PhotoOverShadow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage white(200, 100, QImage::Format_ARGB32_Premultiplied);
        white.fill(Qt::white);
        shadow = new PhotoShadow(QSizeF(200, 100));
        photo = new DisplayObject();
        auto* picture = new MipImage(white, photo);
        picture->setPos(-100, -50);
        cover = picture;
        for (DisplayObject* o : {static_cast<DisplayObject*>(shadow), photo}) {
            scene.addItem(o);
            o->setRotation(-4);
            o->setUniformScale(0.7);
        }
        photo->setPos(150, 100);
        shadow->setPos(170, 120);
    }

    QImage rendered()
    {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        return image;
    }

    QGraphicsScene scene;
    PhotoShadow* shadow = nullptr;
    DisplayObject* photo = nullptr;
    DisplayObject* cover = nullptr;
};

} // namespace

TEST_F(PhotoOverShadow, ShowsTheSameAsTheWholeShadowUnderAnOpaquePhotoAndAtEveryStepOfItsFade)
{
    for (qreal alpha : {1.0, 0.6, 0.0}) {
        photo->setAlpha(alpha);
        shadow->setCover(nullptr);
        const QImage whole = rendered();
        shadow->setCover(cover);
        EXPECT_LE(largestDifference(rendered(), whole), 2) << "photo alpha " << alpha << ": no seam, nothing missing";
    }
}

TEST_F(PhotoOverShadow, FillsOnlyBesideAnOpaquePhotoAndWhollyOnceItFades)
{
    shadow->setCover(cover);
    const auto shadowOnly = [this] {
        return paintedItem(*shadow, QSize(300, 200), Qt::transparent, shadow->sceneTransform());
    };
    const QPoint underPhoto(150, 100), besidePhoto(225, 150);
    QImage image = shadowOnly();
    EXPECT_EQ(qAlpha(image.pixel(underPhoto)), 0) << "hidden by the photo: not filled";
    EXPECT_EQ(qAlpha(image.pixel(besidePhoto)), 255);
    photo->setAlpha(0.99);
    image = shadowOnly();
    EXPECT_EQ(qAlpha(image.pixel(underPhoto)), 255) << "seen through the fading photo";
    photo->setAlpha(1);
    delete photo;
    EXPECT_EQ(qAlpha(shadowOnly().pixel(underPhoto)), 255) << "the photo gone";
}

// As the app shows it, see-through: laid on through its own layer, it looks
// as a plain translucent fill of the whole shadow under the photo would,
// beside a photo lying square in it or turned against it, opaque or fading.
TEST_F(PhotoOverShadow, ASeeThroughShadowLooksAsAPlainTranslucentFillUnderThePhoto)
{
    shadow->setAlpha(0.25);
    shadow->setCover(cover);
    for (const qreal turn : {-4.0, -9.0})
        for (const qreal alpha : {1.0, 0.6}) {
            photo->setRotation(turn);
            photo->setAlpha(alpha);
            const QImage shown = rendered();
            QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::red);
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setTransform(shadow->sceneTransform());
                painter.setOpacity(0.25);
                painter.fillRect(shadow->boundingRect(), Qt::black);
            }
            shadow->setVisible(false);
            {
                QPainter painter(&expected);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                scene.render(&painter, QRectF(expected.rect()), QRectF(expected.rect()));
            }
            shadow->setVisible(true);
            // Its edge is filtered, not covered: at the edge's pixels the
            // two fade a few levels apart.
            EXPECT_LE(largestDifference(shown, expected), 4) << "turn " << turn << ", photo alpha " << alpha;
        }
}
