#pragma once

#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

#include <QPointer>

class MainMenuItem;
class PointerEvent;
class QGraphicsSceneWheelEvent;
class Tween;

// A vertical scroller: shows its content through a window `width` x
// (`height` - `offset`) and lets the user drag it up and down, with half
// the pointer's movement past either end, and throw it: after the release
// the content glides on, slows down and settles inside its limits. The mouse
// wheel moves it inside its limits as well.
//
// A press on a main-menu row shows the row tapped; a release less than
// MOUSEUP_TOLERANCE stage pixels above or below the press selects it.
//
// The limits are measured against the bounds, `height` - `offset` -
// `negOffset` high: the content's top may range from 0 up to the amount by
// which the content is taller than the bounds. `negOffset` therefore lets
// the content be pushed that much further up than its own end. The wheel
// measures only what the content shows: a content whose visible parts fit
// the bounds does not move on the wheel.
class ScrollableList : public DisplayObject
{
    Q_OBJECT

public:
    // Throw durations in seconds, deceleration in pixels per second squared.
    static constexpr double MIN_DURATION = 0.5;
    static constexpr double MAX_DURATION = 0.8;
    static constexpr double RESISTANCE = 300;
    // Milliseconds between the two velocity samples of a drag.
    static constexpr qint64 TIME_TOLERANCE = 50;
    static constexpr qreal MOUSEUP_TOLERANCE = 10;
    // Pixels the content moves per notch of the mouse wheel.
    static constexpr qreal WHEEL_STEP = 60;
    static inline const QString SCROLL_EASE = QStringLiteral("quintOut");

    // Takes `content` in as its first child; its y is the only thing the list
    // ever changes on it.
    ScrollableList(DisplayObject* content, int offset, int negOffset, int width, int height);
    ~ScrollableList() override;

    // Puts the content's top at yPos at once, without limits.
    void setScrollY(int yPos);

    // While false, presses are ignored; a drag under way goes on.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    DisplayObject* content() const { return _content; }
    // Height of the bounds the content is measured against.
    int boundsHeight() const { return _height - _offset - _negOffset; }
    // Between a press and its release.
    bool isDragging() const { return _dragging; }
    bool isThrowing() const;

protected:
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    struct Sample
    {
        qreal y;
        qint64 time;
    };

    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease(const PointerEvent* event);
    void leaveBounds();
    static MainMenuItem* rowOf(const PointerEvent& event);
    void throwContent(double velocity);
    qreal shownContentBottom() const;
    bool insideBounds(QPointF listPos) const;

    DisplayObject* _content;
    int _offset;
    int _negOffset;
    int _width;
    int _height;
    bool _enabled = true;
    bool _dragging = false;
    qreal _pointerOffset = 0;
    qreal _overlap = 0;
    Sample _newer{0, 0};
    Sample _older{0, 0};
    qreal _pressStageY = 0;
    QPointer<MainMenuItem> _pressedRow;
    QPointer<Tween> _throw;
    ListenerScope _listeners;
    ListenerScope _dragListeners;
};
