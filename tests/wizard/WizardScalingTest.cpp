/*
 * Pins down the wizard's scaling arithmetic, its stage records and its font styles with fixed
 * expected numbers. A package name and a stage size go in through the WizardResolutionProvider
 * singleton and StageManager::setUpScaling(), and the results are read back through Scaler,
 * StageInitDAO and FontManager. That state outlives a test, so a test that depends on the scale
 * sets its own before it reads anything. The font tests also need FontManager::init() after the
 * scale is set and before a style is read.
 */
#include "platform/TextField.h"
#include "wizard/FontManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageManager/StageTransitionDAO.h"

#include <QFontDatabase>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Sets the package before the size, because the scale factor is the stage height divided by the
// package's design height: 768 for "hi", 384 for "lo". A height of 576 gives 1.5 with "lo".
void setUp(const QString& package, int w, int h)
{
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(package);
    StageManager::setUpScaling(w, h);
}

} // namespace

TEST(WizardScaling, TabletHiWorkedExample)
{
    // 1536 / 768 = 2, so the design is 1256 * 2 = 2512 wide, more than the stage has. The view is
    // therefore cut to the stage and runs from 0 to 2048.
    setUp("hi", 2048, 1536);
    EXPECT_DOUBLE_EQ(Scaler::scaleFactor(), 2);
    EXPECT_EQ(Scaler::VIEW_LEFT(), 0);
    EXPECT_EQ(Scaler::VIEW_RIGHT(), 2048);
    EXPECT_EQ(Scaler::VIEW_WIDTH(), 2048);
    EXPECT_EQ(Scaler::VIEW_HEIGHT(), 1536);
    EXPECT_EQ(Scaler::centerX(), 1024);
    EXPECT_EQ(Scaler::centerY(), 768);
    EXPECT_EQ(Scaler::getScaledValue(50), 100);
    // The design is centred on the stage, so its left edge lies at (2048 - 2512) / 2 = -232, and
    // the position becomes 100 * 2 - 232 = -32. VIEW_LEFT() stops at 0 and is not this offset.
    EXPECT_EQ(Scaler::getAbs_x(100), -32);
    const auto& p = WizardResolutionProvider::getInstance();
    EXPECT_EQ(p.getGUIPackageSizeToUse(), "res_1536");
    EXPECT_DOUBLE_EQ(p.guiGfxScaleMulti(), 1.25);
    EXPECT_DOUBLE_EQ(p.guiScaleMulti(), 2);
    EXPECT_DOUBLE_EQ(p.fontScaleMulti(), 2);
    EXPECT_EQ(StageInitDAO::scaledDesignResolutionWidth(), 2512);
}

TEST(WizardScaling, PhoneLoWorkedExample)
{
    // The "lo" design is 628 by 384, so 576 / 384 = 1.5 makes it 942 wide. The stage has (1152 -
    // 942) / 2 = 105 pixels free on each side, and the view runs from 105 to 1047.
    setUp("lo", 1152, 576);
    EXPECT_DOUBLE_EQ(Scaler::scaleFactor(), 1.5);
    EXPECT_EQ(Scaler::VIEW_LEFT(), 105);
    EXPECT_EQ(Scaler::VIEW_RIGHT(), 1047);
    EXPECT_EQ(Scaler::VIEW_WIDTH(), 942);
    EXPECT_EQ(Scaler::VIEW_HEIGHT(), 576);
    // Values are given in "hi" units with either package, so the multiplier here is 576 / 768 =
    // 0.75 and not the 1.5 of scaleFactor(): 50 * 0.75 = 37.5, cut to 37.
    EXPECT_EQ(Scaler::getScaledValue(50), 37);
    // 10 * 0.75 + 105 = 112.5, cut to 112.
    EXPECT_EQ(Scaler::getAbs_x(10), 112);
    const auto& p = WizardResolutionProvider::getInstance();
    EXPECT_EQ(p.getGUIPackageSizeToUse(), "res_768");
    EXPECT_DOUBLE_EQ(p.guiGfxScaleMulti(), 0.5);
    EXPECT_DOUBLE_EQ(p.guiScaleMulti(), 1);
    EXPECT_DOUBLE_EQ(p.fontScaleMulti(), 0.75);
    EXPECT_DOUBLE_EQ(p.waitTimeBeforeStageFadeOut(), 2);
    EXPECT_TRUE(p.skipMoveAnims());
}

