/*
 * Runs the boot step in two halves. execute() puts up the container, records the device, starts
 * the registered services and the network manager, then asks for the brand's resources. Their
 * COMPLETE event leads to startControllers(), the one place here that completes the command, so
 * without that event it stays open.
 */
#include "shell/InitializeApplicationCommand.h"

#include "platform/Stage.h"
#include "shell/ApplicationContainerView.h"
#include "shell/ApplicationContext.h"
#include "shell/Debug.h"
#include "shell/DevicesDataModel.h"
#include "shell/NetworkManager.h"
#include "shell/StartList.h"
#include "shell/UIPositionModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QGuiApplication>
#include <QScreen>

void InitializeApplicationCommand::execute()
{
    Debug::info(this, QStringLiteral("InitializeApplicationCommand - init."));
    DisplayObject* root = inject<ApplicationContext>().contextView();
    root->addChild(std::make_unique<ApplicationContainerView>());

    setDeviceInformation();
    inject<UIPositionModel>().setStage(root->stage());
    inject<ApplicationContext>().serviceStarts().run(injector());
    NetworkManager::getInstance().init();

    // The context answers at once, inside init(), when it has loaded before.
    WhiteLabelContext& resources = WhiteLabelContext::instance();
    // Listening has to come before init(), or an immediate answer would be missed. In that case
    // the controllers start and the command completes before init() returns, so no further boot
    // work belongs after it.
    _listeners.listen(resources, WhiteLabelContext::COMPLETE, [this](const Event&) { startControllers(); });
    resources.init();
}

// The full-screen size of a desktop is its screen's; without one (offscreen)
// the stage stands for it.
void InitializeApplicationCommand::setDeviceInformation()
{
    Debug::info(this, QStringLiteral("InitializeApplicationCommand - _setDeviceInformation."));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Stage& stage = inject<Stage>();
    const QSize fullScreen = screen ? screen->size() : stage.stageSize().toSize();
    DevicesDataModel& devices = inject<DevicesDataModel>();
    // A screen can exist and still report a zero width or height; the stage's size then replaces
    // it.
    devices.setDeviceSize(fullScreen.isEmpty() ? stage.stageSize().toSize() : fullScreen);
    devices.generateDeviceInformation();
}

void InitializeApplicationCommand::startControllers()
{
    // Dropping the listener first keeps a repeated COMPLETE from starting the controllers twice.
    _listeners.clear();
    inject<ApplicationContext>().controllerStarts().run(injector());
    Debug::info(this, QStringLiteral("InitializeApplicationCommand - done."));
    complete(true);
}
