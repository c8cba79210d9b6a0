// The number table and its year clock on the stepped clock.
#include "wizard/FamilyTestSupport.h"

#include "platform/TextField.h"
#include "wizard/TransitionsExtd.h"
#include "wizard/stageComponents/Digiclock.h"
#include "wizard/stageComponents/NumberAnimator.h"
#include "wizard/stageComponents/NumberTable.h"
#include "wizard/stageComponents/NumberTableEvent.h"

using namespace wizardtest;

namespace {

// The fixture keeps one table under the root and records its events. completeAt holds the clock
// time of the latest COMPLETE, or -1 when none has come since it was reset, and slidIn counts
// finished slide-ins. The root owns the table, so the pointer here only observes it.
class Table : public FamilyAssets
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one too, before root() is used.
        ASSERT_NO_FATAL_FAILURE(FamilyAssets::SetUp());
        table = root().addChild(std::make_unique<NumberTable>());
        scope.listen(*table, NumberTableEvent::COMPLETE, [this](const Event&) { completeAt = Clock::instance().now(); });
        scope.listen(*table, NumberTableEvent::SLIDE_IN_COMPLETE, [this](const Event&) { ++slidIn; });
    }
    static NumberTableInitDAO figures(int yearStart, int yearEnd)
    {
        NumberTableInitDAO d;
        d.caption1 = "Einkommen";
        d.caption2 = "Ausgaben";
        d.caption3 = "Saldo";
        // The second row starts and ends on one amount, to cover a row that does not change; the
        // third falls below zero, to cover the sign.
        d.numStart1 = 3000, d.numEnd1 = 1800;
        d.numStart2 = 2221.32, d.numEnd2 = 2221.32;
        d.numStart3 = 778.68, d.numEnd3 = -163.44;
        d.yearStart = yearStart;
        d.yearEnd = yearEnd;
        return d;
    }
    // Seconds from play() to "complete".
    double countTime(int years)
    {
        table->init(figures(2025, 2025 + years));
        const qint64 start = Clock::instance().now();
        // Cleared before play(), or the time of an earlier count would end the wait at once. On a
        // timeout it stays -1, so the returned value is then no real duration.
        completeAt = -1;
        table->play();
        EXPECT_TRUE(runUntil([&] { return completeAt >= 0; }, 20000));
        return (completeAt - start) / 1000.0;
    }
    QString text(int label) const { return table->label(label).text(); }

    NumberTable* table = nullptr;
    ListenerScope scope;
    qint64 completeAt = -1;
    int slidIn = 0;
};

