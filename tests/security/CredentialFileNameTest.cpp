#include "security/CredentialFileName.h"

#include "shell/CredentialsModel.h"

#include <gtest/gtest.h>

TEST(CredentialFileName, ParsesOnlyAPrefixTheModelCanMakeFollowedByAKnownPart)
{
    struct Case { QString name; std::optional<QString> prefix; QString part; };
    const Case cases[] = {
        {CredentialsModel::prefixFor("Max Mustermann") + "public", "max_mustermann_", "public"},
        {CredentialsModel::prefixFor("max_a") + "refreshToken", "max%5fa_", "refreshToken"},
        {CredentialsModel::prefixFor("J\u00fcrgen") + "progress", CredentialsModel::prefixFor("J\u00fcrgen"), "progress"},
        {CredentialsModel::prefixFor(" ") + "userdata", "__", "userdata"},
        {"ab_public", "ab_", "public"},
        {"ab_timestamp", "ab_", "timestamp"},
        // Not made by the prefix rule, so never opened:
        {"ab_public.old", std::nullopt, {}},
        {"ab.old_public", std::nullopt, {}},
        {"_public", std::nullopt, {}},
        {"public", std::nullopt, {}},
        {"AB_public", std::nullopt, {}},
        {"%61b_public", std::nullopt, {}},          // an escaped safe character
        {"%C3%BC_public", std::nullopt, {}},        // upper-case escapes
        {"%c3_public", std::nullopt, {}},           // broken UTF-8
        {"%2_public", std::nullopt, {}},            // incomplete escape
        {"..%2f.._public", std::nullopt, {}},
        {"../ab_public", std::nullopt, {}},
        {"ab_pdf.pdf", std::nullopt, {}},
        {"maintenance.json", std::nullopt, {}},
        {"ab_public_backend_encrypted_data", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = CredentialFileName::parse(c.name);
        ASSERT_EQ(parsed.has_value(), c.prefix.has_value()) << c.name.toStdString();
        if (parsed) {
            EXPECT_EQ(parsed->prefix, *c.prefix) << c.name.toStdString();
            EXPECT_EQ(parsed->part, c.part) << c.name.toStdString();
        }
    }
}

TEST(CredentialFileName, EveryModelPrefixIsAccepted)
{
    for (const QString name : {"a", "Max A", "max_a", "x/../y", "a\\b", "  two  blanks", "\u00c6sir", "\U0001F600"})
        EXPECT_TRUE(CredentialFileName::isPrefix(CredentialsModel::prefixFor(name))) << name.toStdString();
}
