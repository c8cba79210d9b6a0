/*
 * Combines the application state and the watched window's visibility into one flag. State changes
 * and filtered window events both lead to update(), which recomputes the flag and emits only when
 * it flips.
 */
#include "wizard/WindowPresence.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

bool shown(Qt::ApplicationState state)
{
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

} // namespace

WindowPresence::WindowPresence(QObject* parent) : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        _appShown = shown(app->applicationState());
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            _appShown = shown(state);
            update();
        });
    }
    // No window is watched yet, so the app state alone decides; no signal is sent for this first
    // value.
    _inView = _appShown;
}

void WindowPresence::watch(QWidget* window)
{
    if (_window == window)
        return;
    if (_window)
        _window->removeEventFilter(this);
    _window = window;
    if (_window)
        _window->installEventFilter(this);
    update();
}

bool WindowPresence::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _window && (type == QEvent::WindowStateChange || type == QEvent::Show || type == QEvent::Hide))
        update();
    // The base filter returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
}

bool WindowPresence::windowShown() const
{
    // The QPointer turns null when the window is destroyed, which then counts as shown.
    return !_window || (_window->isVisible() && !_window->isMinimized());
}

void WindowPresence::update()
{
    const bool inView = _appShown && windowShown();
    if (inView == _inView)
        return;
    // Stored before the signal, so a slot calling inView() reads the new value.
    _inView = inView;
    emit inViewChanged(inView);
}
