#pragma once

#include "platform/ListenerScope.h"

#include <QObject>

class AlarmService;
class CredentialsModel;
class EventBus;
class Injector;

// Ends a login that stays in the background too long. Leaving the foreground
// while a user is logged in sets an alarm LOGOUT_TIME_IN_MS ahead; coming
// back cancels it; the alarm, or the system suspending the app, asks for a
// logout. On desktop systems the lifecycle is Qt's application state: the
// app leaves the foreground when it stops being the active application and
// comes back when it is active again.
//
// Only the newest alarm counts: setting one cancels the one before, and an
// alarm that is not the current one (a stale or cancelled one) is ignored,
// so it can never log out a user who is back in the foreground.
class ApplicationStateController
{
public:
    static constexpr qint64 LOGOUT_TIME_IN_MS = 300000;

    explicit ApplicationStateController(Injector& injector);
    ~ApplicationStateController();
    ApplicationStateController(const ApplicationStateController&) = delete;
    ApplicationStateController& operator=(const ApplicationStateController&) = delete;

    void init();

    // The current alarm's id, -1 while none is set.
    qint32 alarmId() const { return _alarmId; }

private:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onDeactivate();
    void onActivate();
    void onSuspend();
    void onAlarm(qint32 alarmId);
    void requestLogout();

    EventBus& _eventDispatcher;
    CredentialsModel& _credentialsModel;
    AlarmService* _alarmService = nullptr;
    qint32 _alarmId = -1;
    Qt::ApplicationState _state = Qt::ApplicationActive;
    QObject _context;
    ListenerScope _listeners;
};
