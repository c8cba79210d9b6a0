#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <vector>

// A user's finger on the app's window: it presses only points inside the
// window's drawing area and hands them to the window, which delivers them
// to the topmost item there, as a real click is delivered. A tap on an
// object aims at the middle of the part of it that the window shows and
// fails the test when nothing of it shows or another item covers it there.
class WindowPointer
{
public:
    explicit WindowPointer(QGraphicsView& window) : _window(window) {}

    // The middle of the object's part inside the window, in window pixels.
    std::optional<QPoint> visiblePoint(const DisplayObject& object) const
    {
        const QRect shown = windowRect(object) & viewportRect();
        if (shown.isEmpty() || !object.isVisible())
            return std::nullopt;
        return shown.center();
    }
    bool fullyShown(const DisplayObject& object) const
    {
        return object.isVisible() && viewportRect().contains(windowRect(object));
    }
    // Where the object's drawing and its visible children lie in the window.
    QRect windowRect(const DisplayObject& object) const
    {
        return _window.mapFromScene(object.mapRectToScene(object.contentBounds())).boundingRect();
    }

    // The item a press at the point goes to: the topmost that takes presses.
    QGraphicsItem* topmostAt(QPoint at) const
    {
        for (QGraphicsItem* item : _window.items(at))
            if (item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton))
                return item;
        return nullptr;
    }

    // A point of the object's shown part where a press reaches the object
    // (or one of its parts), nearest to its middle.
    std::optional<QPoint> pressablePoint(const DisplayObject& object) const
    {
        const QRect shown = windowRect(object) & viewportRect();
        if (shown.isEmpty() || !object.isVisible())
            return std::nullopt;
        std::vector<QPoint> candidates;
        constexpr int GRID = 12;
        for (int i = 0; i <= GRID; ++i)
            for (int j = 0; j <= GRID; ++j)
                candidates.emplace_back(shown.left() + shown.width() * i / GRID,
                                        shown.top() + shown.height() * j / GRID);
        const QPoint middle = shown.center();
        std::stable_sort(candidates.begin(), candidates.end(), [&](QPoint a, QPoint b) {
            return (a - middle).manhattanLength() < (b - middle).manhattanLength();
        });
        for (QPoint at : candidates) {
            QGraphicsItem* top = topmostAt(at);
            if (top == &object || object.isAncestorOf(top))
                return at;
        }
        return std::nullopt;
    }

    bool tap(const DisplayObject& object)
    {
        if (!visiblePoint(object)) {
            ADD_FAILURE() << "nothing of the " << object.metaObject()->className() << " shows in the window";
            return false;
        }
        const std::optional<QPoint> at = pressablePoint(object);
        if (!at) {
            ADD_FAILURE() << "the " << object.metaObject()->className() << " is covered by "
                          << lineage(topmostAt(*visiblePoint(object))).toStdString();
            return false;
        }
        press(*at);
        release(*at);
        return true;
    }

    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void move(QPoint at) { mouse(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }

    // A drag in steps of `step` pixels, the clock moving `msPerStep` between them.
    void drag(QPoint from, QPoint to, int steps = 20, qint64 msPerStep = 16)
    {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            Clock::instance().advance(msPerStep);
            move(from + (to - from) * i / steps);
        }
        release(to);
    }
    void wheel(QPoint at, int notches)
    {
        if (!inside(at))
            return;
        QWheelEvent event(at, _window.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(_window.viewport(), &event);
    }

    QRect viewportRect() const { return _window.viewport()->rect(); }

    // An item and its parents' classes, for telling what covers what.
    static QString lineage(const QGraphicsItem* item)
    {
        QStringList names;
        for (; item; item = item->parentItem())
            names << (item->toGraphicsObject() ? item->toGraphicsObject()->metaObject()->className() : "item");
        return names.isEmpty() ? QStringLiteral("nothing that takes presses") : names.join(QStringLiteral(" in "));
    }

private:
    bool inside(QPoint at) const
    {
        if (viewportRect().contains(at))
            return true;
        ADD_FAILURE() << "a press at (" << at.x() << ", " << at.y() << ") lies outside the window";
        return false;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        if (!inside(at))
            return;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, _window.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(_window.viewport(), &event);
    }

    QGraphicsView& _window;
};