TEST(NumberTableText, AmountsAreGermanEuros)
{
    // Covers the grouping by thousands, rounding to two places (1234567.891 ends in ,89) and
    // padding to two (5.5 ends in ,50).
    const struct
    {
        double amount;
        const char* text;
    } cases[] = {
        {2221.32, "2.221,32 €"}, {-163.44, "-163,44 €"}, {0, "0,00 €"}, {1234567.891, "1.234.567,89 €"}, {5.5, "5,50 €"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberTable::formatAmount(c.amount), QString::fromUtf8(c.text));
}

TEST(NumberTableText, TheElasticCurveSettlesWithItsOwnPeriod)
{
    EXPECT_EQ(TransitionsExtd::easeOutElastic1(0), 0);
    EXPECT_EQ(TransitionsExtd::easeOutElastic1(1), 1);
    // The curve is past its target at a quarter of the time and just under it at half, so these
    // samples pin the swing between the end points.
    EXPECT_NEAR(TransitionsExtd::easeOutElastic1(0.25), 1.153, 0.001);
    EXPECT_NEAR(TransitionsExtd::easeOutElastic1(0.5), 0.973, 0.001);
}

TEST_F(Table, ShowsTheCaptionsTheStartAmountsAndTheStartYear)
{
    table->init(figures(2025, 2050));
    EXPECT_EQ(text(0), "Einkommen");
    EXPECT_EQ(text(2), "Saldo");
    EXPECT_EQ(text(3), QString::fromUtf8("3.000,00 €"));
    EXPECT_EQ(text(4), QString::fromUtf8("2.221,32 €"));
    EXPECT_EQ(text(5), QString::fromUtf8("778,68 €"));
    EXPECT_EQ(table->digiclock().currentYear(), 2025);
    EXPECT_NEAR(table->digiclock().yearFloat(), 2025 + 17.0 / 18, 1e-9) << "a digit at rest reads d + 17/18";
    EXPECT_EQ(table->x(), W) << "built right of the stage";
}

TEST_F(Table, CountsUpInTheTimesOfItsCurve)
{
    // The times lie on a line, 0.16 s a year less 0.3 s: 25 years take 25 * 0.16 - 0.3 = 3.7 s.
    // Each case calls init() again on the same table.
    const struct
    {
        int years;
        double seconds;
    } cases[] = {{10, 1.3}, {25, 3.7}, {40, 6.1}};
    for (const auto& c : cases)
        EXPECT_NEAR(countTime(c.years), c.seconds, 0.15) << c.years << " years";
}

TEST_F(Table, TheCountEndsOnTheEndAmountsAndTheClockOnTheEndYear)
{
    int progress = 0;
    scope.listen(*table, NumberTableEvent::PROGRESS, [&](const Event&) { ++progress; });
    countTime(10);
    EXPECT_GT(progress, 10);
    EXPECT_EQ(text(3), QString::fromUtf8("1.800,00 €"));
    EXPECT_EQ(text(4), QString::fromUtf8("2.221,32 €")) << "an unchanged row keeps its value";
    EXPECT_EQ(text(5), QString::fromUtf8("-163,44 €"));
    EXPECT_EQ(table->progress(), 0);
    // The digits may still be rolling when the table reports COMPLETE, so the year is read 1.5 s
    // later.
    step(1500);
    EXPECT_EQ(table->digiclock().currentYear(), 2035);
}

TEST_F(Table, ARangeOfNoYearsCompletesOnTheFirstFrame)
{
    EXPECT_NEAR(countTime(0), 0.016, 0.001);
    EXPECT_EQ(text(5), QString::fromUtf8("-163,44 €"));
    // Five years backwards: the count completes at once and the clock stays on the start year,
    // 2030, instead of going to 2025.
    table->update(figures(2030, 2025));
    completeAt = -1;
    table->play();
    step(16);
    EXPECT_GE(completeAt, 0) << "an end year before the start year as well";
    EXPECT_EQ(table->digiclock().currentYear(), 2030);
}

TEST_F(Table, TheHundredsRollOverTheCenturyInOneSecondWhileTheUnitsGoOn)
{
    table->init(figures(2097, 2110));
    table->play();
    const NumberAnimator* hundreds = table->digiclock().digit(1);
    ASSERT_NE(hundreds, nullptr);
    ASSERT_TRUE(runUntil([&] { return table->digiclock().currentYear() >= 2100; }, 3000));
    // The year reaching 2100 is the moment the hundreds digit sets off from 0 to 1.
    const qint64 rollStart = Clock::instance().now();
    step(100);
    EXPECT_EQ(hundreds->getNumber(), 1) << "a rolling digit already reads its target";
    step(400);
    EXPECT_GT(table->digiclock().currentYear(), 2101) << "the units go on meanwhile";
    // At rest the digit reads 0.944 for 0 and 1.944 for 1, so half a second into a one-second roll
    // it should be near the middle, 1.444.
    EXPECT_GT(hundreds->getNumberFloat(), 1.3);
    EXPECT_LT(hundreds->getNumberFloat(), 1.8);
    ASSERT_TRUE(runUntil([&] { return completeAt >= 0; }, 10000));
    step(2000);
    EXPECT_NEAR(hundreds->getNumberFloat(), 1 + 17.0 / 18, 1e-9);
    EXPECT_GE(Clock::instance().now() - rollStart, 1000);
    EXPECT_EQ(table->digiclock().currentYear(), 2110);
}

TEST_F(Table, AnUpdateToTheEndFiguresShowsThemWithoutCounting)
{
    // Start and end agree in every row and in the year, so update() alone, without play(), has to
    // show the final state.
    NumberTableInitDAO end = figures(2060, 2060);
    end.numStart1 = end.numEnd1;
    end.numStart3 = end.numEnd3;
    table->update(end);
    EXPECT_EQ(text(3), QString::fromUtf8("1.800,00 €"));
    EXPECT_EQ(text(5), QString::fromUtf8("-163,44 €"));
    EXPECT_EQ(table->digiclock().currentYear(), 2060);
    EXPECT_EQ(table->digiclock().progress(), 100);
}

TEST_F(Table, SlidesInElasticallyAndOutFromWhereItStands)
{
    table->init(figures(2025, 2050));
    table->slideInAtPosition(548, 208);
    EXPECT_EQ(table->pos(), QPointF(Scaler::VIEW_RIGHT(), 208));
    step(3016);
    EXPECT_EQ(slidIn, 1);
    EXPECT_EQ(table->pos(), QPointF(Scaler::getAbs_x(548), Scaler::getAbs_y(208)));

    table->slideInAtPosition(548, 208);
    step(300);
    // Read before slideOut(): the way out must begin here, give or take what one 16 ms frame
    // moves, and not jump to either end of the slide-in.
    const qreal midway = table->x();
    table->slideOut();
    step(16);
    EXPECT_NEAR(table->x(), midway, 40) << "out from where the slide-in stopped";
    step(2000);
    EXPECT_EQ(table->x(), Scaler::VIEW_RIGHT());
    // The interrupted slide-in reports no completion, so the count stays at the one from the
    // first.
    EXPECT_EQ(slidIn, 1);
}

} // namespace
