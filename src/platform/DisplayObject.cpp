/*
 * Implements a scene node on QGraphicsObject that manages child order, scale, one effect (tint or
 * shadow), pointer events and drawing into images. Drawing takes two paths: the scene calls
 * paint() and runs the item's effect, while the image methods start at paintContent(), which walks
 * the children through paintTree() and lays their tints itself. Scene changes arrive in
 * itemChange() and go on to stageChanged(), which keeps _stage current and tells the stage before
 * the listeners. Mouse handlers turn Qt's press, move, release and ungrab into events sent through
 * dispatchEvent(), with _pressed and _pointerOver linking the steps of one press.
 */
#include "platform/DisplayObject.h"

#include "platform/PointerEvent.h"
#include "platform/Stage.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QtMath>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>

namespace {

// Draws the source toward a flat colour by a given amount, keeping its alpha.
class TintEffect : public QGraphicsEffect
{
public:
    void setTint(const QColor& color, qreal amount)
    {
        _color = color;
        _amount = amount;
        update();
    }

protected:
    // A flat sheet of the tint is cut to the source's coverage, then drawn over the source at
    // _amount: on an opaque pixel 0.25 gives a quarter tint and three quarters source.
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        QImage tinted = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&tinted);
            QImage overlay(tinted.size(), QImage::Format_ARGB32_Premultiplied);
            overlay.fill(_color);
            QPainter op(&overlay);
            op.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            op.drawImage(0, 0, tinted);
            op.end();
            p.setOpacity(std::clamp(_amount, 0.0, 1.0));
            p.drawImage(0, 0, overlay);
        }
        const QTransform saved = painter->worldTransform();
        // sourcePixmap() was taken in device coordinates and offset is in them too, so the world
        // transform must be off here or scale and position would apply twice.
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, tinted);
        painter->setWorldTransform(saved);
    }

private:
    QColor _color;
    qreal _amount = 0;
};

// Declared ahead because the three functions recurse through each other: paintTree() calls
// paintTinted(), which calls paintContent(), which calls paintTree() for each child.
void paintTree(QPainter* painter, const QGraphicsItem* item, qreal parentOpacity);
void paintContent(QPainter* painter, const QGraphicsItem* item, qreal opacity);

// A tinted object in a picture: its drawing at device resolution, then the
// tint laid over it as the window's effect does.
bool paintTinted(QPainter* painter, const QGraphicsItem* item, qreal opacity)
{
    const auto* object = dynamic_cast<const DisplayObject*>(item->toGraphicsObject());
    if (!object || !object->tint().isValid() || object->tintAmount() <= 0)
        return false;
    const QRectF local = object->contentBounds();
    const QRect device = painter->transform().mapRect(local).toAlignedRect();
    if (device.isEmpty())
        return true;
    QImage layer(device.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHints(painter->renderHints());
        // The item keeps its device scale and turn, then shifts so that the top left of its device
        // rectangle lands on the layer's pixel 0,0.
        p.setTransform(painter->transform() * QTransform::fromTranslate(-device.left(), -device.top()));
        // Full opacity here, because the finished layer is drawn with the item's opacity below;
        // passing it on would fade the children twice.
        paintContent(&p, item, 1.0);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.setOpacity(std::clamp(object->tintAmount(), 0.0, 1.0));
        p.resetTransform();
        p.fillRect(layer.rect(), object->tint());
    }
    const QTransform saved = painter->transform();
    painter->resetTransform();
    painter->setOpacity(opacity);
    painter->drawImage(device.topLeft(), layer);
    painter->setTransform(saved);
    return true;
}

// The item's own drawing, then its children in stacking order.
void paintContent(QPainter* painter, const QGraphicsItem* item, qreal opacity)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    // A direct paint() call bypasses graphics effects, which is why tints are laid by
    // paintTinted(). The cast is needed because paint() is not const.
    const_cast<QGraphicsItem*>(item)->paint(painter, &option, nullptr);
    QList<QGraphicsItem*> children = item->childItems();
    // Stable, so children of equal z keep the childItems() order that addChildAt() arranges.
    std::stable_sort(children.begin(), children.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->zValue() < b->zValue(); });
    for (const QGraphicsItem* child : children)
        paintTree(painter, child, opacity);
}

