#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/StageView.h"
#include "support/WindowInput.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <vector>

// A user's finger on the app's window: it presses only points inside the
// view's drawing area and hands them to the top-level window as the
// platform reports a mouse, so the window delivers them to whatever is drawn
// topmost there (the stage, or the view beneath it where the stage lets the
// press through), as a real click is delivered. Points are in the drawing
// area's pixels (the window's, for a window that is all drawing area). A tap
// on an object aims at the middle of the part of it that the window shows
// and fails the test when nothing of it shows or another item covers it
// there. The object may stand on the view's stage or on the one beneath.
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
    // The window pixels that the object's drawing and its visible children
    // cover (an object that ends at the window's edge ends on its last
    // pixel); empty when no view in this window shows its stage.
    QRect windowRect(const DisplayObject& object) const
    {
        const QGraphicsView* view = viewOf(object.scene());
        if (!view)
            return {};
        const QRectF inView = view->viewportTransform().mapRect(object.mapRectToScene(object.contentBounds()));
        const QRect covered(QPoint(qRound(inView.left()), qRound(inView.top())),
                            QPoint(qRound(inView.right()) - 1, qRound(inView.bottom()) - 1));
        return covered.translated(offsetOf(*view));
    }
    // A point of a stage shown in this window, in window pixels.
    std::optional<QPoint> windowPoint(const QGraphicsScene& stage, QPointF stagePoint) const
    {
        const QGraphicsView* view = viewOf(&stage);
        if (!view)
            return std::nullopt;
        return view->mapFromScene(stagePoint) + offsetOf(*view);
    }

    // The item a press at the point goes to: the topmost that takes presses
    // on the view's stage, else on the view beneath.
    QGraphicsItem* topmostAt(QPoint at) const
    {
        for (const QGraphicsView* view : stacked())
            for (QGraphicsItem* item : view->items(at - offsetOf(*view)))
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
    // A tap at a point of a stage shown in this window.
    bool tapAt(const QGraphicsScene& stage, QPointF stagePoint)
    {
        const std::optional<QPoint> at = windowPoint(stage, stagePoint);
        if (!at) {
            ADD_FAILURE() << "no view of this window shows that stage";
            return false;
        }
        press(*at);
        release(*at);
        return true;
    }

    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // The pointer moved with no button down.
    void hover(QPoint at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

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
        if (QWindow* window = shownWindow(at))
            windowinput::wheel(*window, toWindow(at), notches);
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
    // The views drawn at a point, topmost first: the stage's, then the one
    // beneath while it shows.
    std::vector<const QGraphicsView*> stacked() const
    {
        std::vector<const QGraphicsView*> views{&_window};
        if (const auto* stageView = qobject_cast<const StageView*>(&_window); stageView && stageView->underlayShown())
            views.push_back(stageView->underlay());
        return views;
    }
    const QGraphicsView* viewOf(const QGraphicsScene* stage) const
    {
        for (const QGraphicsView* view : stacked())
            if (stage && view->scene() == stage)
                return view;
        return nullptr;
    }
    // From a view's drawing area to this one's.
    QPoint offsetOf(const QGraphicsView& view) const
    {
        return _window.viewport()->mapFromGlobal(view.viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QPointF toWindow(QPoint at) const { return _window.viewport()->mapTo(_window.window(), QPointF(at)); }
    QWindow* shownWindow(QPoint at) const
    {
        if (!viewportRect().contains(at)) {
            ADD_FAILURE() << "a press at (" << at.x() << ", " << at.y() << ") lies outside the window";
            return nullptr;
        }
        QWindow* window = _window.window()->windowHandle();
        if (!window || !_window.window()->isVisible())
            ADD_FAILURE() << "the window is not shown";
        return window && _window.window()->isVisible() ? window : nullptr;
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        if (QWindow* window = shownWindow(at))
            windowinput::mouse(*window, type, toWindow(at), button, held);
    }

    QGraphicsView& _window;
};
