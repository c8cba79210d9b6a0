/*
 * Makes native web views and exposes the module's one instance, built on first use, through a
 * C-linkage function.
 */
#include "modules/webengine/QtWebEngineModule.h"

#include "modules/webengine/QtNativeWebView.h"

std::unique_ptr<NativeWebView> QtWebEngineModule::createView()
{
    return std::make_unique<QtNativeWebView>();
}

extern "C" __attribute__((visibility("default"))) WebEngineModule& quorbWebEngineModule()
{
    static QtWebEngineModule module;
    return module;
}