// A visible item where its parent placed it, with its opacity and clipping.
void paintTree(QPainter* painter, const QGraphicsItem* item, qreal parentOpacity)
{
    // The item's own flag: a picture of a hidden view still shows its content.
    const QGraphicsItem* parent = item->parentItem();
    if (parent ? !item->isVisibleTo(parent) : !item->isVisible())
        return;
    const qreal opacity = parentOpacity * item->opacity();
    painter->save();
    // Everything that places the item in its parent: position, scale and turn.
    painter->setTransform((parent ? item->itemTransform(parent) : item->transform() * QTransform::fromTranslate(item->x(), item->y()))
                          * painter->transform());
    painter->setOpacity(opacity);
    // Set after the transform, since shape() is in the item's own units; intersecting keeps the
    // clips of ancestors.
    if (item->flags() & QGraphicsItem::ItemClipsChildrenToShape)
        painter->setClipPath(item->shape(), Qt::IntersectClip);
    if (!paintTinted(painter, item, opacity))
        paintContent(painter, item, opacity);
    painter->restore();
}

} // namespace

// The base constructor already joins the parent's scene, but this class's itemChange() cannot run
// that early, so the stage is copied from the parent. No addedToStage is sent for it.
DisplayObject::DisplayObject(DisplayObject* parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    _graphics.setChangedCallback([this] { geometryChanged(); });
    if (parent)
        _stage = parent->stage();
}

DisplayObject::~DisplayObject()
{
    // Qt's own removal from the scene runs after this class is gone, so the
    // stage must hear of the departure here.
    if (_stage)
        _stage->notifyRemoved(this);
    _stage = nullptr;
}

DisplayObject* DisplayObject::addChild(DisplayObject* child)
{
    return addChildAt(child, numChildren());
}

DisplayObject* DisplayObject::addChildAt(DisplayObject* child, int index)
{
    Q_ASSERT(child && child != this);
    // Without this the former parent would still delete the child when it is destroyed itself.
    if (child->parent() && !child->parentItem())
        child->setParent(nullptr); // no longer a detached child of its former parent
    child->setParentItem(this);
    // Stacking order is the order of childItems(); move the child to its slot
    // among the others (a child already here may move up as well as down).
    QList<QGraphicsItem*> others = childItems();
    // The target index counts the siblings without the child. With A, B, C, moving A to 2 puts B
    // and then C beneath it, giving B, C, A; moving C to 0 takes the single stackBefore(A).
    const qsizetype from = others.indexOf(child);
    others.removeAt(from);
    // addChild() passes the full count, which for a child already here is one too many; the clamp
    // turns it into the top slot.
    index = std::clamp(index, 0, int(others.size()));
    // stackBefore only ever moves an item down: a child moves down itself,
    // and up by the ones it passes going beneath it, in their order.
    if (index <= from && index < others.size())
        child->stackBefore(others.at(index));
    for (qsizetype i = from; i < index; ++i)
        others.at(i)->stackBefore(child);
    return child;
}

DisplayObject* DisplayObject::removeChild(DisplayObject* child)
{
    if (!child || child->parentItem() != this)
        return child;
    // Without a parent the child is still a top-level item of the scene, so it must be removed
    // there too. That removal sends removedFromStage, which no longer bubbles to the former
    // parent.
    child->setParentItem(nullptr);
    if (child->scene())
        child->scene()->removeItem(child);
    child->setParent(this);
    return child;
}

// Clearing the QObject parent set by removeChild() leaves the returned pointer as sole owner. The
// argument must be a child of this object; null gives an empty pointer.
std::unique_ptr<DisplayObject> DisplayObject::takeChild(DisplayObject* child)
{
    removeChild(child);
    if (child)
        child->setParent(nullptr);
    return std::unique_ptr<DisplayObject>(child);
}

void DisplayObject::removeChildren()
{
    while (numChildren() > 0)
        removeChild(getChildAt(numChildren() - 1));
}

int DisplayObject::numChildren() const
{
    int n = 0;
    for (QGraphicsItem* item : childItems())
        if (dynamic_cast<DisplayObject*>(static_cast<QGraphicsObject*>(item->toGraphicsObject())))
            ++n;
    return n;
}

// Only display objects use up an index: with a plain item, A and B, index 1 is B. An index out of
// range, negative included, gives null.
DisplayObject* DisplayObject::getChildAt(int index) const
{
    int n = 0;
    for (QGraphicsItem* item : childItems()) {
        auto* child = dynamic_cast<DisplayObject*>(item->toGraphicsObject());
        if (child && n++ == index)
            return child;
    }
    return nullptr;
}

int DisplayObject::getChildIndex(const DisplayObject* child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (getChildAt(i) == child)
            return i;
    return -1;
}

bool DisplayObject::containsChild(const DisplayObject* child) const
{
    for (const QGraphicsItem* item = child; item; item = item->parentItem())
        if (item == this)
            return true;
    return false;
}

DisplayObject* DisplayObject::parentObject() const
{
    return parentItem() ? dynamic_cast<DisplayObject*>(parentItem()->toGraphicsObject()) : nullptr;
}

