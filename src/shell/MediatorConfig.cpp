#include "shell/MediatorConfig.h"

#include "platform/MediatorMap.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/conversion/OffCanvasConversionLayerMediator.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/OpenPDFViewMediator.h"
#include "content/VideoOverviewView.h"
#include "content/VideoOverviewViewMediator.h"
#include "content/VideoPlayerView.h"
#include "content/VideoPlayerViewMediator.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/DashboardView.h"
#include "views/DisclosureView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/HeaderView.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"
#include "views/mediators/AuthUserViewMediator.h"
#include "views/mediators/ChangePasswordViewMediator.h"
#include "views/mediators/ConfirmIdentityViewMediator.h"
#include "views/mediators/DashboardViewMediator.h"
#include "views/mediators/DisclosureViewMediator.h"
#include "views/mediators/HeaderViewMediator.h"
#include "views/mediators/LoginViewMediator.h"
#include "views/mediators/MainMenuItemMediator.h"
#include "views/mediators/MainMenuViewMediator.h"
#include "views/mediators/ScrollableStageMediator.h"
#include "views/mediators/SetPasswordViewMediator.h"
#include "webview/GenericWebView.h"
#include "webview/GenericWebViewMediator.h"
#include "webview/LocalWebviewMediator.h"
#include "webview/LocalWebviewView.h"
#include "wizard/WizardMainView.h"
#include "wizard/WizardMainViewMediator.h"
#include "shell/ApplicationContainerView.h"
#include "shell/ApplicationMediator.h"

// One line per view, in this order: mediatorMap.mapView<View, ViewMediator>();
void MediatorConfig::configure(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<ApplicationContainerView, ApplicationMediator>();
    mediatorMap.mapView<AuthUserView, AuthUserViewMediator>();
    mediatorMap.mapView<ConfirmIdentityView, ConfirmIdentityViewMediator>();
    mediatorMap.mapView<SetPasswordView, SetPasswordViewMediator>();
    mediatorMap.mapView<ChangePasswordView, ChangePasswordViewMediator>();
    mediatorMap.mapView<LoginView, LoginViewMediator>();
    mediatorMap.mapView<GenericWebView, GenericWebViewMediator>();
    mediatorMap.mapView<LocalWebviewView, LocalWebviewMediator>();
    mediatorMap.mapView<VideoPlayerView, VideoPlayerViewMediator>();
    mediatorMap.mapView<VideoOverviewView, VideoOverviewViewMediator>();
    mediatorMap.mapView<WizardMainView, WizardMainViewMediator>();
    mediatorMap.mapView<DashboardView, DashboardViewMediator>();
    mediatorMap.mapView<ScrollableStage, ScrollableStageMediator>();
    mediatorMap.mapView<HeaderView, HeaderViewMediator>();
    mediatorMap.mapView<MainMenuView, MainMenuViewMediator>();
    mediatorMap.mapView<MainMenuItem, MainMenuItemMediator>();
    mediatorMap.mapView<OffCanvasLayerView, OffCanvasLayerViewMediator>();
    mediatorMap.mapView<OffCanvasConversionLayerView, OffCanvasConversionLayerMediator>();
    mediatorMap.mapView<DisclosureView, DisclosureViewMediator>();
    mediatorMap.mapView<OpenPDFView, OpenPDFViewMediator>();
}
