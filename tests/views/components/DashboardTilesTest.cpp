// The dashboard tiles' lock layer, downloaded share and icons, on the
// packaged brand.
#include "shell/components/BrandStageFixture.h"

#include "platform/TextField.h"
#include "views/components/dashboard/LargeDashboardItem.h"
#include "views/components/dashboard/SmallDashboardItem.h"

namespace {

constexpr qreal W = 480;
constexpr qreal H = 300;

TEST(DashboardItemShare, IsCutToOneDecimalExactlyAndClamped)
{
    struct Case
    {
        quint64 progress;
        quint64 total;
        double share;
        const char* text;
    };
    // Shares are cut, not rounded: 2 of 3 gives 66.6, not 66.7. 29 of 100 guards the arithmetic:
    // 0.29 * 100 in doubles lies just below 29, and cutting that would give 28.9. Progress above
    // the total stops at 100, and a total of 0 gives 0 instead of a division.
    for (const Case& c : {Case{0, 250, 0, "0"}, Case{250, 250, 100, "100"}, Case{29, 100, 29, "29"},
                          Case{37, 100, 37, "37"}, Case{1, 3, 33.3, "33.3"}, Case{2, 3, 66.6, "66.6"},
                          Case{31, 250, 12.4, "12.4"}, Case{300, 250, 100, "100"}, Case{5, 0, 0, "0"},
                          Case{0, 0, 0, "0"}}) {
        EXPECT_DOUBLE_EQ(DashboardItem::shareOf(c.progress, c.total), c.share) << c.progress << " of " << c.total;
        EXPECT_EQ(DashboardItem::shareText(DashboardItem::shareOf(c.progress, c.total)), c.text);
    }
}

class DashboardTiles : public BrandStageFixture
{
protected:
    SmallDashboardItem* wizardTile()
    {
        return show(std::make_unique<SmallDashboardItem>(W, H, "@strings/dashboardTitleWizard",
                                                         "@drawables/dashboardBackgroundWizard"));
    }
    static QString plainTitle() { return resources().getString("@strings/dashboardTitleWizard"); }
    // Moves the clock by exactly one progress tween, after which the dark part has its final
    // height.
    static void settle() { Clock::instance().advance(DashboardItem::PROGRESS_TWEEN_MS); }
};

// The ink columns of the title's upper and lower half, drawn on white.
std::pair<QPair<int, int>, QPair<int, int>> lineInk(const TextField& title)
{
    const QImage picture = title.renderToImage(1.0, Qt::black);
    // Starts as an empty range, the first column past the right edge and the last at -1, so the
    // first pixel found sets both ends. A half without such a pixel keeps these values.
    QPair<int, int> halves[2] = {{picture.width(), -1}, {picture.width(), -1}};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) > 128) {
                // With an odd height the middle row falls to the lower half: of 61 rows, 0 to 29
                // are upper.
                QPair<int, int>& half = halves[y < picture.height() / 2 ? 0 : 1];
                half = {std::min(half.first, x), std::max(half.second, x)};
            }
    return {halves[0], halves[1]};
}

// A two-line title centres its shorter line under the longer, as the title
// style says, also after its text changed.
TEST_F(DashboardTiles, ATwoLineTitleCentresBothLines)
{
    SmallDashboardItem* tile = wizardTile();
    for (int step = 0; step < 2; ++step) {
        const auto [upper, lower] = lineInk(*tile->titleText());
        // A clear difference in length is needed first: with lines of nearly equal length,
        // left-aligned text would pass the centre check too.
        ASSERT_LT(lower.second - lower.first, upper.second - upper.first - 20) << "the lower line is the shorter";
        // First plus last column is twice the centre, so 4 allows centres 2 pixels apart.
        EXPECT_NEAR(lower.first + lower.second, upper.first + upper.second, 4) << step;
        tile->setDeactivated();
        tile->setActivated();
    }
}

TEST_F(DashboardTiles, SmallTileShowsTheShareInItsTitleAndDarkensWhatIsMissing)
{
    SmallDashboardItem* tile = wizardTile();
    tile->showProgress(0, 250, false);
    tile->setDeactivated();
    EXPECT_EQ(tile->title(), plainTitle() + " (0%)");
    EXPECT_TRUE(tile->darkShown());
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H);
    EXPECT_TRUE(tile->showsStartIcon());

    tile->showProgress(31, 250, false);
    EXPECT_EQ(tile->title(), plainTitle() + " (12.4%)");
    // 31 of 250 is 12.4%, so 87.6% of 300 stays dark, 262.8. The clock was not advanced: with
    // false the new height applies at once.
    EXPECT_NEAR(tile->darkHeight(), H * 0.876, 1e-9);

    tile->showProgress(250, 250, false);
    EXPECT_DOUBLE_EQ(tile->darkHeight(), 0) << "a complete package leaves no dark part";
    EXPECT_FALSE(tile->darkShown());

    tile->setActivated();
    EXPECT_EQ(tile->title(), plainTitle());
    EXPECT_TRUE(tile->showsIcon());
}

