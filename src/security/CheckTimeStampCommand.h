#pragma once

#include "security/CredentialCommand.h"

#include <QString>
#include <optional>

// Decides `passwordExpired` from the server time and the stored time stamp.
// Always succeeds; online only once the server's answer has been handled.
class CheckTimeStampCommand : public CredentialCommand
{
public:
    // 90 days of 86400 seconds: the age at which a password expires.
    static constexpr qint64 EXPIRY_TIME_IN_S = 7776000;

    // The integer at the start of a text: decimal digits after any leading
    // blanks and an optional sign; nothing when there are no digits.
    static std::optional<qint64> leadingInteger(const QString& text);
    static bool isExpired(const QString& serverTime, const QString& storedTime);

protected:
    void run() override;
};
