#include "shell/ApplicationModel.h"

#include <algorithm>
#include <limits>

void ApplicationModel::setLogoutMaxTime(qint64 seconds)
{
    // Saturate instead of overflowing the 32-bit millisecond field.
    constexpr qint64 limit = std::numeric_limits<qint32>::max() / 1000;
    _logoutMaxTime = static_cast<qint32>(std::clamp(seconds, -limit, limit) * 1000);
}
