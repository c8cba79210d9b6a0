#include "security/CheckTimeStampCommand.h"

#include "security/AbstractBackendService.h"
#include "security/OnlineStatus.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"

namespace {

// Far beyond any time in seconds; keeps the difference of two readings in range.
constexpr qint64 MAGNITUDE_LIMIT = 1'000'000'000'000'000;

}

std::optional<qint64> CheckTimeStampCommand::leadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const qsizetype firstDigit = i;
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(MAGNITUDE_LIMIT, value * 10 + (text[i].unicode() - u'0'));
    if (i == firstDigit)
        return std::nullopt;
    return negative ? -value : value;
}

bool CheckTimeStampCommand::isExpired(const QString& serverTime, const QString& storedTime)
{
    if (storedTime.isEmpty())
        return true;
    const auto server = leadingInteger(serverTime);
    if (!server)
        return false;
    const auto stored = leadingInteger(storedTime);
    if (!stored)
        return true;
    const qint64 age = *server - *stored;
    return age <= 0 || age >= EXPIRY_TIME_IN_S;
}

void CheckTimeStampCommand::run()
{
    credentials().setPasswordExpired(false);
    if (!inject<OnlineStatus>().isOnline()) {
        Debug::error(this, "Error obtaining timestamp. No internet connection.");
        finish(true);
        return;
    }
    inject<AbstractBackendService>().getTimeStamp(whileAlive([this](const BackendResponseModel& answer) {
        if (answer.successful())
            credentials().setPasswordExpired(isExpired(answer.response, credentials().timeStamp()));
        else
            Debug::error(this, "Error obtaining timestamp.");
        finish(true);
    }));
}
