/*
 * Loads the real brand folder and checks that its catalogues, values, fonts and pictures fit
 * together. A fixture built anew for each test runs every file read through ContextHarness, so the
 * tests start from a loaded context. They then ask it for resources by catalogue id and compare
 * the answers with fixed values, with the JSON files or with each other. Set 0 is the main set and
 * set 1 the portrait set. Bitmaps decode on first use, so the order of calls matters where
 * decoding is checked.
 */
#include "ContextHarness.h"
#include "shell/ApplicationError.h"
#include "shell/components/DelayedDispayObject.h"
#include "shell/whitelabel/Drawable.h"
#include "shell/whitelabel/FontRegistry.h"
#include "shell/whitelabel/LazyBitmap.h"
#include "shell/whitelabel/R.h"
#include "shell/whitelabel/ResourceBitmap.h"

#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The brand folder as packaged, loaded on a phone whose factor is 1.5.
class Brand : public ::testing::Test
{
protected:
    static constexpr double FACTOR = 1.5;
    // The density is 1.5 * 326 = 489 dpi, given together with the asset folder before anything
    // loads. An error while loading leaves load() as an exception, so the test fails before its
    // body runs.
    Brand() : harness(QStringLiteral(QUORB_SOURCE_ASSET_DIR), FACTOR * 326) { harness.load(); }
    WhiteLabelContext& context() { return harness.context(); }
    ContextHarness harness;
};

TEST_F(Brand, LoadsToComplete)
{
    // Exactly one event for the whole load, however many files were read.
    EXPECT_EQ(harness.completeCount, 1);
}

TEST_F(Brand, EveryCatalogueIdResolvesInTheMainSet)
{
    const std::vector<const ResourceCatalogue*> catalogues = {&R::fonts,     &R::colors,  &R::dimens, &R::styles,
                                                              &R::drawables, &R::options, &R::strings};
    int ids = 0;
    for (const ResourceCatalogue* catalogue : catalogues) {
        for (const QString& id : catalogue->ids()) {
            // Declared outside the macro so that it can be used after it. If the lookup throws,
            // the value stays invalid, converts to no Drawable, and the loop goes on to report
            // further ids.
            QVariant value;
            EXPECT_NO_THROW(value = context().getResource(id)) << id.toStdString();
            if (value.canConvert<Drawable>()) {
                // A resolved drawable may still fail to build, so each one is created and must
                // have a width.
                const std::unique_ptr<DisplayObject> picture = value.value<Drawable>().create();
                ASSERT_NE(picture, nullptr) << id.toStdString();
                EXPECT_GT(picture->width(), 0) << id.toStdString();
            }
            ++ids;
        }
    }
    // The terms stand in the order of the list above and sum to 555. An entry added to or taken
    // from a catalogue needs its term changed here.
    EXPECT_EQ(ids, 7 + 74 + 23 + 78 + 96 + 10 + 267);
}

TEST_F(Brand, CatalogueFollowsTheMainFilesInOrder)
{
    const std::vector<std::pair<QString, const ResourceCatalogue*>> kinds = {
        {QStringLiteral("fonts"), &R::fonts},         {QStringLiteral("colors"), &R::colors},
        {QStringLiteral("dimens"), &R::dimens},       {QStringLiteral("styles"), &R::styles},
        {QStringLiteral("drawables"), &R::drawables}, {QStringLiteral("options"), &R::options},
        {QStringLiteral("strings"), &R::strings}};
    // The kind serves three times: as the file's name, as the key of its top-level array and as
    // the prefix of the ids, such as "@colors/".
    for (const auto& [kind, catalogue] : kinds) {
        QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/res/") + kind + QStringLiteral(".json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList names;
        for (const QJsonValue& entry : QJsonDocument::fromJson(file.readAll()).object().value(kind).toArray())
            names << entry.toObject().value(QStringLiteral("name")).toString();
        // Lists compare item by item, so a changed order, a missing name or a repeated one fails
        // as well.
        EXPECT_EQ(catalogue->names(), names) << kind.toStdString();
        EXPECT_EQ(catalogue->prefix(), QLatin1Char('@') + kind + QLatin1Char('/'));
    }
    EXPECT_EQ(R::colors.calcSelectColor, QStringLiteral("@colors/calcSelectColor"));
    EXPECT_EQ(R::dimens.uiButtonHeight, QStringLiteral("@dimens/uiButtonHeight"));
    EXPECT_EQ(R::drawables.idOf(QStringLiteral("iconCalcPetSmall")), QStringLiteral("@drawables/iconCalcPetSmall"));
    // A name that is not in the catalogue gives an empty id instead of an exception.
    EXPECT_TRUE(R::drawables.idOf(QStringLiteral("iconCalcUnicorn")).isEmpty());
}

