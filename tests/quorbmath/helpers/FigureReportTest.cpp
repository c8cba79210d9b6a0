/*
 * Compares the complete figure report with stored results. A record read from JSON goes into
 * LibraryFigures, FigureReport::collect turns that into a JSON object, and expectSame walks it
 * beside the golden object. The figures depend on today, so the fixture sets the date the golden
 * files were made with; another date would need new golden files. Two further tests check single
 * figures by hand.
 */
#include "quorbmath/helpers/FigureReport.h"
#include "quorbmath/helpers/LibraryFigures.h"

#include "quorbmath/QuorbMathTesting.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace {

// The date the golden files were made with (as `quorb-calc --today`).
const DumbDate GOLDEN_TODAY(2025, 7, 1);

// A file that can't be opened or parsed yields an empty object. The failed open is only recorded
// and the caller goes on, because googletest's fatal checks can't be used in a function that
// returns a value.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void expectSame(const QJsonValue& actual, const QJsonValue& expected, const QString& where)
{
    if (expected.isDouble() && actual.isDouble()) {
        // Relative for large figures, absolute below 1: an expected 2000000 may differ by 0.002,
        // an expected 0.5 by 1e-9.
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(expected.toDouble()));
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), tolerance) << where.toStdString();
    } else if (expected.isObject() && actual.isObject()) {
        const QJsonObject e = expected.toObject();
        const QJsonObject a = actual.toObject();
        // Comparing the key lists catches extra figures as well as absent ones; the loop alone
        // goes through the expected keys and would miss the extra ones.
        EXPECT_EQ(a.keys(), e.keys()) << where.toStdString();
        for (const QString& key : e.keys()) {
            expectSame(a.value(key), e.value(key), where + "." + key);
        }
    } else {
        // Also takes arrays and values of differing types, so numbers inside an array must match
        // exactly, without the tolerance.
        EXPECT_EQ(actual, expected) << where.toStdString();
    }
}

class FigureReportTest : public QuorbMathTest
{
protected:
    void SetUp() override { fixToday(GOLDEN_TODAY); }
};

// Each fixture record gives the figures of its golden file: the same code
// that quorb-calc prints them with.
TEST_F(FigureReportTest, FixtureRecordsMatchTheirGoldenFigures)
{
    const QDir records(QStringLiteral(QUORB_TEST_FIXTURES "/records"));
    const QStringList names = records.entryList({"*.json"}, QDir::Files, QDir::Name);
    // Without this, a wrong path or an empty directory would leave the loop with nothing to do and
    // the test would pass.
    ASSERT_GE(names.size(), 10);
    for (const QString& name : names) {
        const QJsonObject golden = readJson(QStringLiteral(QUORB_TEST_FIXTURES "/golden/") + name);
        ASSERT_FALSE(golden.isEmpty()) << name.toStdString();
        LibraryFigures figures(readJson(records.filePath(name)));
        expectSame(FigureReport::collect(figures), golden, name);
    }
}

TEST_F(FigureReportTest, RoundsMoneyAndKeepsNonNumbersOut)
{
    LibraryFigures figures(record(R"({"BeforeTax": 3000, "DateOfBirth": "01.01.1990"})"));
    // This record nets 24194 / 12 = 2016.17 a month, and the report keeps 2016.
    const QJsonObject report = FigureReport::collect(figures);
    // 2016.17 net, rounded to whole euros.
    EXPECT_EQ(report.value("incomeNetto").toDouble(), 2016);
    EXPECT_EQ(report.value("incomeBrutto").toDouble(), 3000);
    EXPECT_EQ(report.value("pensionStartDate").toString(), QStringLiteral("2057-01-01"));
    EXPECT_EQ(report.value("sex").toString(), QStringLiteral("f"));
    EXPECT_TRUE(report.value("calcDiagrammVO").isObject());
    EXPECT_EQ(report.value("getPetExpense(false)").toDouble(), 0);
    // A household of one: family, rented flat, camping.
    EXPECT_EQ(report.value("totalExpenses").toDouble(), 545 + 770 + 18);
}

TEST_F(FigureReportTest, HouseholdAtThePensionStart)
{
    // Children of 5 and 12 leave the household by the start; the partner stays.
    LibraryFigures figures(record(R"({"DateOfBirth": "01.01.1990", "FamilyStatus": 1,
        "mpDateOfBirth": "15.03.1987", "Children": [
            {"ChildFirstName": "A", "ChildDateOfBirth": "01.01.2020"},
            {"ChildFirstName": "B", "ChildDateOfBirth": "01.01.2013"}]})"));
    // The argument chooses the moment: false is today, true the pension start in 2057, when the
    // children would be 37 and 44.
    EXPECT_EQ(figures.getNumAdults(false), 2u);
    EXPECT_EQ(figures.getNumChildren(false), 2u);
    EXPECT_EQ(figures.getNumAdults(true), 2u);
    EXPECT_EQ(figures.getNumChildren(true), 0u);
    EXPECT_EQ(figures.getFamilyExpense(false), 1488);
    EXPECT_EQ(figures.getHousingExpense(false), 1235);
    EXPECT_EQ(figures.getVacationExpense(false), 46);
}

} // namespace
