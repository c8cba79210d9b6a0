/*
 * Pins the numeric codes and exact texts of the application's errors, first on the base class
 * alone and then through the subclasses that fill in both.
 */
#include "shell/ApplicationError.h"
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
    // The number is written out so that renumbering the constant is noticed.
    EXPECT_EQ(error.code(), 7);
    // The non-ASCII letters show that what() returns UTF-8.
    EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Größe fehlt"));
    const std::exception& asStd = error;
    EXPECT_STREQ(asStd.what(), error.what());
}

TEST(ApplicationError, SubclassesFixCodeAndMessage)
{
    // Storing the errors as ApplicationError slices off the subclass part, so code and message
    // must live in the base class to survive the copy.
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
