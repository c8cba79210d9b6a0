/*
 * Shows a stage scaled to fit its viewport, turned by a quarter on request, with an optional
 * second view, the underlay, beneath it. Resizing, a new stage size and a turn all lead to
 * fitStage(), which works out the transform and gives the underlay the same one. While the
 * underlay is visible, the background stays unpainted and input the stage leaves is sent on to it:
 * a mouse gesture by who took its press, hovering and the wheel by what lies under the pointer,
 * keys by whether a stage item has the focus.
 */
#include "platform/StageView.h"

#include "platform/Stage.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>

StageView::StageView(Stage* stage, QWidget* parent) : QGraphicsView(stage, parent), _stage(stage)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // drawBackground paints the stage in the background brush and the bars,
    // or leaves both to the view beneath.
    setBackgroundBrush(Qt::white);
    viewport()->setAutoFillBackground(false);
    connect(stage, &Stage::stageResized, this, [this] {
        fitStage();
        followTurn();
    });
    followTurn();
    fitStage();
}

void StageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Only a stage that has no size yet takes the viewport's; later resizes change the scale, not
    // the stage.
    if (_stage->stageSize().isEmpty() && !viewport()->size().isEmpty())
        _stage->setStageSize(viewport()->size());
    fitStage();
}

void StageView::fitStage()
{
    const QSizeF size = _stage->stageSize();
    const QSizeF area = viewport()->size();
    // An empty size would divide by zero below.
    if (size.isEmpty() || area.isEmpty())
        return;
    const bool turned = _quarterTurned;
    const QSizeF shown = turned ? size.transposed() : size;
    // The smaller ratio lets the whole stage fit. A turned stage of 800 x 600 shows as 600 x 800;
    // in a viewport of 1200 x 800 the ratios are 2 and 1, so the scale is 1 and bars remain at the
    // sides.
    _scale = std::min(area.width() / shown.width(), area.height() / shown.height());
    QTransform placement;
    if (turned)
        placement.rotate(90);
    placement.scale(_scale, _scale);
    setSceneRect(QRectF(QPointF(), size));
    setTransform(placement);
    placeUnderlay();
    viewport()->update();
}

void StageView::placeUnderlay()
{
    if (!_underlay)
        return;
    _underlay->setGeometry(viewport()->geometry());
    _underlay->setAlignment(alignment());
    _underlay->setTransform(transform());
}

void StageView::followTurn()
{
    const QSizeF size = _stage->stageSize();
    // A square stage favours neither orientation, so nothing is asked for.
    if (size.isEmpty() || size.width() == size.height())
        return;
    // The flag says whether the picture as seen is wider than high. A stage of 800 x 600 gives
    // true, and false once it is turned.
    _turn.follow(*window(), (size.width() > size.height()) != _quarterTurned);
}

void StageView::setQuarterTurned(bool turned)
{
    if (turned == _quarterTurned)
        return;
    _quarterTurned = turned;
    fitStage();
    followTurn();
}

void StageView::showTurned(const Stage& stage, bool turned)
{
    for (QGraphicsView* view : stage.views())
        if (auto* shown = qobject_cast<StageView*>(view))
            shown->setQuarterTurned(turned);
}

void StageView::setUnderlay(QGraphicsView* underlay)
{
    if (_underlay == underlay)
        return;
    if (_underlay) {
        _underlay->removeEventFilter(this);
        // Without a parent the old underlay is no longer deleted with this view; it is the
        // caller's again.
        _underlay->setParent(nullptr);
    }
    _underlay = underlay;
    // eventFilter() only compares this address and never reads through it.
    _watchedUnderlay = underlay;
    _pressBeneath = false;
    if (underlay) {
        // Makes this view the owner. Changing the parent also hides a widget, so the underlay
        // appears only once it is shown, and that Show event reaches eventFilter().
        underlay->setParent(this);
        // The keys come through this view, which keeps the focus.
        underlay->setFocusPolicy(Qt::NoFocus);
        // Placed exactly as the stage: no frame, no scroll bars.
        underlay->setFrameShape(QFrame::NoFrame);
        underlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        underlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        underlay->installEventFilter(this);
        placeUnderlay();
        underlay->lower();
    }
    viewport()->update();
}

bool StageView::underlayShown() const
{
    return _underlay && _underlay->isVisible();
}

