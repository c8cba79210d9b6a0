#include "shell/InjectorConfig.h"

#include "calculator/CalculatorModel.h"
#include "calculator/conversion/ConversionModel.h"
#include "calculator/pdf/PDFDataModel.h"
#include "content/AssetsResourcesDataModel.h"
#include "security/AbstractBackendService.h"
#include "services/QuorbService.h"
#include "security/BackendErrorController.h"
#include "security/BackendService.h"
#include "security/BackendSettings.h"
#include "security/CredentialStorage.h"
#include "security/CryptoService.h"
#include "security/HttpTextClient.h"
#include "security/MockBackendService.h"
#include "security/OnlineStatus.h"
#include "security/ProxyBackendService.h"
#include "content/ReplacementMapModel.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerViewController.h"
#include "content/VideosResourcesDataModel.h"
#include "shell/ApplicationStateController.h"
#include "shell/ViewController.h"
#include "wizard/WizardMainViewController.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMessageController.h"
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/DashboardModel.h"
#include "shell/DevicesDataModel.h"
#include "shell/UIPositionModel.h"
#include "shell/UserDataModel.h"

void InjectorConfig::configure(ApplicationContext& context)
{
    mapSingletons(context.injector());
    EventBus& bus = context.bus();
    context.addAfterInitializing([&bus] { bus.dispatchEvent(ApplicationEvent(ApplicationEvent::BOOTING, true)); });
}

// One line per entry, in this order: services, controllers, models.
void InjectorConfig::mapSingletons(Injector& injector)
{
    injector.mapSingleton<BackendService>();
    injector.mapSingleton<MockBackendService>();
    injector.mapSingletonOf<AbstractBackendService, ProxyBackendService>();
    injector.mapSingleton<HttpTextClient>();
    injector.mapSingleton<CryptoService>();
    injector.mapSingleton<QuorbService>();
    injector.mapSingleton<CredentialStorage>();
    injector.mapSingleton<OnlineStatus>();
    injector.mapSingleton<ViewController>();
    injector.mapSingleton<ApplicationStateController>();
    injector.mapSingleton<VideoPlayerViewController>();
    injector.mapSingleton<WizardMainViewController>();
    injector.mapSingleton<BackendErrorController>();
    injector.mapSingleton<ApplicationMessageController>();
    injector.mapSingleton<APIDataModel>();
    injector.mapSingleton<DevicesDataModel>();
    injector.mapSingleton<DashboardModel>();
    injector.mapSingleton<UIPositionModel>();
    injector.mapSingleton<ApplicationModel>();
    injector.mapSingleton<CredentialsModel>();
    injector.mapSingleton<UserDataModel>();
    injector.mapSingleton<BackendSettings>();
    injector.mapSingleton<PDFDataModel>();
    injector.mapSingleton<CalculatorModel>();
    injector.mapSingleton<ConversionModel>();
    injector.mapSingleton<VideoModel>();
    injector.mapSingleton<ReplacementMapModel>();
    injector.mapSingleton<AssetsResourcesDataModel>();
    injector.mapSingleton<VideosResourcesDataModel>();
}
