#include "shell/ApplicationError.h"
#include "shell/StringUtil.h"
#include "shell/whitelabel/SingletonInstantiationError.h"
#include "shell/whitelabel/UninitializedContextError.h"
#include "shell/whitelabel/UnknownResourceIdPostfixError.h"
#include "shell/whitelabel/UnknownResourceIdPrefixError.h"

#include <gtest/gtest.h>

TEST(ApplicationError, CarriesMessageAndCodeAndShowsTheMessage)
{
    const ApplicationError plain;
    EXPECT_EQ(plain.code(), 0);
    EXPECT_TRUE(plain.message().isEmpty());

    const ApplicationError error(QStringLiteral("Größe fehlt"), ApplicationError::ERROR_MISSING_FIELD);
    EXPECT_EQ(error.code(), 7);
    EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Größe fehlt"));
    const std::exception& asStd = error;
    EXPECT_STREQ(asStd.what(), error.what());
}

TEST(ApplicationError, SubclassesFixCodeAndMessage)
{
    const std::vector<std::pair<ApplicationError, std::pair<int, QString>>> cases = {
        {UninitializedContextError(), {3, QStringLiteral("Context isn't initialized.")}},
        {UnknownResourceIdPrefixError(QStringLiteral("loginTitle")),
         {4, QStringLiteral("Unknown resourceId prefix.: loginTitle")}},
        {UnknownResourceIdPostfixError(QStringLiteral("calcSelectColor")),
         {5, QStringLiteral("Unknown resourceId postfix: calcSelectColor")}},
        {SingletonInstantiationError(QStringLiteral("a.b::C")),
         {9, QStringLiteral("Can't create instance of a.b::C. Singleton class.")}},
    };
    for (const auto& [error, expected] : cases) {
        EXPECT_EQ(error.code(), expected.first);
        EXPECT_EQ(error.message(), expected.second);
    }
}

TEST(StringUtil, FillsNumberedPlaceholdersInTurn)
{
    EXPECT_EQ(StringUtil::format(QStringLiteral("%1s of %2s"), 3, 7), QStringLiteral("3 of 7"));
    EXPECT_EQ(StringUtil::format(QStringLiteral("%1s of %2s"), 3), QStringLiteral("3 of %2s"));
    EXPECT_EQ(StringUtil::format(QStringLiteral("%1s and %1s"), QStringLiteral("x")), QStringLiteral("x and x"));
    EXPECT_EQ(StringUtil::format(QStringLiteral("%1s"), 1, 2), QStringLiteral("1"));
    // Text an earlier argument put in is searched again by the later ones.
    EXPECT_EQ(StringUtil::format(QStringLiteral("%1s!"), "%2s", "b"), QStringLiteral("b!"));
    EXPECT_EQ(StringUtil::format(QStringLiteral("%12s"), 9), QStringLiteral("%12s")); // not "%1s" followed by 2
}
