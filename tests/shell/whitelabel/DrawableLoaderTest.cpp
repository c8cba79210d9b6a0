/*
 * Checks how a device's dpi picks a density class, in which order the picture folders are searched
 * for that class, and how a picture found in another density's folder is resized. The later tests
 * load the fixture brand at a chosen dpi and look pictures up by name. Bitmaps come back already
 * scaled, vector pictures as holders whose box carries the scale.
 */
#include "ContextHarness.h"
#include "shell/components/DelayedDispayObject.h"
#include "shell/whitelabel/DrawableLoader.h"
#include "shell/whitelabel/ResourceBitmap.h"

TEST(DrawableDensity, ClassOfDpiHasStrictBounds)
{
    // An upper bound belongs to its own class: 160 is still class 1 and 161 is class 2. 326 is
    // just over 320 and so falls in class 4. Values beyond either end stay in the outer classes, 0
    // in class 1 and 900 in class 5.
    const std::vector<std::pair<double, int>> cases = {
        {96, 1}, {132, 1}, {160, 1}, {161, 2}, {240, 2}, {241, 3}, {320, 3},
        {326, 4}, {480, 4}, {481, 5}, {640, 5}, {900, 5}, {0, 1},
    };
    for (const auto& [dpi, expected] : cases)
        EXPECT_EQ(DrawableLoader::densityClassOf(dpi), expected) << dpi;
}

TEST(DrawableDensity, SearchOrderStartsAtTheDeviceClassThenNoDensity)
{
    // After the device's class and the folder without density (0) come the lower classes
    // downwards, then the higher ones from 5 down. Class 3 gives 3, 0, 2, 1, 5, 4.
    const std::vector<std::vector<int>> orders = {
        {1, 0, 5, 4, 3, 2}, {2, 0, 1, 5, 4, 3}, {3, 0, 2, 1, 5, 4}, {4, 0, 3, 2, 1, 5}, {5, 0, 4, 3, 2, 1},
    };
    for (int densityClass = 1; densityClass <= 5; ++densityClass)
        EXPECT_EQ(DrawableLoader::searchOrderOf(densityClass), orders[densityClass - 1]) << densityClass;
    EXPECT_EQ(DrawableLoader::pictureFolder(0), QStringLiteral("drawable"));
    EXPECT_EQ(DrawableLoader::pictureFolder(3), QStringLiteral("drawable-xhdpi"));
}

namespace {
QImage imageOf(const std::unique_ptr<DisplayObject>& object)
{
    // A missing object or one of another type gives a null image, so a caller's size check fails
    // instead of crashing.
    auto* bitmap = dynamic_cast<ResourceBitmap*>(object.get());
    return bitmap ? bitmap->image() : QImage();
}

struct Loaded
{
    explicit Loaded(double dpi) : harness(fixtureBrand(QStringLiteral("base")), dpi) { harness.load(); }
    std::unique_ptr<DisplayObject> get(const char* name, unsigned index = 0)
    {
        return harness.context().getDrawable(QStringLiteral("@drawables/") + QLatin1String(name), index);
    }
    ContextHarness harness;
};
} // namespace

// Scale = dpi of the folder where the file was found / dpi of the device class.
TEST(DrawableDensity, PicturesFromOtherDensitiesAreScaledByFolderOverDevice)
{
    struct Case
    {
        double dpi;
        const char* name;
        QSize size;
    };
    const std::vector<Case> cases = {
        {132, "dense", {18, 12}}, // desktop, class 1: only in hdpi, found last, 240/160
        {480, "own", {2, 2}},     // class 4: only in mdpi, 160/480 = one third
        {160, "own", {6, 6}},     // the device's own class: scale 1
        {480, "flat", {6, 4}},    // "drawable": never scaled
    };
    for (const Case& c : cases) {
        // The dpi is fixed when the harness is built, so each case loads the brand anew.
        Loaded brand(c.dpi);
        EXPECT_EQ(imageOf(brand.get(c.name)).size(), c.size) << c.name << " at " << c.dpi;
    }
}

TEST(DrawableDensity, RedrawnPicturesKeepTheirTransparency)
{
    // Together these cover enlarging ("dense" at 1.5), shrinking ("own" at one third) and no
    // scaling ("flat").
    for (double dpi : {132.0, 160.0, 480.0}) {
        Loaded brand(dpi);
        for (const char* name : {"dense", "own", "flat"}) {
            const QImage image = imageOf(brand.get(name));
            ASSERT_FALSE(image.isNull()) << name;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255) << name << " at " << dpi;
            EXPECT_EQ(qRed(image.pixel(0, 0)), 255) << name;
            // The last corner must stay fully clear: a lost alpha channel would read 255 here.
            EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0) << name << " at " << dpi;
        }
    }
}

TEST(DrawableLookup, EveryLookupIsANewObjectOverTheSamePixels)
{
    Loaded brand(160);
    const auto first = brand.get("flat");
    const auto second = brand.get("flat");
    ASSERT_NE(first.get(), second.get());
    // QImage shares its pixels between copies and constBits() does not detach, so equal addresses
    // mean that no second pixel buffer was made.
    EXPECT_EQ(imageOf(first).constBits(), imageOf(second).constBits());
}

TEST(DrawableLookup, VectorPicturesAreHoldersAtTheDensityScaledSize)
{
    Loaded brand(160);
    const auto icon = brand.get("icon");   // "drawable": unscaled
    const auto sharp = brand.get("sharp"); // xhdpi on an mdpi device: 320/160
    auto* iconHolder = dynamic_cast<DelayedDispayObject*>(icon.get());
    auto* sharpHolder = dynamic_cast<DelayedDispayObject*>(sharp.get());
    ASSERT_TRUE(iconHolder && sharpHolder);
    EXPECT_EQ(QSizeF(iconHolder->boxWidth(), iconHolder->boxHeight()), QSizeF(40, 20));
    EXPECT_EQ(QSizeF(sharpHolder->boxWidth(), sharpHolder->boxHeight()), QSizeF(80, 40));
    EXPECT_EQ(sharpHolder->scaleX(), 1.0);
    // No posted work is delivered after the lookup, so the width comes from the box and not from a
    // decoded picture.
    EXPECT_EQ(sharp->width(), 80);
}
