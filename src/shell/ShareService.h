#pragma once

#include <QString>

// The one wrapper of the native share module, through which Android offers a
// file to other apps. Made only through getInstance(); where the platform has
// no share module, getInstance() throws.
class ShareService
{
public:
    static inline const QString EXTENSION_ID = QStringLiteral("com.nordwisp.ext.shareservice");

    static bool isSupported();
    static ShareService& getInstance();

    ShareService(const ShareService&) = delete;
    ShareService& operator=(const ShareService&) = delete;

    // Offers the file at the full native path to other apps, as the app `packageId`.
    void share(const QString& packageId, const QString& path);

private:
    ShareService() = default;
};
