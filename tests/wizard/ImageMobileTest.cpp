#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/resourceManager/ScaledCopies.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "support/PaintedItem.h"
#include "support/PictureDifference.h"
#include "support/ShadedDisc.h"
#include "wizard/SpriteMobile.h"

#include <QPainter>
#include <QRadialGradient>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// An 80 x 40 picture at 2 atlas pixels per stage pixel (shown 40 x 20).
Texture texture()
{
    auto atlas = std::make_shared<QImage>(80, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < atlas->height(); ++y)
        for (int x = 0; x < atlas->width(); ++x)
            atlas->setPixelColor(x, y, QColor(x * 3, y * 6, 90));
    return Texture{QStringLiteral("t"), atlas, atlas->rect(), 2, std::make_shared<ScaledCopies>()};
}

// One frame of the app's clock, the image painted at `zoom`.
QImage frame(DisplayObject& image, qreal zoom)
{
    Clock::instance().advance(16);
    return paintedItem(image, QSize(100, 60), Qt::black, QTransform::fromScale(zoom, zoom));
}

// A disc of `radius` whose last fifth fades out, in a square of `side`,
// striped so that a turn shows.
Texture disc(int side, qreal radius, QColor color)
{
    auto atlas = std::make_shared<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
    atlas->fill(Qt::transparent);
    QPainter p(atlas.get());
    QRadialGradient fade(QPointF(side, side) / 2, radius);
    fade.setColorAt(0.8, color);
    fade.setColorAt(1, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawEllipse(QPointF(side, side) / 2, radius, radius);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (int x = 0; x < side; x += 12)
        p.fillRect(x, 0, 5, side, color.darker(160));
    return Texture{QStringLiteral("disc"), atlas, atlas->rect()};
}

// A disc of radial shading, the same at any turn, filling a clear square.
Texture shadedDiscTexture(int side)
{
    auto atlas = std::make_shared<QImage>(shadedDisc(QSize(side, side), QPointF(side, side) / 2, side / 2.0 - 1));
    return Texture{QStringLiteral("shade"), atlas, atlas->rect(), 1, std::make_shared<ScaledCopies>()};
}

// The journey's orbit in small: a large disc under a small solid one, each
// on a pivot at the middle of a 200 x 200 stage, turned apart.
struct Orbit
{
    SpriteMobile root;
    SpriteMobile* lowerPivot;
    SpriteMobile* upperPivot;
    ImageMobile* lower;
    ImageMobile* upper;

    explicit Orbit(bool covered)
    {
        lowerPivot = root.addChild(std::make_unique<SpriteMobile>());
        upperPivot = root.addChild(std::make_unique<SpriteMobile>());
        lower = lowerPivot->addChild(std::make_unique<ImageMobile>(disc(180, 88, QColor(230, 210, 90))));
        upper = upperPivot->addChild(std::make_unique<ImageMobile>(disc(110, 54, QColor(120, 200, 240))));
        for (ImageMobile* image : {lower, upper})
            image->setPos(-image->width() / 2, -image->height() / 2);
        for (SpriteMobile* pivot : {lowerPivot, upperPivot})
            pivot->setPos(100, 100);
        if (covered)
            lower->addCover(*upper);
    }

    QImage turned(qreal lowerAngle, qreal upperAngle)
    {
        lowerPivot->setRotation(lowerAngle);
        upperPivot->setRotation(upperAngle);
        return root.renderToImage(1, Qt::black);
    }

    // The lower disc's own drawing at its place on the stage.
    QImage lowerAlone()
    {
        return paintedItem(*lower, QSize(200, 200), Qt::black, lower->sceneTransform());
    }
};

} // namespace

// A slow zoom shows the same whole-pixel size in several frames running;
// copies made for those sizes would be gone a few frames later. The zoom is
// drawn filtered from the atlas, and the size it comes to rest at gets its copy.
TEST(ImageMobile, AZoomMakesNoScaledCopyAndThePictureAtRestGetsOne)
{
    struct Kind
    {
        const char* name;
        std::function<std::unique_ptr<DisplayObject>(const Texture&)> make;
    };
    const std::vector<Kind> kinds = {
        {"image", [](const Texture& t) { return std::make_unique<ImageMobile>(t); }},
        {"clip", [](const Texture& t) { return std::make_unique<AnimClipMobile>(QList<Texture>{t}, 12); }},
    };
    for (const Kind& kind : kinds) {
        const Texture t = texture();
        const std::unique_ptr<DisplayObject> image = kind.make(t);
        for (int i = 0; i < 40; ++i)
            frame(*image, 1.2 + 0.001 * i); // 40 x 20 grows by 0.04 pixels a frame
        EXPECT_EQ(t.scaled->count(), 0u) << kind.name;

        const qreal rest = 1.2 + 0.001 * 40;
        for (int i = 0; i < 3; ++i)
            frame(*image, rest);
        EXPECT_EQ(t.scaled->count(), 1u) << kind.name << ": at rest";
        const QImage fromCopy = frame(*image, rest);
        EXPECT_EQ(fromCopy.pixel(20, 10), t.scaled->find(QSize(50, 25))->pixel(20, 10)) << kind.name;
    }
}

