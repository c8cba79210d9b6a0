#pragma once

#include "webview/WebViewScreen.h"

// The web view of a packaged HTML page (target 0xFF0018).
class LocalWebviewView : public WebViewScreen
{
    Q_OBJECT

public:
    using WebViewScreen::WebViewScreen;

    // A null text shows an empty page.
    void show(const QString& html);
};
