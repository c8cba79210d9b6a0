#pragma once

#include "platform/WebEngineModule.h"

// The web-engine module on QtWebEngine; its one instance is the module's entry.
class QtWebEngineModule : public WebEngineModule
{
public:
    std::unique_ptr<NativeWebView> createView() override;
};
