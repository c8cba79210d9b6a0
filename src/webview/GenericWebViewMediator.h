#pragma once

#include "webview/WebViewScreenMediator.h"

// Opens the current glossary or web page each time the web view is shown.
class GenericWebViewMediator : public WebViewScreenMediator
{
protected:
    void showContent() override;
};
