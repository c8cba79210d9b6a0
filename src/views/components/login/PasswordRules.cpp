/*
 * Tests a password against five independent rules and names the text for each. The texts and the
 * flags are matched by position, so a rule must be added or moved in both lists alike.
 */
#include "views/components/login/PasswordRules.h"

#include <algorithm>

const QStringList& PasswordRules::textIds()
{
    static const QStringList ids = {
        QStringLiteral("@strings/loginValidationMinNumberSetPassword"),
        QStringLiteral("@strings/loginValidationMinDigitSetPassword"),
        QStringLiteral("@strings/loginValidationNonCharSetPassword"),
        QStringLiteral("@strings/loginValidationUpperCaseSetPassword"),
        QStringLiteral("@strings/loginValidationLowerCaseSetPassword"),
    };
    return ids;
}

QList<bool> PasswordRules::check(const QString& password)
{
    // "abcdefghijk1" has 12 characters and gives true, true, false, false, true: it lacks a
    // special character and an upper-case letter.
    return {
        password.size() >= MIN_LENGTH,
        DIGIT_PATTERN.match(password).hasMatch(),
        NO_WORD_CHAR_PATTERN.match(password).hasMatch(),
        UPPERCASE_PATTERN.match(password).hasMatch(),
        LOWERCASE_PATTERN.match(password).hasMatch(),
    };
}

bool PasswordRules::allMet(const QString& password)
{
    const QList<bool> flags = check(password);
    return std::all_of(flags.begin(), flags.end(), [](bool met) { return met; });
}
