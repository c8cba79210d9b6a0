#include "shell/ShareService.h"

#include <stdexcept>

bool ShareService::isSupported()
{
    // The module exists only in the Android packaging, which this code base
    // does not build; desktop builds offer files through DeviceUtil instead.
    return false;
}

ShareService& ShareService::getInstance()
{
    if (!isSupported())
        throw std::runtime_error("ShareService native extension is not supported on this platform");
    static ShareService instance;
    return instance;
}

void ShareService::share(const QString& packageId, const QString& path)
{
    Q_UNUSED(packageId);
    Q_UNUSED(path);
}