TEST(WizardScaling, GuiPackageLimitsAreExclusive)
{
    // The heights sit on both sides of each limit: 768, 1280 and 1536 still take the smaller
    // package, one pixel more takes the next. The limit above res_1024 is 1280, not the number in
    // its name.
    const struct { int height; const char* package; double gfx; } cases[] = {
        {768, "res_768", 0.5}, {769, "res_1024", 1}, {1280, "res_1024", 1}, {1281, "res_1536", 1.25},
        {1536, "res_1536", 1.25}, {1537, "res_2048", 1.5}};
    for (const auto& c : cases) {
        setUp("hi", c.height * 2, c.height);
        EXPECT_EQ(WizardResolutionProvider::getInstance().getGUIPackageSizeToUse(), c.package) << c.height;
        EXPECT_DOUBLE_EQ(WizardResolutionProvider::getInstance().guiGfxScaleMulti(), c.gfx) << c.height;
    }
}

TEST(WizardScaling, NegativeValuesTruncateTowardZeroAndNarrowStagesHaveNoFreeSides)
{
    // Scale 1 and no side offset, so only the rounding shows: -2.5 becomes -2, where rounding down
    // would give -3.
    setUp("hi", 1256, 768);
    EXPECT_EQ(Scaler::getAbs_x(-3), -3);
    EXPECT_EQ(Scaler::getScaledValue(-2.5), -2);
    setUp("hi", 1024, 768); // 4:3, narrower than the design
    EXPECT_EQ(Scaler::VIEW_LEFT(), 0);
    EXPECT_EQ(Scaler::VIEW_WIDTH(), 1024);
    // The design's left edge lies at (1024 - 1256) / 2 = -116, outside the stage, although
    // VIEW_LEFT() stays at 0.
    EXPECT_LT(Scaler::getAbs_x(0), 0);
    setUp("lo", 1280, 720);
    // 628 * 720 / 384 = 1177.5, cut to 1177.
    EXPECT_EQ(StageInitDAO::scaledDesignResolutionWidth(), 1177);
    EXPECT_EQ(StageInitDAO::scaledDesignResolutionHeight(), 720);
}

