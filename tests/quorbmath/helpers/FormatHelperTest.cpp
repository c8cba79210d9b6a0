#include "quorbmath/helpers/FormatHelper.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const DumbDate DEFAULT_DATE(1999, 1, 1);

struct DateCase
{
    QJsonValue text;
    DumbDate expected;
};

class ParseGermanDateTest : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(ParseGermanDateTest, ReadsOnlyTheTenCharacterForm)
{
    const DateCase& c = GetParam();
    const DumbDate parsed = FormatHelper::parseGermanDate(c.text, DEFAULT_DATE);
    EXPECT_TRUE(parsed.equals(c.expected)) << parsed.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseGermanDateTest,
    ::testing::Values(DateCase{QJsonValue("15.12.1960"), {1960, 12, 15}},
                      DateCase{QJsonValue("08.09.2001"), {2001, 9, 8}},
                      // No upper bounds: day 31 of February is a valid date.
                      DateCase{QJsonValue("31.02.2001"), {2001, 2, 31}},
                      DateCase{QJsonValue("5.12.1960"), DEFAULT_DATE}, DateCase{QJsonValue("15.2.1960"), DEFAULT_DATE},
                      DateCase{QJsonValue("15-12-1960"), DEFAULT_DATE}, DateCase{QJsonValue("00.00.0000"), DEFAULT_DATE},
                      DateCase{QJsonValue("00.12.1960"), DEFAULT_DATE}, DateCase{QJsonValue("ab.cd.efgh"), DEFAULT_DATE},
                      DateCase{QJsonValue(""), DEFAULT_DATE}, DateCase{QJsonValue(QJsonValue::Null), DEFAULT_DATE},
                      DateCase{QJsonValue(QJsonValue::Undefined), DEFAULT_DATE},
                      DateCase{QJsonValue(19601215), DEFAULT_DATE}));

