#pragma once

#include "webview/WebViewScreenMediator.h"

// Shows the packaged page the menu chose each time the view is shown.
class LocalWebviewMediator : public WebViewScreenMediator
{
protected:
    void showContent() override;
};