// Positions come from downloaded configurations: whatever their size, the
// integer result is the truncated value held to 32 bits, never a wrapped one.
TEST(WizardScaling, ValuesBeyondThirtyTwoBitsStopAtTheRangesEnds)
{
    constexpr qint32 lowest = std::numeric_limits<qint32>::min(), highest = std::numeric_limits<qint32>::max();
    const struct
    {
        // 2147483646.5 must still give one less than the maximum, which shows that the limit does
        // not set in early. NaN and infinity give 0, so infinity is not treated like a very large
        // number such as 1e12.
        double value;
        qint32 truncated;
    } cases[] = {
        {1e12, highest},           {-1e12, lowest},  {2147483647.9, highest}, {-2147483648.9, lowest},
        {2147483646.5, highest - 1}, {-7.9, -7},     {qQNaN(), 0},            {qInf(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scaler::truncate(c.value), c.truncated) << c.value;
    // 2880 / 768 = 3.75, so 1e9 becomes 3.75e9, above the 32-bit maximum of about 2.147e9.
    setUp("hi", 5120, 2880); // a large screen: a position of 1e9 lies beyond 32 bits once scaled
    EXPECT_EQ(Scaler::getScaledValue(1e9), highest);
    EXPECT_EQ(Scaler::getScaledValue(-1e9), lowest);
}

TEST(WizardScaling, AnUnknownPackageIsRefused)
{
    auto& p = WizardResolutionProvider::getInstance();
    p.setAssetPackageSizeToUse("hi");
    EXPECT_THROW(p.setAssetPackageSizeToUse("mid"), ApplicationError);
    // After the refusal the design height still reads 768, while skipMoveAnims() throws instead of
    // answering.
    EXPECT_EQ(p.designResolutionHeight(), 768);
    EXPECT_THROW(p.skipMoveAnims(), ApplicationError);
    // The singleton lives on after this test, so it is left with a known package.
    p.setAssetPackageSizeToUse("hi");
    EXPECT_THROW(WizardResolutionProvider(), ApplicationError);
}

TEST(StageRecords, TransitionColoursAndIndependentCopies)
{
    EXPECT_EQ(StageTransitionDAO::getTransitionColorByStageId("01_preIntro"), 0xD9EAF6u);
    EXPECT_EQ(StageTransitionDAO::getTransitionColorByStageId("01_intro"), 0xD9EAF6u);
    EXPECT_EQ(StageTransitionDAO::getTransitionColorByStageId("exitWizard"), 0u);
    for (const char* other : {"02_family", "", "08_Timelapse"})
        EXPECT_EQ(StageTransitionDAO::getTransitionColorByStageId(other), 0u);

    // The copy must share nothing with its source, so both are changed after clone(). The states
    // start as {0, 1, 0} and end as {0, 1, 1} in the source and {1, 1, 0} in the copy; a shared
    // array would read {1, 1, 1} in both.
    StageInitDAO source;
    source.stageIdStr = "06_housing";
    source.selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates{0, 1, 0});
    source.housingDAO->rent_property = true;
    FamilyMemberDAO member;
    member.age = 34.7;
    source.familyDAO->vecFamilyMembers.push_back(member);
    StageInitDAO copy;
    StageInitDAO::clone(source, copy);
    EXPECT_TRUE(copy.housingDAO->rent_property);
    (*copy.selectedSceneStatesArr)[0] = 1;
    copy.timelapseDAO->yearEnd = 2077;
    copy.familyDAO->vecFamilyMembers[0].age = 1;
    (*source.selectedSceneStatesArr)[2] = 1;
    EXPECT_EQ(*source.selectedSceneStatesArr, (SceneStates{0, 1, 1}));
    EXPECT_EQ(*copy.selectedSceneStatesArr, (SceneStates{1, 1, 0}));
    // The source's yearEnd was never assigned, so 2020 is the default, untouched by the 2077
    // written to the copy.
    EXPECT_EQ(source.timelapseDAO->yearEnd, 2020u);
    EXPECT_DOUBLE_EQ(source.familyDAO->vecFamilyMembers[0].age, 34.7);
    const TimelapseDAO fresh;
    EXPECT_DOUBLE_EQ(fresh.balance_start, 291.32);
    EXPECT_DOUBLE_EQ(fresh.balance_end, -163.44);
}

TEST(WizardFonts, MontserratAndAllanArePackagedAndStylesFollowTheFontScale)
{
    // An ASSERT, because the family checks below mean nothing if registration has failed.
    ASSERT_NO_THROW(FontManager::registerFonts());
    EXPECT_TRUE(QFontDatabase::families().contains("Montserrat"));
    EXPECT_TRUE(QFontDatabase::families().contains("Allan"));
    setUp("hi", 1800, 1152); // font scale 1.5
    FontManager::getInstance().init();
    EXPECT_EQ(FontManager::getInstance().style("NormalBtn").font.pixelSize(), 37);
    EXPECT_EQ(FontManager::getInstance().style("List").font.pixelSize(), 27);
    EXPECT_EQ(FontManager::getInstance().style("Slider").font.pixelSize(), 28);
    EXPECT_EQ(FontManager::getInstance().style("PolaroidPriceLabel").font.family(), "Allan");
    EXPECT_TRUE(FontManager::getInstance().style("PolaroidPriceLabel").font.bold());
}

TEST(WizardFonts, EverySetterAppliesItsStyle)
{
    setUp("hi", 1800, 1152); // font scale 1.5
    FontManager& fonts = FontManager::getInstance();
    fonts.init();
    struct Case
    {
        void (FontManager::*setter)(TextField&) const;
        int pixelSize;
        // Holds no alpha: QColor::rgb() puts the alpha into the top byte, so the checks mask it
        // off before they compare.
        QRgb color;
        bool bold;
        // Only the horizontal part differs between the rows; the check adds Qt::AlignTop.
        Qt::Alignment horizontal;
    };
    const Case cases[] = {
        {&FontManager::setFontsForToggleOff, 28, 0xA50032, true, Qt::AlignLeft},
        {&FontManager::setFontsForToggleOn, 28, 0xFFFFFF, true, Qt::AlignLeft},
        {&FontManager::setFontsForNumbersTableTextL, 39, 0x0C0C0C, false, Qt::AlignLeft},
        {&FontManager::setFontsForNumbersTableTextR, 39, 0x0C0C0C, false, Qt::AlignRight},
        {&FontManager::setFontsForPopupHeadline, 38, 0x64B42D, true, Qt::AlignLeft},
        {&FontManager::setFontsForPopupText, 27, 0x58585A, false, Qt::AlignLeft},
        {&FontManager::setFontsForPreIntroLabelTextHi, 23, 0x554B49, false, Qt::AlignLeft},
        {&FontManager::setFontsForPreIntroLabelTextLo, 41, 0x554B49, false, Qt::AlignLeft},
        {&FontManager::setFontsForContinueLabelTextHi, 30, 0xFFFFFF, false, Qt::AlignLeft},
        {&FontManager::setFontsForContinueLabelTextLo, 41, 0xFFFFFF, false, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        // A new field for each row, so that a format left by the previous setter cannot satisfy
        // the checks.
        TextField label;
        (fonts.*c.setter)(label);
        const TextFormat& format = label.textFormat();
        SCOPED_TRACE(c.pixelSize);
        EXPECT_EQ(format.font.family(), FontManager::MONTSERRAT);
        EXPECT_EQ(format.font.pixelSize(), c.pixelSize);
        EXPECT_EQ(format.color.rgb() & 0xFFFFFF, c.color);
        EXPECT_EQ(format.font.bold(), c.bold);
        EXPECT_EQ(format.align, c.horizontal | Qt::AlignTop);
    }
    // The alternative button's ordinary caption has the colour of a normal button's disabled
    // caption, 0xA0B1B7.
    FontManager::ButtonFonts normal, alternative;
    fonts.setFontsForNormalBtn(normal);
    fonts.setFontsForAlternativeBtn(alternative);
    EXPECT_EQ(normal.up.color.rgb() & 0xFFFFFF, 0x009BA5u);
    EXPECT_EQ(normal.disabled.color.rgb() & 0xFFFFFF, 0xA0B1B7u);
    EXPECT_EQ(alternative.up.color.rgb() & 0xFFFFFF, 0xA0B1B7u);
    EXPECT_EQ(alternative.disabled.font.pixelSize(), 37);
    // These two setters fill a TextFormat instead of a TextField, so they do not fit the table's
    // pointer type.
    TextFormat item, thumb;
    fonts.setFontsForList(item);
    fonts.setFontsForSlider(thumb);
    EXPECT_EQ(item.font.pixelSize(), 27);
    EXPECT_EQ(item.color.rgb() & 0xFFFFFF, 0xA50032u);
    EXPECT_EQ(thumb.font.pixelSize(), 28);
}