void DisplayObject::setAutoAlpha(qreal alpha)
{
    setOpacity(alpha);
    setVisible(alpha > 0);
}

void DisplayObject::setScaleX(qreal s)
{
    _scaleX = s;
    applyScale();
}

void DisplayObject::setScaleY(qreal s)
{
    _scaleY = s;
    applyScale();
}

void DisplayObject::setUniformScale(qreal s)
{
    _scaleX = _scaleY = s;
    applyScale();
}

// Replaces the whole transform, so one set directly on the item is lost; position and rotation are
// kept apart by Qt and survive.
void DisplayObject::applyScale()
{
    setTransform(QTransform::fromScale(_scaleX, _scaleY));
}

// Recurses so that grandchildren count; each child's rectangle is mapped through its position and
// scale, while this object's own scale is left to width() and height().
QRectF DisplayObject::contentBounds() const
{
    QRectF r = boundingRect();
    for (QGraphicsItem* child : childItems()) {
        // The child's own flag: a hidden ancestor does not make the content empty.
        if (!child->isVisibleTo(this))
            continue;
        QRectF childRect = child->boundingRect();
        if (auto* d = dynamic_cast<DisplayObject*>(child->toGraphicsObject()))
            childRect = d->contentBounds();
        r = r.united(child->mapRectToParent(childRect));
    }
    return r;
}

qreal DisplayObject::width() const
{
    return contentBounds().width() * std::abs(_scaleX);
}

qreal DisplayObject::height() const
{
    return contentBounds().height() * std::abs(_scaleY);
}

// Content 200 wide set to 50 gives a scale of 0.25. Empty content has nothing to scale and would
// divide by zero, so the scale stays.
void DisplayObject::setWidth(qreal w)
{
    const qreal content = contentBounds().width();
    if (content > 0)
        setScaleX(w / content);
}

void DisplayObject::setHeight(qreal h)
{
    const qreal content = contentBounds().height();
    if (content > 0)
        setScaleY(h / content);
}

void DisplayObject::setTint(const QColor& color)
{
    _tint = color;
    updateTintEffect();
}

void DisplayObject::setTintAmount(qreal amount)
{
    _tintAmount = amount;
    updateTintEffect();
}

void DisplayObject::setSolidTint(quint32 rgb)
{
    _tint = QColor::fromRgb(rgb);
    _tintAmount = 1;
    updateTintEffect();
}

void DisplayObject::clearTint()
{
    _tint = QColor();
    _tintAmount = 0;
    updateTintEffect();
}

