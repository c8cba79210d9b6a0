#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/resourceManager/ScaledCopies.h"

#include "platform/Clock.h"
#include "support/PaintedItem.h"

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
