#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rules a new password must meet, in the order the forms show them:
// at least MIN_LENGTH UTF-16 units, a digit, a special character, an
// upper-case and a lower-case letter. Digits and letters are ASCII only; a
// special character is anything but an ASCII letter, a digit or "_" (so a
// blank or an umlaut counts, the underscore does not).
class PasswordRules
{
public:
    static constexpr int MIN_LENGTH = 12;
    static inline const QRegularExpression DIGIT_PATTERN{QStringLiteral("\\d+")};
    static inline const QRegularExpression NO_WORD_CHAR_PATTERN{QStringLiteral("\\W+")};
    static inline const QRegularExpression UPPERCASE_PATTERN{QStringLiteral("[A-Z]+")};
    static inline const QRegularExpression LOWERCASE_PATTERN{QStringLiteral("[a-z]+")};

    // The rule texts, one per rule.
    static const QStringList& textIds();
    // One flag per rule.
    static QList<bool> check(const QString& password);
    static bool allMet(const QString& password);
};