TEST_F(Brand, ValuesTheBrandFixes)
{
    EXPECT_EQ(context().getColor(R::colors.calcSelectColor), 0xF6C416u);
    EXPECT_EQ(context().getColor(R::colors.calculatorActive), 0xF6C416u);
    EXPECT_EQ(context().getColor(R::colors.overlayBackgroundColor), 0x000000u);
    EXPECT_EQ(context().getColor(R::colors.overlayTextColor), 0xFFFFFFu);
    EXPECT_EQ(context().getColor(R::colors.orange), 0x0000FFu);
    EXPECT_DOUBLE_EQ(context().getDimension(R::dimens.menuWidth), 512);
    // Expected to follow the density, 16 * 1.5 = 24, while the width above and the height below
    // are expected as fixed numbers.
    EXPECT_DOUBLE_EQ(context().getDimension(R::dimens.dashboardSpacerSize), 16 * FACTOR);
    EXPECT_DOUBLE_EQ(context().getDimension(R::dimens.uiButtonHeight), 70);
    EXPECT_EQ(context().getString(R::fonts.tolvaneRegular), QStringLiteral("Tolvane"));
    EXPECT_EQ(context().getString(R::strings.loginTitle), QStringLiteral("LUMAPLAN"));
    EXPECT_EQ(context().getString(R::strings.dashboardTitleWizard), QStringLiteral("Versorgungslücke\nermitteln"));
    EXPECT_EQ(context().getResource(R::options.mainMenuAlign), QVariant(QStringLiteral("left")));
    EXPECT_EQ(context().getResource(R::options.headerBackgroundVisibleDashboard), QVariant(false));
    EXPECT_DOUBLE_EQ(context().getResource(R::options.logoScaleWebview).toDouble(), 1.0);

    const TextStyle multiline = context().getStyle(R::styles.overlayBoxMultilineStyle);
    EXPECT_EQ(multiline.font, QStringLiteral("Roboto Light"));
    EXPECT_EQ(multiline.size, 27.0);
    EXPECT_EQ(multiline.color, 0xFFFFFFu);
    EXPECT_EQ(multiline.leading, 16.0);
    // A style without an alignment keeps the optional empty, so callers can tell "not set" from a
    // chosen value.
    EXPECT_FALSE(multiline.align.has_value());
    EXPECT_EQ(context().getStyle(R::styles.uiDefaultInputTextfieldStyleErrorText).color, 0xE60055u);
}

TEST_F(Brand, EveryFontNameDrawsWithARealFace)
{
    // Each entry holds the name the brand uses, then the family and the style of the face that
    // must really be drawn.
    const std::vector<std::tuple<QString, QString, QString>> fonts = {
        {QStringLiteral("Tolvane Light"), QStringLiteral("Lato"), QStringLiteral("Light")},
        {QStringLiteral("Tolvane"), QStringLiteral("Lato"), QStringLiteral("Regular")},
        {QStringLiteral("Tolvane Medium"), QStringLiteral("Lato"), QStringLiteral("Medium")},
        {QStringLiteral("Tolvane Bold"), QStringLiteral("Lato"), QStringLiteral("Bold")},
        {QStringLiteral("Roboto"), QStringLiteral("Roboto"), QStringLiteral("Regular")},
        {QStringLiteral("Roboto Medium"), QStringLiteral("Roboto"), QStringLiteral("Medium")},
        {QStringLiteral("Roboto Light"), QStringLiteral("Roboto"), QStringLiteral("Light")}};
    for (const auto& [name, family, style] : fonts) {
        // Checked first, so that an unknown name is reported as such and not as a wrong face.
        ASSERT_TRUE(FontRegistry::instance().contains(name)) << name.toStdString();
        const QFont font = FontRegistry::instance().font(name, 20);
        // A QFont repeats what was asked for; QFontInfo tells which face was matched, which
        // reveals a silent substitute.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), family) << name.toStdString();
        EXPECT_EQ(info.styleName(), style) << name.toStdString();
        EXPECT_EQ(info.pixelSize(), 20);
    }
    // Weights still rise from light to bold for code that compares them.
    EXPECT_LT(FontRegistry::instance().font(QStringLiteral("Tolvane Light"), 20).weight(),
              FontRegistry::instance().font(QStringLiteral("Tolvane Bold"), 20).weight());
}

TEST_F(Brand, PortraitSetHoldsTheSixStagePictures)
{
    for (int stage = 1; stage <= 6; ++stage) {
        // Gives the ids ending in Stage01 to Stage06; the 0 is part of the text, so this pattern
        // holds for one digit only.
        const QString id = QStringLiteral("@drawables/dashboardBackgroundStage0%1").arg(stage);
        const auto portrait = context().getDrawable(id, 1);
        const auto main = context().getDrawable(id, 0);
        // Both are dereferenced below, so a missing picture has to end the test here.
        ASSERT_TRUE(portrait && main);
        // The phone's carousel fits its pictures to the width across the
        // top third of a 390 x 844 window: strips of their own.
        EXPECT_NE(portrait->width() / portrait->height(), main->width() / main->height()) << id.toStdString();
        // At a width of 390 the picture may be at most 844 / 3, about 281, high. A 3:2 picture
        // would be 260 high and pass; a 4:3 one would be 292.5 and fail.
        EXPECT_LE(390 * portrait->height() / portrait->width(), 844.0 / 3) << id.toStdString();
        EXPECT_GT(main->width(), main->height()) << id.toStdString();
    }
    // Asking set 1 for something it does not hold throws; it does not fall back to the main set.
    // That holds for a colour, a string and a picture alike.
    EXPECT_THROW(context().getResource(R::colors.calcSelectColor, 1), ApplicationError);
    EXPECT_THROW(context().getResource(R::strings.loginTitle, 1), ApplicationError);
    EXPECT_THROW(context().getResource(R::drawables.logoRGB, 1), ApplicationError);
}