// The lower disc leaves out the middle the solid one hides, and the stage
// shows the same either way; a see-through, hidden or moved cover hides
// nothing and the lower disc draws all of itself.
TEST(ImageMobile, ATurnedDiscLeavesOutOnlyWhatASolidCoverAboveItHides)
{
    Orbit covered(true), plain(false);
    for (const auto& [lowerAngle, upperAngle] : {std::pair{30.0, 75.0}, {-61.0, 144.0}, {187.5, 3.0}}) {
        const QImage withCover = covered.turned(lowerAngle, upperAngle);
        const QImage without = plain.turned(lowerAngle, upperAngle);
        // Clipped, the rows start elsewhere, and the raster engine weighs
        // the filtered pixels of a row's first few in finer steps.
        const PictureDifference d = pictureDifference(withCover, without);
        EXPECT_LE(d.largest, 16) << lowerAngle;
        EXPECT_LT(d.share, 0.01) << lowerAngle;
        EXPECT_EQ(covered.lowerAlone().pixel(100, 100), QColor(Qt::black).rgb()) << lowerAngle;
        EXPECT_NE(covered.lowerAlone().pixel(100, 52), QColor(Qt::black).rgb()) << "outside the solid core";
    }

    struct Case
    {
        const char* name;
        std::function<void(Orbit&)> change;
    } cases[] = {{"see-through", [](Orbit& o) { o.upper->setAlpha(0.99); }},
                 {"parent see-through", [](Orbit& o) { o.upperPivot->setAlpha(0.5); }},
                 {"hidden", [](Orbit& o) { o.upperPivot->setVisible(false); }},
                 {"moved off", [](Orbit& o) { o.upperPivot->setPos(100, 150); }}};
    for (const Case& c : cases) {
        Orbit orbit(true);
        orbit.turned(30, 75);
        c.change(orbit);
        EXPECT_NE(orbit.lowerAlone().pixel(100, 100), QColor(Qt::black).rgb()) << c.name;
    }
}

// Worked out ahead on a worker thread, the turned drawing is the one the
// first turned frame would work out, covers included.
TEST(ImageMobile, ATurnedDrawingPreparedAheadDrawsAsOneWorkedOutOnItsFirstFrame)
{
    Orbit ahead(true), onFirstFrame(true);
    ahead.lower->prepareTurnedDrawing();
    ahead.upper->prepareTurnedDrawing();
    for (const auto& [lowerAngle, upperAngle] : {std::pair{30.0, 75.0}, {-61.0, 144.0}}) {
        EXPECT_EQ(ahead.turned(lowerAngle, upperAngle), onFirstFrame.turned(lowerAngle, upperAngle)) << lowerAngle;
        EXPECT_EQ(ahead.lowerAlone(), onFirstFrame.lowerAlone()) << lowerAngle;
    }
}

namespace {

// A 120-pixel shaded disc turning about its centre, which lies at (100, 100)
// of its root, at `scale`.
struct TurningDisc
{
    explicit TurningDisc(qreal scale)
        : pivot(root.addChild(std::make_unique<SpriteMobile>())),
          image(pivot->addChild(std::make_unique<ImageMobile>(texture)))
    {
        image->setPos(-60, -60);
        pivot->setPos(100, 100);
        pivot->setUniformScale(scale);
    }

    const Texture texture = shadedDiscTexture(120);
    SpriteMobile root;
    SpriteMobile* pivot;
    ImageMobile* image;
};

} // namespace

// A disc that looks the same at any turn is drawn upright at the turned
// one's place and scale, from a scaled copy once it rests, and shows as the
// turned drawing would.
TEST(ImageMobile, ADiscTheSameAtAnyTurnIsDrawnUprightAsItWouldShowTurned)
{
    TurningDisc disc(0.75);
    const Texture& t = disc.texture;
    for (qreal angle : {37.0, 112.5, -80.0}) {
        disc.pivot->setRotation(angle);
        QImage turned(200, 200, QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::black);
        {
            QPainter p(&turned);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setTransform(disc.image->sceneTransform());
            p.drawImage(QPointF(), *t.atlas);
        }
        QImage shown;
        for (int i = 0; i < 3; ++i) {
            Clock::instance().advance(16);
            shown = disc.root.renderToImage(1, Qt::black);
        }
        const PictureDifference d = pictureDifference(shown, turned, 3);
        EXPECT_LE(d.largest, 12) << angle;
        EXPECT_LT(d.share, 0.01) << angle;
    }
    EXPECT_EQ(t.scaled->count(), 1u) << "drawn from one scaled copy at rest";
}

