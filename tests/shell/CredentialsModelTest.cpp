/*
 * Checks how a login name becomes the prefix of that user's file names. prefixFor lowers the case,
 * turns each blank into an underscore, keeps letters a to z, digits and the dash, writes the rest
 * as percent escapes of their UTF-8 bytes, and ends with an underscore. The table pins single
 * encodings; the tests after it check what follows from them: no collisions among the listed names
 * and no way out of the storage folder.
 */
#include "shell/CredentialsModel.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct PrefixCase
{
    const char* name;
    QString loginName;
    QString prefix;
};

// GoogleTest finds this function by its name and prints the case with it, in place of the raw
// contents of the struct.
void PrintTo(const PrefixCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrefixTable : public ::testing::TestWithParam<PrefixCase>
{
};

TEST_P(PrefixTable, EncodesLoginName)
{
    EXPECT_EQ(CredentialsModel::prefixFor(GetParam().loginName), GetParam().prefix);
}

// A bare underscore stands for a blank, so a real one is escaped: "max_a" gives max%5fa_. The
// percent sign is escaped as well, so "a%2fb" gives a%252fb_ and stays apart from "a/b" with
// a%2fb_. The lambda at the end turns the name field into the test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LoginNames, PrefixTable,
    ::testing::Values(PrefixCase{"TwoWords", "Demo User", "demo_user_"},
                      PrefixCase{"TwoBlanksInARow", "Demo  User", "demo__user_"},
                      PrefixCase{"TrailingBlank", "demo ", "demo__"},
                      PrefixCase{"Empty", "", "_"},
                      PrefixCase{"OnlyBlanks", "  ", "___"},
                      PrefixCase{"DigitsAndDash", "max-2", "max-2_"},
                      PrefixCase{"UnderscoreIsEscaped", "max_a", "max%5fa_"},
                      PrefixCase{"TabIsNotABlank", "a\tb", "a%09b_"},
                      PrefixCase{"Slash", "a/b", "a%2fb_"},
                      PrefixCase{"Backslash", "a\\b", "a%5cb_"},
                      PrefixCase{"ParentFolder", "..", "%2e%2e_"},
                      PrefixCase{"PercentIsEscaped", "a%2fb", "a%252fb_"},
                      PrefixCase{"UmlautPerUtf8Byte", QString::fromUtf8("Jörg"), "j%c3%b6rg_"},
                      PrefixCase{"UpperUmlautFolded", QString::fromUtf8("JÖRG"), "j%c3%b6rg_"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoginNamePrefix, NamesThatOnlyDifferInCaseShareFiles)
{
    EXPECT_EQ(CredentialsModel::prefixFor("Max Mustermann"), CredentialsModel::prefixFor("max mustermann"));
}

TEST(LoginNamePrefix, DistinctNamesNeverCollide)
{
    // Pairs that a blank-to-underscore rule alone would fold together, plus
    // escapes that could be mistaken for the characters they stand for.
    const QStringList names = {"Max A",  "max_a",  "max a ", "max  a", "max\ta", "max\u00a0a", "max%20a",
                               "max%5fa", "a/b",   "a%2fb",  "a\\b",   "a.b",    "a%2eb",      "",
                               " ",      "_",      "%5f",    "..",     "../..",  ".",          "-"};
    // Equal prefixes enter the set once, so its size falls short as soon as two names collide.
    QSet<QString> prefixes;
    for (const QString& name : names)
        prefixes.insert(CredentialsModel::prefixFor(name));
    EXPECT_EQ(prefixes.size(), names.size());
}

TEST(LoginNamePrefix, StaysInsideItsFolder)
{
    // The pattern has no slash, backslash, colon or dot, so a matching name cannot point to a
    // parent folder or a drive.
    const QRegularExpression safe(QStringLiteral("^[a-z0-9_%-]+$"));
    const QDir storage(QStringLiteral("/data/quorb"));
    for (const char* name : {"../../etc/passwd", "..\\..\\boot.ini", "/abs", "a/../../b", "\u202e..", "C:x"}) {
        const QString file = CredentialsModel::prefixFor(name) + CredentialsModel::PRIVATE_KEY_NAME;
        EXPECT_TRUE(safe.match(file).hasMatch()) << file.toStdString();
        // filePath returns an absolute name as it stands, so a prefix that kept its leading slash
        // would show up here as another folder.
        EXPECT_EQ(QFileInfo(storage.filePath(file)).absolutePath(), storage.absolutePath()) << file.toStdString();
    }
}

TEST(CredentialsModel, PrefixFollowsTheLoginName)
{
    CredentialsModel model;
    model.setLoginName("Demo User");
    // The prefix brings its own closing underscore, so the key name follows without a separator:
    // demo_user_ and private.
    EXPECT_EQ(model.loginNamePrefix() + CredentialsModel::PRIVATE_KEY_NAME, "demo_user_private");
    model.setLoginName("Other");
    EXPECT_EQ(model.loginNamePrefix(), "other_");
}

} // namespace