// The stage turns see-through where the view beneath shows, and back.
bool StageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _watchedUnderlay && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // A gesture can't go on across a change of visibility; a flag left set would send the next
        // press past the stage.
        _pressBeneath = false;
        viewport()->update();
    }
    return QGraphicsView::eventFilter(watched, event);
}

void StageView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (underlayShown())
        return;
    painter->fillRect(rect, Qt::black);
    painter->fillRect(sceneRect() & rect, backgroundBrush());
}

// What reaches beyond the stage (a veil, a panel waiting outside) stays
// under the bars.
void StageView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QPainterPath bars;
    bars.addRect(rect);
    QPainterPath stage;
    stage.addRect(sceneRect());
    painter->fillPath(bars.subtracted(stage), Qt::black);
}

bool StageView::stageTakesPointerAt(QPoint at) const
{
    // Looks through all items at the point, not just the topmost: a decoration that takes no left
    // button doesn't hide a button below it.
    for (const QGraphicsItem* item : items(at))
        if (item->isVisible() && item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton))
            return true;
    return false;
}

QPointF StageView::toUnderlay(QPointF at) const
{
    const QWidget* beneath = _underlay->viewport();
    // The position arrives in this viewport's coordinates. It goes up to this view, the common
    // ancestor, and down to the underlay's viewport; _underlay must be set.
    return beneath->mapFrom(this, viewport()->mapTo(this, at));
}

void StageView::passMouse(QMouseEvent* event)
{
    const QPointF at = toUnderlay(event->position());
    // A new event is needed because the position differs; its accepted state is copied back, so
    // the sender sees the underlay's answer.
    QMouseEvent passed(event->type(), at, at, event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
    passed.setTimestamp(event->timestamp());
    QApplication::sendEvent(_underlay->viewport(), &passed);
    event->setAccepted(passed.isAccepted());
}

void StageView::mousePressEvent(QMouseEvent* event)
{
    // The stage is asked first, and only a press it ignores goes beneath. From then on the flag
    // keeps the gesture there, further buttons included, even when the pointer crosses a stage
    // item.
    if (!_pressBeneath) {
        QGraphicsView::mousePressEvent(event);
        if (event->isAccepted() || !underlayShown())
            return;
        _pressBeneath = true;
    }
    passMouse(event);
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    if (_pressBeneath && underlayShown()) {
        passMouse(event);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    // Hovering reaches both views: the stage has just had the move, and the underlay gets it too
    // unless a stage item that takes clicks is in the way.
    if (event->buttons() == Qt::NoButton && underlayShown() && !stageTakesPointerAt(event->position().toPoint()))
        passMouse(event);
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!_pressBeneath) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    // buttons() no longer contains the button just released. With left and right held, the first
    // release leaves one down and the gesture stays beneath; the second ends it.
    if (event->buttons() == Qt::NoButton)
        _pressBeneath = false;
    if (underlayShown())
        passMouse(event);
}

void StageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (_pressBeneath && underlayShown())
        passMouse(event);
    else
        QGraphicsView::mouseDoubleClickEvent(event);
}

void StageView::wheelEvent(QWheelEvent* event)
{
    // The wheel has no press to go by, so each turn is decided by what lies under the pointer.
    if (!underlayShown() || stageTakesPointerAt(event->position().toPoint())) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const QPointF at = toUnderlay(event->position());
    QWheelEvent passed(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                       event->modifiers(), event->phase(), event->inverted(), event->source(),
                       event->pointingDevice());
    passed.setTimestamp(event->timestamp());
    QApplication::sendEvent(_underlay->viewport(), &passed);
    event->setAccepted(passed.isAccepted());
}

// A key the view beneath leaves comes back up to this view as its parent:
// then the stage has its turn.
bool StageView::passKey(QKeyEvent* event)
{
    // A focused stage item, such as a text field, keeps its keys from going beneath.
    if (_passingKey || !underlayShown() || _stage->focusItem())
        return false;
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                     ushort(event->count()));
    // Set while the key is away: if it comes back up, passKey() returns false and the stage
    // handles it, instead of sending it down again without end.
    _passingKey = true;
    QApplication::sendEvent(_underlay, &passed);
    _passingKey = false;
    event->setAccepted(passed.isAccepted());
    // True even if nobody accepted the key, since a key that came back has already been offered to
    // the stage.
    return true;
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    if (!passKey(event))
        QGraphicsView::keyPressEvent(event);
}

void StageView::keyReleaseEvent(QKeyEvent* event)
{
    if (!passKey(event))
        QGraphicsView::keyReleaseEvent(event);
}