// Drawn upright, a disc the same at any turn leaves out the square inside
// what a solid cover above it hides; the two show as they do uncovered. A
// see-through cover hides nothing.
TEST(ImageMobile, AnUprightDiscLeavesOutWhatASolidCoverAboveItHides)
{
    struct Discs
    {
        SpriteMobile root;
        ImageMobile* lower;
        ImageMobile* upper;

        explicit Discs(bool covered)
        {
            lower = root.addChild(std::make_unique<ImageMobile>(shadedDiscTexture(240)));
            upper = root.addChild(std::make_unique<ImageMobile>(disc(160, 78, QColor(120, 200, 240))));
            for (auto [image, angle] : {std::pair{lower, 30.0}, {upper, 75.0}}) {
                const qreal half = image->width() / 2;
                image->setTransform(QTransform().translate(130, 130).rotate(angle).translate(-half, -half));
            }
            if (covered)
                lower->addCover(*upper);
        }
        QImage lowerAlone() { return paintedItem(*lower, QSize(260, 260), Qt::black, lower->sceneTransform()); }
    };
    Discs covered(true), plain(false);
    EXPECT_LE(pictureDifference(covered.root.renderToImage(1, Qt::black), plain.root.renderToImage(1, Qt::black)).largest, 1);
    EXPECT_EQ(covered.lowerAlone().pixel(130, 130), QColor(Qt::black).rgb()) << "hidden";
    EXPECT_EQ(covered.lowerAlone().pixel(150, 150), QColor(Qt::black).rgb()) << "hidden, off the centre";
    EXPECT_NE(covered.lowerAlone().pixel(130, 30), QColor(Qt::black).rgb()) << "beside the cover";
    EXPECT_EQ(covered.lowerAlone().pixel(130, 30), plain.lowerAlone().pixel(130, 30));
    covered.upper->setAlpha(0.99);
    EXPECT_NE(covered.lowerAlone().pixel(130, 130), QColor(Qt::black).rgb()) << "under a see-through cover";
}

// The orbit's discs turn in every frame at one scale: the turn alone is no
// zoom, so each frame is drawn from the one scaled copy.
TEST(ImageMobile, ADiscTurningFrameByFrameAtOneScaleKeepsToItsScaledCopy)
{
    TurningDisc disc(768.0 / 820); // the package's design height to the stage's
    for (int frame = 0; frame < 12; ++frame) {
        disc.pivot->setRotation(11.3 + 3.7 * frame);
        Clock::instance().advance(16);
        disc.root.renderToImage(1, Qt::black);
    }
    EXPECT_EQ(disc.texture.scaled->count(), 1u);
}


// A large zoom on a stage is filtered ahead on workers as each frame begins;
// every frame still shows the picture filtered at that frame's scale.
TEST(ImageMobile, AZoomOnAStageShowsEachFrameAtItsScale)
{
    auto atlas = std::make_shared<QImage>(300, 400, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < atlas->height(); ++y)
        for (int x = 0; x < atlas->width(); ++x)
            atlas->setPixel(x, y, qPremultiply(qRgba((x * 5) & 255, (y * 3) & 255, (x ^ y) & 255, x < 100 ? 140 : 255)));
    const Texture picture{QStringLiteral("zoom"), atlas, atlas->rect(), 1, std::make_shared<ScaledCopies>()};
    Stage stage;
    stage.setStageSize(QSizeF(700, 500));
    auto* image = new ImageMobile(picture);
    image->setTiles(2, 1); // two across, edge to edge
    stage.addItem(image);
    for (int i = 0; i < 4; ++i) {
        const QTransform zoom = QTransform().translate(20.5, 10.25).scale(1 + 0.013 * i, 1 + 0.013 * i);
        image->setTransform(zoom);
        const QImage shown = renderedScene(stage, QSize(700, 500), Qt::black);
        if (i == 0)
            continue; // the first frame is no zoom yet
        QImage direct(shown.size(), shown.format());
        direct.fill(Qt::black);
        {
            QPainter painter(&direct);
            painter.setTransform(zoom);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (qreal left : {0, 300})
                painter.drawImage(QRectF(left, 0, 300, 400), *atlas, atlas->rect());
        }
        EXPECT_LE(pictureDifference(shown, direct).largest, 1) << "frame " << i;
    }
}
