#include "views/components/ScrollableList.h"

#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/components/HitArea.h"
#include "views/components/menu/MainMenuItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <cmath>

ScrollableList::ScrollableList(DisplayObject* content, int offset, int negOffset, int width, int height)
    : _content(content), _offset(offset), _negOffset(negOffset), _width(width), _height(height)
{
    addChildAt(content, 0);
    // The window: a transparent rectangle to which the content is clipped.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, width, height - offset);
    graphics().endFill();
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);

    _listeners.listen(*this, PointerEvent::MOUSE_DOWN,
                      [this](const Event& e) { onPress(static_cast<const PointerEvent&>(e)); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) {
        _dragListeners.clear();
        _dragging = false;
        _pressedRow = nullptr;
    });
}

ScrollableList::~ScrollableList()
{
    if (_throw)
        _throw->kill();
}

void ScrollableList::setScrollY(int yPos)
{
    if (_content)
        _content->setY(yPos);
}

bool ScrollableList::isThrowing() const
{
    return _throw && !_throw->isDead();
}

void ScrollableList::onPress(const PointerEvent& event)
{
    if (!_enabled || !_content)
        return;
    if (_throw)
        _throw->kill();
    const qint64 now = Clock::instance().now();
    _newer = _older = {_content->y(), now};
    _pointerOffset = mapFromScene(event.stagePos()).y() - _content->y();
    _overlap = std::max<qreal>(0, _content->height() - boundsHeight());
    _dragging = true;
    _pressStageY = event.stagePos().y();
    _pressedRow = rowOf(event);
    if (_pressedRow && !_pressedRow->backEntity)
        _pressedRow->tapItem();
    // Moves and the release come from the pressed object, which holds the
    // pointer wherever it goes, and bubble up through the list.
    _dragListeners.clear();
    _dragListeners.listen(*this, PointerEvent::MOUSE_MOVE,
                          [this](const Event& e) { onMove(static_cast<const PointerEvent&>(e)); });
    _dragListeners.listen(*this, PointerEvent::MOUSE_UP,
                          [this](const Event& e) { onRelease(static_cast<const PointerEvent*>(&e)); });
}

void ScrollableList::onMove(const PointerEvent& event)
{
    if (!_dragging)
        return;
    if (_pressedRow && !_pressedRow->backEntity && _pressedRow->wikiLink.isEmpty())
        _pressedRow->unselectItem();
    const QPointF local = mapFromScene(event.stagePos());
    const qreal target = local.y() - _pointerOffset;
    qreal y = target;
    if (target > 0)
        y = target / 2;
    else if (target < -_overlap)
        y = (target - _overlap) / 2;
    _content->setY(y);

    const qint64 now = Clock::instance().now();
    if (now - _older.time > TIME_TOLERANCE) {
        _older = _newer;
        _newer = {y, now};
    }
    if (!insideBounds(local))
        leaveBounds();
}

// A release without an event is the end of a drag that left the bounds.
void ScrollableList::onRelease(const PointerEvent* event)
{
    if (!_dragging)
        return;
    _dragListeners.clear();
    _dragging = false;
    const double elapsed = double(Clock::instance().now() - _older.time) / 1000.0;
    const double velocity = elapsed > 0 ? (_content->y() - _older.y) / elapsed : 0.0;
    const QPointer<MainMenuItem> row = std::exchange(_pressedRow, nullptr);
    if (row && !row->backEntity)
        row->setState(MainMenuItem::DEFAULT_STATE);
    throwContent(velocity);
    if (row && event && std::abs(event->stagePos().y() - _pressStageY) < MOUSEUP_TOLERANCE)
        row->selectItem();
}

// The row whose part was pressed: the pressed object's parent.
MainMenuItem* ScrollableList::rowOf(const PointerEvent& event)
{
    auto* pressed = dynamic_cast<DisplayObject*>(event.target());
    return pressed ? qobject_cast<MainMenuItem*>(pressed->parentObject()) : nullptr;
}

void ScrollableList::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    if (!_enabled || !_content || _dragging || event->orientation() != Qt::Vertical) {
        event->ignore();
        return;
    }
    if (_throw)
        _throw->kill();
    const qreal overlap = std::max<qreal>(0, shownContentBottom() - boundsHeight());
    const qreal step = event->delta() / 120.0 * WHEEL_STEP;
    _content->setY(std::clamp(_content->y() + step, -overlap, 0.0));
    event->accept();
}

// The bottom of what the content shows, in list units: the hit areas it
// lays behind its parts (the menu's backdrop as high as the stage) take
// presses but give the wheel nothing to bring into view.
qreal ScrollableList::shownContentBottom() const
{
    QRectF shown;
    for (QGraphicsItem* child : _content->childItems()) {
        auto* part = dynamic_cast<DisplayObject*>(child->toGraphicsObject());
        if (!child->isVisibleTo(_content) || HitArea::isHitArea(*child))
            continue;
        shown |= child->mapRectToParent(part ? part->contentBounds() : child->boundingRect());
    }
    return shown.isEmpty() ? 0 : _content->mapRectToParent(shown).bottom() - _content->y();
}

// The pointer left the list: the drag ends as a release, and the object
// under the press gets no click from it.
void ScrollableList::leaveBounds()
{
    if (QGraphicsScene* s = scene()) {
        if (QGraphicsItem* grabber = s->mouseGrabberItem())
            grabber->ungrabMouse();
    }
    onRelease(nullptr);
}

// Glides on from the release's velocity, decelerating by RESISTANCE, and
// comes to rest inside the limits (a content beyond a limit returns to it).
void ScrollableList::throwContent(double velocity)
{
    const double start = _content->y();
    const double natural = std::abs(velocity) / RESISTANCE;
    const double duration = std::clamp(natural, MIN_DURATION, MAX_DURATION);
    // The quintic ease-out starts five times as fast as its average speed.
    const double glide = velocity * duration / 5.0;
    const double end = std::clamp(start + glide, -_overlap, 0.0);
    TweenOptions options;
    options.ease = SCROLL_EASE;
    _throw = Tween::to(_content, qint64(std::lround(duration * 1000)), {{QStringLiteral("y"), end}}, options);
}

bool ScrollableList::insideBounds(QPointF listPos) const
{
    return listPos.x() >= 0 && listPos.x() <= _width && listPos.y() >= 0 && listPos.y() <= boundsHeight();
}