struct NumberCase
{
    QJsonValue value;
    double expected;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ParseNumberTest, GivesTheDefaultForUnusableValues)
{
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(FormatHelper::parseNumber(c.value, -7), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumberTest,
                         ::testing::Values(NumberCase{QJsonValue("3360.0"), 3360}, NumberCase{QJsonValue(" 42 "), 42},
                                           NumberCase{QJsonValue("-1.5e2"), -150},
                                           NumberCase{QJsonValue(".5"), 0.5},
                                           // The text 0 is a number; the number 0 is indistinguishable from "".
                                           NumberCase{QJsonValue("0"), 0}, NumberCase{QJsonValue(0), -7},
                                           NumberCase{QJsonValue("   "), 0}, NumberCase{QJsonValue(""), -7},
                                           NumberCase{QJsonValue("3.360,00"), -7}, NumberCase{QJsonValue("12,5"), -7},
                                           NumberCase{QJsonValue("abc"), -7}, NumberCase{QJsonValue(true), 1},
                                           NumberCase{QJsonValue(false), -7}, NumberCase{QJsonValue(12.25), 12.25},
                                           NumberCase{QJsonValue(QJsonValue::Null), -7},
                                           NumberCase{QJsonValue(QJsonValue::Undefined), -7},
                                           // Beyond the range of a double: the value it rounds to,
                                           // so the record reader sees it, not the default.
                                           NumberCase{QJsonValue("1e999"), std::numeric_limits<double>::infinity()},
                                           NumberCase{QJsonValue("-1e999"), -std::numeric_limits<double>::infinity()},
                                           NumberCase{QJsonValue("1e-999"), 0}));

TEST(FormatHelperTest, ParseBooleanKnowsOnlyItsWords)
{
    EXPECT_TRUE(FormatHelper::parseBoolean(QJsonValue(true), false));
    EXPECT_FALSE(FormatHelper::parseBoolean(QJsonValue(false), true));
    for (const char* text : {"t", "T", "true", "True", "TRUE"}) {
        EXPECT_TRUE(FormatHelper::parseBoolean(QJsonValue(text), false)) << text;
    }
    for (const char* text : {"f", "F", "false", "False", "FALSE"}) {
        EXPECT_FALSE(FormatHelper::parseBoolean(QJsonValue(text), true)) << text;
    }
    for (const QJsonValue& other : {QJsonValue("1"), QJsonValue("yes"), QJsonValue(1), QJsonValue()}) {
        EXPECT_TRUE(FormatHelper::parseBoolean(other, true));
        EXPECT_FALSE(FormatHelper::parseBoolean(other, false));
    }
}

TEST(FormatHelperTest, ParseSexMapsExactSpellings)
{
    for (const char* text : {"m", "M", "male"}) {
        EXPECT_EQ(FormatHelper::parseSex(QJsonValue(text), "x"), QStringLiteral("m")) << text;
    }
    for (const char* text : {"f", "F", "female", "w", "W"}) {
        EXPECT_EQ(FormatHelper::parseSex(QJsonValue(text), "x"), QStringLiteral("w")) << text;
    }
    for (const QJsonValue& other : {QJsonValue("d"), QJsonValue("Male"), QJsonValue(""), QJsonValue()}) {
        EXPECT_EQ(FormatHelper::parseSex(other, "x"), QStringLiteral("x"));
    }
    EXPECT_EQ(FormatHelper::inverseSex("m"), QStringLiteral("w"));
    EXPECT_EQ(FormatHelper::inverseSex("w"), QStringLiteral("m"));
    EXPECT_EQ(FormatHelper::inverseSex("d"), QStringLiteral("d"));
    EXPECT_EQ(FormatHelper::inverseSex("x"), QString());
    EXPECT_TRUE(FormatHelper::isSexValid("w"));
    EXPECT_FALSE(FormatHelper::isSexValid("d"));
}

TEST(FormatHelperTest, ParseStringKeepsEmptyTextsAndWritesNumbers)
{
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(), "dflt"), QStringLiteral("dflt"));
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(QJsonValue::Null), "dflt"), QStringLiteral("dflt"));
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(""), "dflt"), QString(""));
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(21), "dflt"), QStringLiteral("21"));
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(1), "dflt"), QStringLiteral("1"));
    EXPECT_EQ(FormatHelper::parseString(QJsonValue(2.5), "dflt"), QStringLiteral("2.5"));
}

TEST(FormatHelperTest, RoundingGoesHalfUp)
{
    EXPECT_EQ(FormatHelper::roundHalfUp(2.5), 3);
    EXPECT_EQ(FormatHelper::roundHalfUp(-2.5), -2);
    EXPECT_EQ(FormatHelper::roundHalfUp(-2.6), -3);
    EXPECT_EQ(FormatHelper::roundHalfUp(0.49999999999999994), 0);
    EXPECT_TRUE(std::isnan(FormatHelper::roundHalfUp(std::numeric_limits<double>::quiet_NaN())));

    EXPECT_EQ(FormatHelper::roundToFive(322), 320);
    EXPECT_EQ(FormatHelper::roundToFive(2.5), 5);
    EXPECT_EQ(FormatHelper::roundToFive(323), 325);
    EXPECT_DOUBLE_EQ(FormatHelper::roundPercentages(11.6), 11.6);
    EXPECT_DOUBLE_EQ(FormatHelper::roundPercentages(12.3456), 12.35);
    EXPECT_DOUBLE_EQ(FormatHelper::roundPercentages(12.3449), 12.34);
}

TEST(FormatHelperTest, CutToIntDropsTheFractionAndNeverConvertsNonNumbers)
{
    EXPECT_EQ(FormatHelper::cutToInt(2.9), 2);
    EXPECT_EQ(FormatHelper::cutToInt(-2.9), -2);
    EXPECT_EQ(FormatHelper::cutToInt(4294967296.0 + 5), 5);
    EXPECT_EQ(FormatHelper::cutToInt(2147483648.0), -2147483647 - 1);
    EXPECT_EQ(FormatHelper::cutToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FormatHelper::cutToInt(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