TEST_F(Brand, AndroidTabletStagePicturesShowTheSameFiles)
{
    const auto stage = context().getDrawable(R::drawables.dashboardBackgroundStage01);
    const auto tablet = context().getDrawable(R::drawables.dashboardBackgroundStage01169);
    // Compares the images behind two different ids, so pictures that merely have the same size
    // would not pass.
    EXPECT_EQ(dynamic_cast<ResourceBitmap*>(stage.get())->image(), dynamic_cast<ResourceBitmap*>(tablet.get())->image());
}

TEST_F(Brand, VectorIconsDecodeIntoTheirBox)
{
    for (const QString& id : {R::drawables.iconClose, R::drawables.iconBurger, R::drawables.iconPlay}) {
        const auto icon = context().getDrawable(id);
        auto* holder = dynamic_cast<DelayedDispayObject*>(icon.get());
        ASSERT_TRUE(holder) << id.toStdString();
        // The decoding waits in the event queue, and no event loop runs in a test, so it has to be
        // delivered by hand before isDecoded() can be true.
        deliverPostedWork();
        EXPECT_TRUE(holder->isDecoded()) << id.toStdString();
    }
}

// Loading reads and checks every picture file but decodes none: the pixels
// come when a screen first asks for the picture, and entries naming the same
// file share one decoded picture.
TEST_F(Brand, PicturesDecodeWhenFirstAskedForAndSameFilesDecodeOnce)
{
    QHash<QString, QList<QString>> idsByFile;
    QList<QString> bitmaps;
    for (const QString& id : R::drawables.ids()) {
        // getResource() hands out the drawable without decoding it, whereas getDrawable() decodes.
        // This loop therefore has to run before the first getDrawable() below.
        const Drawable drawable = context().getResource(id).value<Drawable>();
        ASSERT_FALSE(drawable.isNull()) << id.toStdString();
        // Drawables without a bitmap are passed over; the checks on decoding apply to bitmaps
        // only.
        if (drawable.bitmap()) {
            EXPECT_FALSE(drawable.bitmap()->isDecoded()) << id.toStdString();
            // The size is already known from loading, so a layout can use it before any pixels
            // exist.
            EXPECT_FALSE(drawable.bitmap()->size().isEmpty()) << id.toStdString();
            bitmaps << id;
        }
    }
    // The code below takes the first entry, and with an empty list the checks would have nothing
    // to test.
    ASSERT_FALSE(bitmaps.isEmpty());

    QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/res/drawables.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).object().value("drawables").toArray()) {
        // Groups ids by the file they name. Entries whose value is not a plain string are left
        // out.
        if (entry["value"].isString())
            idsByFile[entry["value"].toString()] << QStringLiteral("@drawables/") + entry["name"].toString();
    }
    int shared = 0;
    for (const QList<QString>& ids : idsByFile) {
        // The others are compared with the first: a file named once adds no check, a file named
        // three times adds two.
        for (const QString& id : ids.mid(1)) {
            EXPECT_EQ(context().getResource(id).value<Drawable>().bitmap(),
                      context().getResource(ids.first()).value<Drawable>().bitmap()) << id.toStdString();
            ++shared;
        }
    }
    // Guards the loop above, which would pass without a single comparison if no file were named
    // twice.
    EXPECT_GT(shared, 0) << "the brand names some files more than once";

    // Fetched before the picture is asked for. That its bitmap then reports being decoded shows
    // that both calls reach the same shared bitmap.
    const Drawable first = context().getResource(bitmaps.first()).value<Drawable>();
    const std::unique_ptr<DisplayObject> shown = context().getDrawable(bitmaps.first());
    EXPECT_TRUE(first.bitmap()->isDecoded());
    EXPECT_EQ(QSizeF(shown->width(), shown->height()), QSizeF(first.bitmap()->size()));
    for (const QString& id : bitmaps.mid(1)) {
        const auto bitmap = context().getResource(id).value<Drawable>().bitmap();
        // Ids that name the first picture's file were decoded along with it and are skipped; a
        // bitmap of another file must still be undecoded.
        if (bitmap != first.bitmap()) {
            EXPECT_FALSE(bitmap->isDecoded()) << id.toStdString();
        }
    }
}
