// The deferred-compensation model and the panel's widgets on a stage of
// their own, with the brand loaded.
#include "calculator/CalcWidgetFixture.h"

#include "calculator/conversion/CalcConversionListRenderer.h"
#include "calculator/conversion/ConversionCalcTotal.h"
#include "calculator/conversion/ConversionCartBar.h"
#include "calculator/conversion/ConversionChart.h"
#include "calculator/conversion/ConversionLegend.h"
#include "calculator/conversion/ConversionModel.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "calculator/conversion/ConversionSlider.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal to everything, itself included. The tests use it as a value that is missing
// from a chart and as one that a row announces each time it is set.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

QString text(const char* id)
{
    return WhiteLabelContext::instance().getResource(QString::fromLatin1(id)).toString();
}

class ConversionWidgetsTest : public CalcWidgetFixture
{
protected:
    // The base set-up comes first because root belongs to it. Listening at the root catches info
    // clicks from a widget below it, provided the event bubbles.
    void SetUp() override
    {
        CalcWidgetFixture::SetUp();
        root->addEventListener(ConversionSideBarEvent::ON_INFO_ICON_CLICK, [this](const Event& e) { heard << e.type(); });
    }
    // Ids count from 0 in the order of the values, so barOf(i) belongs to the i-th value. Each
    // call makes new records, and only the ids connect them with those of an earlier call. Colours
    // differ by id, 0x101010 for 0 and 0x404040 for 3; missing labels become "Rente".
    static ConversionChartData segments(std::initializer_list<double> values, QStringList labels = {})
    {
        ConversionChartData data;
        int id = 0;
        for (double v : values) {
            auto vo = std::make_shared<CalcConsiderationConversionVO>();
            vo->id = id;
            vo->value = v;
            vo->color = 0x101010 * quint32(id + 1);
            vo->label = id < labels.size() ? labels.at(id) : QStringLiteral("Rente");
            data.push_back(vo);
            ++id;
        }
        return data;
    }
};