TEST_F(DashboardTiles, SmallTileShowsPauseFromTheSecondRunningNotice)
{
    SmallDashboardItem* tile = wizardTile();
    tile->setDeactivated();
    tile->showProgress(10, 100, true);
    EXPECT_TRUE(tile->showsStartIcon()) << "the first notice only arms the pause";
    EXPECT_EQ(tile->title(), plainTitle() + " (10%)");
    settle();
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 0.9);
    tile->showProgress(20, 100, true);
    EXPECT_TRUE(tile->showsPauseIcon());

    // Paused: the start icon again, share and dark part as last shown.
    settle();
    // Locking again brings back the start icon but keeps the 20 of 100 from the last notice, so
    // 80% of 300, 240, stays dark.
    tile->setDeactivated();
    EXPECT_TRUE(tile->showsStartIcon());
    EXPECT_EQ(tile->title(), plainTitle() + " (20%)");
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 0.8);

    // Unlocked and locked again: dark only over what the last notice left.
    tile->setActivated();
    EXPECT_FALSE(tile->darkShown());
    // No notice comes between unlocking and locking, so the tile must have kept its last share to
    // darken 240 again.
    tile->setDeactivated();
    EXPECT_TRUE(tile->darkShown());
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 0.8);
}

TEST_F(DashboardTiles, LargeTileShowsStopAndPercentageFromTheSecondShareAboveZero)
{
    auto* tile = show(std::make_unique<LargeDashboardItem>(W * 2, H * 2));
    tile->setDeactivated();
    EXPECT_TRUE(tile->showsDownloadIcon());
    EXPECT_FALSE(tile->showsPercentage());

    tile->showProgress(0, 700, true);
    // Two notices would be enough to arm and show the stop if a share of 0 counted.
    tile->showProgress(0, 700, true);
    EXPECT_TRUE(tile->showsDownloadIcon()) << "a share of 0 arms nothing";

    tile->showProgress(70, 700, false);
    EXPECT_TRUE(tile->showsDownloadIcon()) << "the first share above 0 arms the stop";
    EXPECT_EQ(tile->percentage(), "(10%)");
    tile->showProgress(140, 700, false);
    EXPECT_TRUE(tile->showsStopIcon());
    EXPECT_TRUE(tile->showsPercentage());
    // 140 of 700 is 20%, so 480 of the tile's 600 stay dark.
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 2 * 0.8);

    tile->resetToNotLoaded();
    EXPECT_TRUE(tile->showsDownloadIcon());
    EXPECT_FALSE(tile->showsPercentage());
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 2);

    tile->setActivated();
    EXPECT_TRUE(tile->showsPlayIcon());
    EXPECT_FALSE(tile->darkShown());
}

TEST_F(DashboardTiles, PackageOfLessThanAMegabyteShowsNothingDownloaded)
{
    auto* tile = show(std::make_unique<LargeDashboardItem>(W * 2, H * 2));
    tile->setDeactivated();
    tile->showProgress(0, 0, false);
    // Progress out of a total of 0 has a share of 0, so this second notice, like the first, arms
    // no stop and lightens nothing.
    tile->showProgress(1, 0, true);
    EXPECT_EQ(tile->percentage(), "(0%)");
    EXPECT_DOUBLE_EQ(tile->darkHeight(), H * 2);
    EXPECT_TRUE(tile->showsDownloadIcon());
}

TEST_F(DashboardTiles, EveryPressOnATileLandsOnItsTouchLayer)
{
    SmallDashboardItem* tile = wizardTile();
    deliverPostedWork();
    for (const QPointF at : {QPointF(W / 2, H / 2), QPointF(5, 5), QPointF(W - 5, H - 5)}) {
        // itemAt() takes scene coordinates and answers the topmost item there, so an item lying
        // over the touch layer would be returned instead.
        QGraphicsItem* top = stage->itemAt(tile->mapToScene(at), QTransform());
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top, tile->touchLayer());
        EXPECT_EQ(tile->touchLayer()->parentObject(), tile);
    }
}

TEST_F(DashboardTiles, TapVeilFadesInAndOut)
{
    SmallDashboardItem* tile = wizardTile();
    EXPECT_FALSE(tile->tapShown());
    tile->setTap();
    // The fade runs on the clock, so tapShown() is read once its full time has passed, on the way
    // in and on the way out.
    Clock::instance().advance(SmallDashboardItem::TAP_FADE_MS);
    EXPECT_TRUE(tile->tapShown());
    tile->untap();
    Clock::instance().advance(SmallDashboardItem::TAP_FADE_MS);
    EXPECT_FALSE(tile->tapShown());
}

} // namespace
