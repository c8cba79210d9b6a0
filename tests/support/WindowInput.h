#pragma once

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

// Qt's entry points for input that the platform reports to a window (the
// ones Qt's own test library drives): the event goes through the
// application's handling of window-system input, as a real mouse's or
// keyboard's does, and is delivered to whatever that window shows there.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace windowinput {

// Each press comes later than a double click's interval after the one
// before, so taps stay single taps unless a test means otherwise.
inline int nextTimestamp(QEvent::Type type)
{
    static int now = 0;
    now += type == QEvent::MouseButtonPress ? QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1 : 16;
    return now;
}

// `at` in the window's own coordinates.
inline void mouse(QWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    qt_handleMouseEvent(&window, at, window.mapToGlobal(at.toPoint()), held, button, type, Qt::NoModifier,
                        nextTimestamp(type));
}

// The wheel as the application hands it on to the window.
inline void wheel(QWindow& window, QPointF at, int notches)
{
    QWheelEvent event(at, window.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &event);
}

inline void key(QWindow& window, QEvent::Type type, int code, const QString& text,
                Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    qt_handleKeyEvent(&window, type, code, mods, text, false, 1);
}

// A key pressed and let go.
inline void stroke(QWindow& window, int code, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    key(window, QEvent::KeyPress, code, text, mods);
    key(window, QEvent::KeyRelease, code, text, mods);
}

} // namespace windowinput