TEST_F(ConversionWidgetsTest, ModelBuildsOncePerVariantAndRowsAnnounceOnlyChanges)
{
    ConversionModel model;
    model.createChartData(false);
    model.createListData(false);
    // These copies hold pointers, so the comparisons further down ask for the same records, not
    // for equal ones.
    const ConversionChartData chart = *model.chartData();
    const ConversionListData rows = *model.listData();
    ASSERT_EQ(chart.size(), 6u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(chart[2]->label, text("@strings/calcCCAdditionalPension"));
    EXPECT_EQ(chart[5]->color, 0xB01D3Au);
    EXPECT_EQ(rows[1]->id(), rows[0]->id() + 1);
    EXPECT_EQ(rows[2]->id(), rows[1]->id() + 1);
    EXPECT_EQ(rows[0]->infoText(), text("@strings/infoSupplyTarget"));
    EXPECT_FALSE(rows[1]->infoText());
    EXPECT_TRUE(rows[0]->hasDivider());
    EXPECT_FALSE(rows[2]->hasDivider());

    // A second build, also of the other variant, keeps what is there.
    chart[0]->value = 12;
    model.createChartData(true);
    model.createListData(true);
    EXPECT_EQ(*model.chartData(), chart);
    EXPECT_EQ(*model.listData(), rows);
    EXPECT_EQ((*model.chartData())[0]->value, 12);

    // A user of the other variant gets fresh lists with that variant's texts.
    model.dropListsUnlessBuiltFor(false);
    EXPECT_EQ(*model.listData(), rows);
    // The lists still count as built for false, although true was asked for above: a create call
    // that changes nothing must not change the remembered variant, or the drop for false would
    // have emptied them.
    model.dropListsUnlessBuiltFor(true);
    model.createChartData(true);
    model.createListData(true);
    EXPECT_EQ((*model.chartData())[2]->label, text("@strings/calcCCCurrent"));
    EXPECT_EQ((*model.chartData())[3]->label, text("@strings/calcCCCaptialPowerCurrent"));
    EXPECT_EQ((*model.listData())[1]->label(), text("@strings/calcCCListItemIncomeWithoutChangeCapital"));

    CalcConsiderationListVO row(QStringLiteral("Ziel"), true, std::nullopt);
    int notices = 0;
    row.addEventListener(ConversionSideBarEvent::ON_UPDATE_LIST_ITEM, [&](const Event&) { ++notices; });
    row.setValue(2321.36);
    row.setValue(2321.36);
    EXPECT_EQ(notices, 1);
    // The first NaN differs from 2321.36 and makes the second notice; the next NaN differs from
    // the stored NaN as well and makes the third.
    row.setValue(NaN);
    row.setValue(NaN);
    EXPECT_EQ(notices, 3);
}

TEST_F(ConversionWidgetsTest, ChartPiecesShowEachValuesShareOfTheSum)
{
    auto* chart = show(std::make_unique<ConversionChart>(400, 80, true));
    chart->setChartData(segments({10, 20, 30, 40}));
    // Each pair is x and width. The values add up to 100, so 20 gets 20 / 100 * 400 = 80 and
    // starts at 40, where the piece before it ends.
    const double expected[][2] = {{0, 40}, {40, 80}, {120, 120}, {240, 160}};
    for (int id = 0; id < 4; ++id) {
        ConversionCartBar* bar = chart->barOf(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_DOUBLE_EQ(bar->x(), expected[id][0]) << id;
        EXPECT_DOUBLE_EQ(bar->graphics().bounds().width(), expected[id][1]) << id;
    }
    // New values redraw the same pieces; NaN and 0 give none of the width.
    ConversionCartBar* first = chart->barOf(0);
    // NaN counts as 0 in the sum: 5 + 5 = 10, so each 5 gets half of 400. The fourth piece starts
    // at 200, since the two between have no width.
    chart->setChartData(segments({5, NaN, 0, 5}));
    EXPECT_EQ(chart->barOf(0), first);
    EXPECT_DOUBLE_EQ(chart->barOf(0)->graphics().bounds().width(), 200);
    EXPECT_TRUE(chart->barOf(1)->graphics().isEmpty());
    EXPECT_DOUBLE_EQ(chart->barOf(3)->x(), 200);
    // A sum of 0 leaves no share to compute, so the piece is empty rather than drawn from 0 / 0.
    chart->setChartData(segments({0, 0}));
    EXPECT_TRUE(chart->barOf(0)->graphics().isEmpty());
}

TEST_F(ConversionWidgetsTest, LegendUsesTwoColumnsOnlyWhenEveryLabelFitsItsHalf)
{
    const QString wide = QStringLiteral("Eine sehr lange Beschriftung, die nicht in eine halbe Breite passt");
    auto* legend = show(std::make_unique<ConversionLegend>(600, true));
    legend->setChartData(segments({1, 1, 1, 1, 1, 1}, {"Rente", "BAV", "Privat", "Bisher", "Neu", "Lücke"}));
    ASSERT_TRUE(legend->isTwoColumns());
    ASSERT_EQ(legend->labels().size(), 6u);
    const auto& labels = legend->labels();
    const double s = DimensionsUtil::instance().getFactor();
    // Labels fill the columns downwards, 0 to 2 on the left and 3 to 5 on the right, so 1 and 4
    // share a line.
    EXPECT_DOUBLE_EQ(labels[1]->y(), labels[4]->y());
    // The right column is placed by its longest label, which ends at the legend's width of 600;
    // shorter ones start at the same x and end earlier.
    double longestRight = 0;
    for (int i = 3; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(labels[i]->x(), labels[3]->x()) << "the right column is aligned left";
        longestRight = std::max(longestRight, labels[i]->width());
        EXPECT_NEAR(legend->dots()[i]->x(), labels[i]->x() - 20 * s, 1e-6);
    }
    EXPECT_NEAR(labels[3]->x() + longestRight, 600, 1e-6);

    // The long label stands once in the left column and once in the right, as index 0 and 4, since
    // either alone must force the single column.
    for (const QStringList& names : {QStringList{wide, "B", "C", "D", "E", "F"}, QStringList{"A", "B", "C", "D", wide, "F"}}) {
        legend->setChartData(segments({1, 1, 1, 1, 1, 1}, names));
        EXPECT_FALSE(legend->isTwoColumns());
        ASSERT_EQ(legend->labels().size(), 6u) << "the failed layout leaves nothing behind";
        EXPECT_NEAR(legend->labels()[5]->y() - legend->labels()[0]->y(), 5 * 33 * s, 1e-6);
    }
}

TEST_F(ConversionWidgetsTest, SliderRoundsOntoTheGridFromTheMinimumWithinTheBounds)
{
    // The results fit rounding the raw value to a whole number first and then going up to the next
    // grid point: 10.4 becomes 10 and stays, 10.6 becomes 11 and goes to 15. From a minimum of 50,
    // 120 is 70 above it, which goes up to 100 and gives 150.
    const struct
    {
        double raw, min, max, step, expected;
    } cases[] = {
        {12.3, 0, 100, 5, 15}, {10.4, 0, 100, 5, 10}, {10.6, 0, 100, 5, 15}, {10, 0, 100, 5, 10},
        // The grid counts from the minimum, so the minimum itself can be reached.
        {50, 50, 1000, 100, 50}, {50.4, 50, 1000, 100, 50}, {120, 50, 1000, 100, 150}, {250, 50, 1000, 100, 250},
        // Rounding up stops at the maximum; a value written outside the
        // bounds keeps its place on the grid (a record's amount of 0).
        {990, 50, 1000, 100, 1000}, {0, 2000, 60000, 100, 0}, {1220, 50, 1000, 100, 1250},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ConversionSlider::roundToGrid(c.raw, c.min, c.max, c.step), c.expected)
            << c.raw << " in " << c.min << ".." << c.max << " by " << c.step;

    auto* slider = show(GenericSlider::create<ConversionSlider>(300, false, 0, 3000, 30, 35, 10));
    slider->setMaximum(3000);
    slider->setValue(1500);
    EXPECT_EQ(slider->valueText()->text(), QStringLiteral("1.500 € "));
    EXPECT_EQ(slider->maxText()->text(), QStringLiteral("3.000 € "));
    // A written value beyond the bounds puts the grabber beyond the track.
    slider->setValue(6000);
    EXPECT_GT(slider->grabber()->x(), 300 + 30);
    EXPECT_DOUBLE_EQ(slider->value(), 6000);
    EXPECT_EQ(slider->valueText()->text(), QStringLiteral("6.000 € "));
}

TEST_F(ConversionWidgetsTest, GapTotalShowsAGapInRedAndZeroOrASurplusInGreen)
{
    auto* total = show(std::make_unique<ConversionCalcTotal>(390, 120, true));
    // A positive gap is shown with a minus; a surplus, which arrives negative, is shown without
    // one. Zero counts as no gap and must not appear as "-0,00 €".
    const struct
    {
        double gap;
        QString amount;
        const char* wording;
    } cases[] = {
        {250, "-250,00 €", "@strings/calcCCSupplyGap"},
        {-80, "80,00 €", "@strings/calcCCSupplyGapPositive"},
        {0, "0,00 €", "@strings/calcCCSupplyGapPositive"},
    };
    for (const auto& c : cases) {
        total->setTotalValue(c.gap);
        EXPECT_EQ(total->totalSumLabel()->text(), c.amount) << c.gap;
        // The wording can hold a break token; a space in its place and simplified() on both sides
        // make the comparison independent of line breaks.
        EXPECT_EQ(total->descLabel()->text().simplified(), text(c.wording).replace("{$$break$$}", " ").simplified())
            << c.gap;
    }
    // This total has no future mode, and asking for one is a programming error reported by an
    // exception.
    EXPECT_THROW(total->setIsFuture(true), std::logic_error);
}

TEST_F(ConversionWidgetsTest, RowFollowsItsRecordAndOnlyARowWithInfoTakesTaps)
{
    auto info = std::make_shared<CalcConsiderationListVO>(QStringLiteral("Ziel"), true, QStringLiteral("Erklärung"));
    auto plain = std::make_shared<CalcConsiderationListVO>(QStringLiteral("Netto"), false, std::nullopt);
    auto* withInfo = show(std::make_unique<CalcConversionListRenderer>(390, 95));
    auto* without = show(std::make_unique<CalcConversionListRenderer>(390, 95));
    withInfo->setData(info);
    without->setData(plain);
    EXPECT_EQ(without->valueText()->text(), CalcConversionListRenderer::NO_VALUE);
    EXPECT_TRUE(withInfo->infoIcon()->isVisible());
    EXPECT_FALSE(without->infoIcon()->isVisible());
    EXPECT_TRUE(withInfo->divider()->isVisible());
    EXPECT_FALSE(without->divider()->isVisible());
    // Written after setData(), so the text can change only if the row listens to its record.
    plain->setValue(2321.36);
    EXPECT_EQ(without->valueText()->text(), QStringLiteral("2.321,36 €"));

    click(*without);
    EXPECT_TRUE(heard.isEmpty());
    click(*withInfo);
    // A click on the label must reach the row too, which makes the second of the two info events.
    click(*withInfo->labelText());
    EXPECT_EQ(heard.count(ConversionSideBarEvent::ON_INFO_ICON_CLICK), 2);
}

} // namespace
