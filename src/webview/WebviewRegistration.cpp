/*
 * Ties the web-view screens to the shell: one function pairs each view class with its mediator,
 * the other gives the screen table a factory for each group of navigation targets. Both are handed
 * over as function pointers in the returned registration, so nothing is built here until they are
 * called.
 */
#include "webview/WebviewRegistration.h"

#include "platform/MediatorMap.h"
#include "platform/Stage.h"
#include "shell/ApplicationContext.h"
#include "shell/NavigationEvent.h"
#include "shell/ScreenTable.h"
#include "webview/GenericWebView.h"
#include "webview/GenericWebViewMediator.h"
#include "webview/LocalWebviewMediator.h"
#include "webview/LocalWebviewView.h"

namespace {

void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<GenericWebView, GenericWebViewMediator>();
    mediatorMap.mapView<LocalWebviewView, LocalWebviewMediator>();
}

// A web view shows its page over the whole stage.
template <class V> std::unique_ptr<DisplayObject> makeWebView(const ScreenSetup& setup)
{
    auto view = std::make_unique<V>(setup.smartphone);
    // The view keeps this stage pointer and reads the stage's height again for each new bridge, so
    // the stage must outlive the view.
    view->setupDiskView(&setup.stage, setup.stage.stageSize());
    return view;
}

void addEntries(ApplicationContext& context)
{
    using N = NavigationEvent;
    ScreenTable& screens = context.screenTable();
    screens.addScreen({N::TARGET_WEBVIEW_WIKI, N::TARGET_WEBVIEW_KONTAKT, N::TARGET_WEBVIEW_LEGAL},
                      makeWebView<GenericWebView>);
    screens.addScreen({N::TARGET_LOCAL_WEBVIEW}, makeWebView<LocalWebviewView>);
}

} // namespace

SubsystemRegistration webviewRegistration()
{
    return {{}, mapMediators, {}, addEntries};
}
