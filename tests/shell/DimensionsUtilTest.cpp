/*
 * Checks the density factor, the conversion between dp and pixels, the reading of unit texts, and
 * the shared instance. Most tests use objects of their own with a fixed density. Those that touch
 * the shared instance first replace it, with nothing to force a new measurement, and put the
 * earlier one back at the end.
 */
#include "shell/ApplicationError.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(DimensionsUtil, FactorByBuildAndReportedDpi)
{
    struct Case
    {
        const char* what;
        bool desktop;
        double screenDpi;
        bool phone;
        double dpi;
        double factor;
    };
    // On desktops the screen's value is ignored and 132 is used. The factor divides by 326 on
    // phone builds and 264 on tablet builds: 132 / 264 = 0.5, 480 / 326 = 1.47.
    const std::vector<Case> cases = {
        {"iPhone", false, 326, true, 326, 1.0},
        {"Android tablet", false, 264, false, 264, 1.0},
        {"Android phone", false, 480, true, 480, 480.0 / 326},
        {"Windows tablet build", true, 96, false, 132, 0.5},
        {"Mac tablet build", true, 220, false, 132, 0.5},
        {"Mac phone build", true, 220, true, 132, 132.0 / 326},
        {"Linux phone build", true, 100, true, 132, 132.0 / 326},
    };
    for (const Case& c : cases) {
        const DimensionsUtil util(DimensionsUtil::reportedDpiFor(c.desktop, c.screenDpi), c.phone);
        EXPECT_DOUBLE_EQ(util.getDpi(), c.dpi) << c.what;
        EXPECT_DOUBLE_EQ(util.getFactor(), c.factor) << c.what;
    }
}

// Linux is a desktop system as DeviceUtil names it: the measured density is
// the desktop's, whatever the screen reports.
TEST(DimensionsUtil, LinuxDesktopMeasuresAsADesktop)
{
    ASSERT_TRUE(DeviceUtil::isLinux());
    const auto saved = DimensionsUtil::replaceInstance(std::nullopt);
    EXPECT_DOUBLE_EQ(DimensionsUtil::instance().getDpi(), DimensionsUtil::DEFAULT_DPI);
    DimensionsUtil::replaceInstance(saved);
}

TEST(DimensionsUtil, DpAndPixelsConvertBothWays)
{
    const DimensionsUtil phone(480, true);
    EXPECT_NEAR(phone.dpToPx(50), 73.62, 0.01);
    EXPECT_DOUBLE_EQ(phone.pxToDp(phone.dpToPx(50)), 50);
}

TEST(DimensionsUtil, UnitTextsToPixels)
{
    const DimensionsUtil phone(480, true); // factor 480/326
    const double f = 480.0 / 326;
    // A dp anywhere makes the value scale, even beside px. The unit is taken out before the number
    // is read, so 1dp2 becomes 12 and gives 12 * 480 / 326 = 17.67. Without dp the number counts
    // as pixels.
    const std::vector<std::pair<const char*, double>> cases = {
        {"16dp", 16 * f},  {"512px", 512},    {"12", 12},       {"12pt", 12},      {" 8px", 8},
        {"  16dp", 16 * f}, {"-4px", -4},     {"1.5dp", 1.5 * f}, {".5px", 0.5},   {"2e1px", 20},
        {"3e", 3},         {"1dp2", 12 * f},  {"4 px", 4},      {"dp16", 16 * f},  {"+7", 7},
        {"12dppx", 12 * f}, {"70pxdp", 70 * f},
    };
    for (const auto& [text, pixels] : cases)
        EXPECT_NEAR(phone.unitToPx(QString::fromUtf8(text)), pixels, 1e-9) << text;
}

TEST(DimensionsUtil, UnitWithoutNumberIsNaNButNoNumberAtAllThrows)
{
    const DimensionsUtil tablet(264, false);
    // A text with a unit but no number gives NaN, which callers have to test for; without a unit
    // the same lack throws.
    EXPECT_TRUE(std::isnan(tablet.unitToPx(QStringLiteral("dp"))));
    EXPECT_TRUE(std::isnan(tablet.unitToPx(QStringLiteral("px"))));
    EXPECT_TRUE(std::isnan(tablet.unitToPx(QStringLiteral("wide dp"))));
    for (const char* text : {"abc", "", " ", "-", ".", "e5"}) {
        try {
            tablet.unitToPx(QString::fromUtf8(text));
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ApplicationError& error) {
            EXPECT_EQ(error.code(), ApplicationError::ERROR_UNKNOWN_DIMENSION_UNIT);
            EXPECT_EQ(error.message(), QStringLiteral("Unknown dimension unit."));
        }
    }
}

TEST(DimensionsUtil, InstanceIsFixedOnceMeasured)
{
    const auto previous = DimensionsUtil::replaceInstance(std::nullopt);
    const double factor = DimensionsUtil::instance().getFactor();
    EXPECT_GT(factor, 0);
    EXPECT_EQ(&DimensionsUtil::instance(), &DimensionsUtil::instance());
    EXPECT_EQ(DimensionsUtil::instance().getFactor(), factor);
    // Replacing is the one way shown here to change a measured instance: 652 / 326 = 2.
    DimensionsUtil::replaceInstance(DimensionsUtil(326 * 2, true));
    EXPECT_DOUBLE_EQ(DimensionsUtil::instance().getFactor(), 2.0);
    DimensionsUtil::replaceInstance(previous);
}