void DisplayObject::setDropShadow(std::optional<DropShadowFilter> filter)
{
    Q_ASSERT(!filter || !_tint.isValid() || _tintAmount <= 0);
    _dropShadow = filter;
    if (!filter) {
        if (dynamic_cast<QGraphicsDropShadowEffect*>(graphicsEffect()))
            setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsDropShadowEffect; // owned by this item through setGraphicsEffect
    const qreal radians = qDegreesToRadians(filter->angle);
    // Y grows downward, so distance 4 at 90 degrees gives an offset of 0,4.
    effect->setOffset(filter->distance * std::cos(radians), filter->distance * std::sin(radians));
    QColor color = QColor::fromRgb(filter->color);
    // The effect has no strength, so it is folded into the alpha: 0.5 times 3 is held at 1.
    color.setAlphaF(float(std::clamp(filter->alpha * filter->strength, 0.0, 1.0)));
    effect->setColor(color);
    effect->setBlurRadius(std::max(filter->blurX, filter->blurY));
    setGraphicsEffect(effect);
}

// A colour alone shows nothing until the amount is above 0. An existing effect is reused, so
// animating the amount does not build a new one each step, and at 0 it is removed.
void DisplayObject::updateTintEffect()
{
    if (!_tint.isValid() || _tintAmount <= 0) {
        if (dynamic_cast<TintEffect*>(graphicsEffect()))
            setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = dynamic_cast<TintEffect*>(graphicsEffect());
    if (!effect) {
        effect = new TintEffect; // owned by this item through setGraphicsEffect
        setGraphicsEffect(effect);
    }
    effect->setTint(_tint, _tintAmount);
}

void DisplayObject::setMouseEnabled(bool enabled)
{
    _mouseEnabled = enabled;
    setAcceptedMouseButtons(enabled ? Qt::LeftButton : Qt::NoButton);
}

QImage DisplayObject::renderToImage(qreal scale, QColor background) const
{
    // The picture starts at the object's origin, not at its content: content from 10 to 30.2 at
    // scale 2 needs 61 pixels, the first 20 empty. One pixel is the least, since a painter cannot
    // open on a null image.
    const QRectF bounds = contentBounds();
    const QSize size(std::max(1, int(std::ceil(bounds.right() * scale))),
                     std::max(1, int(std::ceil(bounds.bottom() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    // Drawn as the root: without this object's own position, scale and alpha.
    paintContent(&painter, this, 1.0);
    return image;
}

void DisplayObject::drawInto(QImage& image, QPointF offset) const
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.translate(offset);
    paintContent(&painter, this, 1.0);
}

void DisplayObject::drawAsShown(QImage& image, QPointF offset) const
{
    // The stage's own drawing starts from a painter's plain hints.
    QPainter painter(&image);
    painter.translate(offset);
    paintContent(&painter, this, 1.0);
}

bool DisplayObject::dispatchEvent(const Event& event)
{
    setTarget(event, this);
    notifyListeners(event);
    if (event.bubbles()) {
        for (DisplayObject* p = parentObject(); p && !event.isPropagationStopped(); p = p->parentObject())
            p->notifyListeners(event);
    }
    return !event.isDefaultPrevented();
}

QRectF DisplayObject::boundingRect() const
{
    return _graphics.bounds();
}

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    _graphics.paint(painter);
}

// The whole bounding box takes the pointer, including the empty corners of a round drawing.
bool DisplayObject::contains(const QPointF& point) const
{
    return _graphics.containsPoint(point) || boundingRect().contains(point);
}

QPainterPath DisplayObject::shape() const
{
    QPainterPath p;
    p.addRect(boundingRect());
    return p;
}

void DisplayObject::geometryChanged()
{
    prepareGeometryChange();
    update();
}

QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this to every item of a moved subtree, so each object reports for itself. A scene
    // that is not a Stage counts as none.
    if (change == ItemSceneHasChanged)
        stageChanged(dynamic_cast<Stage*>(value.value<QGraphicsScene*>()));
    return QGraphicsObject::itemChange(change, value);
}

void DisplayObject::stageChanged(Stage* newStage)
{
    if (newStage == _stage)
        return;
    // _stage is cleared before the removal and set before the arrival is announced, so listeners
    // find stage() null in the one and ready in the other.
    if (Stage* old = std::exchange(_stage, nullptr)) {
        old->notifyRemoved(this);
        dispatchEvent(Event(REMOVED_FROM_STAGE));
    }
    _stage = newStage;
    if (_stage) {
        _stage->notifyAdded(this);
        dispatchEvent(Event(ADDED_TO_STAGE));
    }
}

void DisplayObject::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Accepting makes this item the mouse grabber, so moves and the release come here even from
    // outside it.
    event->accept();
    _pressed = true;
    _pointerOver = true;
    _lastStagePos = event->scenePos();
    _lastLocalPos = event->pos();
    dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN, event->scenePos(), event->pos()));
}

void DisplayObject::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    _lastStagePos = event->scenePos();
    _lastLocalPos = event->pos();
    // A listener may end the press (a list taking the grab) or this object.
    const QPointer<DisplayObject> self(this);
    dispatchEvent(PointerEvent(PointerEvent::MOUSE_MOVE, event->scenePos(), event->pos()));
    if (!self || !_pressed || !_pointerOver || hitsPointer(event->pos()))
        return;
    // Cleared until the next press, so mouseOut is sent at most once per press even if the pointer
    // returns.
    _pointerOver = false;
    dispatchEvent(PointerEvent(PointerEvent::MOUSE_OUT, event->scenePos(), event->pos()));
}

void DisplayObject::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Cleared first, or the ungrab that follows the release would be taken for a cancel.
    _pressed = false;
    const QPointer<DisplayObject> self(this);
    dispatchEvent(PointerEvent(PointerEvent::MOUSE_UP, event->scenePos(), event->pos()));
    if (!self)
        return;
    // Only the release position decides: leaving and coming back before the release still clicks.
    dispatchEvent(PointerEvent(hitsPointer(event->pos()) ? PointerEvent::CLICK : PointerEvent::RELEASE_OUTSIDE,
                               event->scenePos(), event->pos()));
}

// The scene also ungrabs after every release; only a grab lost while the
// press still holds cancels it.
bool DisplayObject::sceneEvent(QEvent* event)
{
    const bool handled = QGraphicsObject::sceneEvent(event);
    if (event->type() == QEvent::UngrabMouse && std::exchange(_pressed, false))
        dispatchEvent(PointerEvent(PointerEvent::CANCEL, _lastStagePos, _lastLocalPos));
    return handled;
}

// A container may draw nothing itself, so its children's joint box counts too, gaps between them
// included.
bool DisplayObject::hitsPointer(QPointF localPos) const
{
    return contains(localPos) || childrenBoundingRect().contains(localPos);
}
