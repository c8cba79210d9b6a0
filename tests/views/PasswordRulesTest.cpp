/*
 * Runs a table of passwords through PasswordRules::check() and compares the five answers one by
 * one; allMet() must agree with them. A separate test pins down how the length is counted.
 */
#include "views/components/login/PasswordRules.h"

#include <gtest/gtest.h>

namespace {

struct RuleCase
{
    const char* name;
    QString password;
    // length, digit, special character, upper case, lower case
    QList<bool> met;
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class PasswordRulesTest : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(PasswordRulesTest, ChecksEachRule)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(PasswordRules::check(c.password), c.met) << c.name;
    // The expected value comes from the same row: a single false among the five must make allMet()
    // false.
    EXPECT_EQ(PasswordRules::allMet(c.password), !c.met.contains(false)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PasswordRulesTest,
    ::testing::Values(
        RuleCase{"twelve, all kinds", "Abcdefgh12!x", {true, true, true, true, true}},
        RuleCase{"eleven, all kinds", "Abcdefg12!x", {false, true, true, true, true}},
        RuleCase{"letters and digits only", "Abcdefgh1234", {true, true, false, true, true}},
        RuleCase{"underscore is a word character", "Abcdefgh123_", {true, true, false, true, true}},
        RuleCase{"blank is special", "Abcdefgh123 ", {true, true, true, true, true}},
        RuleCase{"umlaut is special", QStringLiteral("Abcdefgh123\u00e4"), {true, true, true, true, true}},
        RuleCase{"umlaut is no letter", QStringLiteral("\u00c4\u00f6\u00fc\u00e4\u00f6\u00fc123456!"),
                 {true, true, true, false, false}},
        RuleCase{"no digit", "Abcdefghijk!", {true, false, true, true, true}},
        RuleCase{"no upper case", "abcdefgh12!x", {true, true, true, false, true}},
        RuleCase{"no lower case", "ABCDEFGH12!X", {true, true, true, true, false}},
        RuleCase{"arabic digit is no digit", QStringLiteral("Abcdefgh!x\u0661\u0662"), {true, false, true, true, true}},
        RuleCase{"empty", "", {false, false, false, false, false}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        // Test names may hold only letters, digits and underscores, so "no digit" becomes
        // "no_digit". Two names must not become equal this way. The cast keeps negative char
        // values out of isalnum().
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(PasswordRulesLength, CountsUtf16Units)
{
    // One character outside the basic plane counts twice.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Ten characters plus two units make 12, which is enough; below, nine plus two make 11.
    // Counted as characters they would be 11 and 10, and both would fail.
    EXPECT_TRUE(PasswordRules::check(QStringLiteral("Abcdefgh1!") + emoji).at(0));
    EXPECT_FALSE(PasswordRules::check(QStringLiteral("Abcdefgh1") + emoji).at(0));
}

} // namespace
