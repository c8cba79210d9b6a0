/*
 * Checks the values that a loaded brand hands out: colours, dimensions, text styles, fonts,
 * options and strings. The fixture loads the brand anew for every test at a density factor of 1.5,
 * so a scaled value can be told from an unscaled one. References between resources are resolved
 * during loading, and the lookups return finished values.
 */
#include "ContextHarness.h"
#include "shell/whitelabel/ColorLoader.h"
#include "shell/whitelabel/FontRegistry.h"
#include "shell/whitelabel/TextStyle.h"

#include <QFontInfo>

// The fixture brand loaded on a phone whose density factor is 1.5 (489 dpi).
class ResourceValues : public ::testing::Test
{
protected:
    // 326 dpi is factor 1, so 1.5 x 326 = 489 gives the factor that the expected sizes below rest
    // on.
    ResourceValues() : harness(fixtureBrand(QStringLiteral("base")), 1.5 * 326) { harness.load(); }
    WhiteLabelContext& context() { return harness.context(); }
    ContextHarness harness;
};

TEST_F(ResourceValues, ColoursInTheirNotations)
{
    EXPECT_EQ(context().getColor(QStringLiteral("@colors/white")), 0xFFFFFFu);
    EXPECT_EQ(context().getColor(QStringLiteral("@colors/orange")), 255u); // "0x0000FF": blue, whatever the name says
    EXPECT_EQ(context().getColor(QStringLiteral("@colors/alias")), 0xFFFFFFu);
    EXPECT_EQ(context().getColor(QStringLiteral("@colors/decimal")), 255u);
    EXPECT_EQ(context().getColor(QStringLiteral("@colors/hexLetterNoPrefix")), 0u);
    // A colour is held as a number and not as the text from the file.
    EXPECT_EQ(context().getResource(QStringLiteral("@colors/white")).typeId(), QMetaType::UInt);
}

TEST(ColorText, ReadsTheWholeTextAsANumber)
{
    // Text that is not a number from start to end gives 0, so "12abc" is 0 and not 12. Hex digits
    // need the 0x prefix. As 0 is also black, a caller cannot tell bad text from that colour.
    const std::vector<std::pair<QVariant, quint32>> cases = {
        {QStringLiteral("0xF6C416"), 0xF6C416}, {QStringLiteral("0xf6c416"), 0xF6C416},
        {QStringLiteral("255"), 255},           {QVariant(16777215u), 0xFFFFFF},
        {QStringLiteral("ff0000"), 0},          {QStringLiteral("0x"), 0},
        {QStringLiteral("0xZZ"), 0},            {QStringLiteral(""), 0},
        {QStringLiteral("12abc"), 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ColorLoader::toColor(text), expected) << text.toString().toStdString();
}

TEST_F(ResourceValues, DimensionsByUnit)
{
    // 12 x 1.5 = 18, while a value in px stays as written. Scaling the reference below again would
    // give 27.
    EXPECT_DOUBLE_EQ(context().getDimension(QStringLiteral("@dimens/spacer")), 18.0);    // "12dp"
    EXPECT_DOUBLE_EQ(context().getDimension(QStringLiteral("@dimens/menuWidth")), 70.0); // "70px"
    EXPECT_DOUBLE_EQ(context().getDimension(QStringLiteral("@dimens/bare")), 25.0);
    EXPECT_DOUBLE_EQ(context().getDimension(QStringLiteral("@dimens/blankBefore")), 8.0);
    // A reference arrives as pixels and is not scaled a second time.
    EXPECT_DOUBLE_EQ(context().getDimension(QStringLiteral("@dimens/copy")), 18.0);
}

TEST_F(ResourceValues, StylesResolveFontsAndColours)
{
    const TextStyle body = context().getStyle(QStringLiteral("@styles/body"));
    EXPECT_EQ(body.font, QStringLiteral("Roboto"));
    EXPECT_EQ(body.color, 0x000000u);
    EXPECT_EQ(body.size, 20.0);
    EXPECT_EQ(body.leading, 16.0); // unscaled at any density
    // An absent alignment stays unset, so it can be told from one that was chosen.
    EXPECT_FALSE(body.align.has_value());

    const TextStyle plain = context().getStyle(QStringLiteral("@styles/plain"));
    EXPECT_EQ(plain.font, QStringLiteral("Plain Font"));
    EXPECT_EQ(plain.color, 0x123456u);
    // 10 x 1.5 = 15: a size with a dp unit is scaled inside a style too.
    EXPECT_EQ(plain.size, 15.0); // "10dp"
    EXPECT_EQ(plain.alignment(), Qt::AlignHCenter);

    const TextStyle bare = context().getStyle(QStringLiteral("@styles/bare"));
    EXPECT_EQ(bare, TextStyle{}); // a null field leaves its property unset
}

TEST_F(ResourceValues, RegisteredFontsDrawWithTheirOwnFace)
{
    EXPECT_EQ(context().getString(QStringLiteral("@fonts/robotoRegular")), QStringLiteral("Roboto"));
    // Checked first because Qt silently substitutes another family for an unknown one.
    ASSERT_TRUE(FontRegistry::instance().contains(QStringLiteral("Roboto")));
    const QFont font = context().getStyle(QStringLiteral("@styles/body")).toFont();
    // QFontInfo reports the font actually matched, where QFont would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Roboto"));
    EXPECT_EQ(font.pixelSize(), 20);
}

TEST_F(ResourceValues, OptionsAndStringsAsTheFileHoldsThem)
{
    EXPECT_EQ(context().getResource(QStringLiteral("@options/flag")), QVariant(true));
    EXPECT_EQ(context().getResource(QStringLiteral("@options/side")), QVariant(QStringLiteral("left")));
    EXPECT_DOUBLE_EQ(context().getResource(QStringLiteral("@options/scale")).toDouble(), 1.5);
    // Only top-level members of an array are resolved.
    const QVariantList list = context().getResource(QStringLiteral("@options/list")).toList();
    // The size must hold before the elements are indexed.
    ASSERT_EQ(list.size(), 2);
    // The first element was a reference and arrives as the colour's number.
    EXPECT_EQ(list[0].toUInt(), 0xFFFFFFu);
    EXPECT_EQ(list[1], QVariant(QStringLiteral("plain")));

    EXPECT_EQ(context().getString(QStringLiteral("@strings/markup")), QStringLiteral("<u>Schon registriert?</u>"));
    // The line break is a real newline, while the break mark in braces is passed on untouched.
    EXPECT_EQ(context().getString(QStringLiteral("@strings/lines")), QStringLiteral("eins\nzwei{$$break$$}drei"));
}

TEST(ResourceLoading, LaterEntryOfTheSameNameReplacesTheEarlier)
{
    BrandCopy brand(QStringLiteral("base"));
    // Both entries are accepted without an error, and the position in the file decides which one
    // counts.
    brand.write(QStringLiteral("velmora/res/strings.json"),
                R"({"strings":[{"name":"title","value":"Erst"},{"name":"title","value":"Dann"}]})");
    ContextHarness harness(brand.root());
    harness.load();
    EXPECT_EQ(harness.context().getString(QStringLiteral("@strings/title")), QStringLiteral("Dann"));
}
