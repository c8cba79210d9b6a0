#pragma once

#include <QString>

class QUrl;

// Hands addresses to the platform's browser. Only http and https addresses
// leave the app; any other scheme (file, javascript, data, the app's own)
// is refused and logged, so a page cannot open local files or run code
// outside its view.
class SystemBrowser
{
public:
    static bool isOpenable(const QUrl& url);
    // Whether the address was handed over.
    static bool open(const QString& address);
};
