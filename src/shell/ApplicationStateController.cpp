#include "shell/ApplicationStateController.h"

#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "shell/AlarmService.h"
#include "shell/AlarmServiceEvent.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/SecurityEvent.h"

#include <QGuiApplication>

ApplicationStateController::ApplicationStateController(Injector& injector)
    : _eventDispatcher(injector.get<EventBus>()), _credentialsModel(injector.get<CredentialsModel>())
{
}

ApplicationStateController::~ApplicationStateController() = default;

// Desktop processes keep running while their window is hidden or minimised,
// so there is nothing to ask of the platform to stay alive in the background.
void ApplicationStateController::init()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        _state = app->applicationState();
        QObject::connect(app, &QGuiApplication::applicationStateChanged, &_context,
                         [this](Qt::ApplicationState state) { onApplicationStateChanged(state); });
    }
    _alarmService = &AlarmService::getInstance();
    _listeners.listen(*_alarmService, AlarmServiceEvent::ALARM,
                      [this](const Event& e) { onAlarm(e.as<AlarmServiceEvent>()->alarmId()); });
}

// Qt may pass through several states on the way out (inactive, then hidden);
// only the step out of and back into the active state count.
void ApplicationStateController::onApplicationStateChanged(Qt::ApplicationState state)
{
    const Qt::ApplicationState previous = std::exchange(_state, state);
    if (state == Qt::ApplicationSuspended)
        onSuspend();
    else if (state == Qt::ApplicationActive && previous != Qt::ApplicationActive)
        onActivate();
    else if (state != Qt::ApplicationActive && previous == Qt::ApplicationActive)
        onDeactivate();
}

void ApplicationStateController::onDeactivate()
{
    if (!_credentialsModel.loginValidated())
        return;
    Debug::info(this, QStringLiteral("App is exiting. Starting logout timer."));
    if (_alarmId >= 0)
        _alarmService->cancel(_alarmId);
    _alarmId = _alarmService->setAlarm(_alarmService->currentTime().addMSecs(LOGOUT_TIME_IN_MS));
}

void ApplicationStateController::onActivate()
{
    Debug::info(this, QStringLiteral("App is activating. Resetting logout timer."));
    if (_alarmId >= 0)
        _alarmService->cancel(_alarmId);
    _alarmId = -1;
}

void ApplicationStateController::onSuspend()
{
    Debug::info(this, QStringLiteral("App is suspending. Forcing logout."));
    requestLogout();
}

void ApplicationStateController::onAlarm(qint32 alarmId)
{
    if (alarmId != _alarmId) {
        Debug::info(this, QStringLiteral("Alarm %1 is not the current one; ignored.").arg(alarmId));
        return;
    }
    _alarmId = -1;
    Debug::info(this, QStringLiteral("Timout. Forcing logout."));
    requestLogout();
}

void ApplicationStateController::requestLogout()
{
    if (_credentialsModel.loginValidated())
        _eventDispatcher.dispatchEvent(SecurityEvent(SecurityEvent::LOGOUT_REQUEST, true));
}
