#pragma once

#include "platform/DropShadowFilter.h"
#include "platform/EventDispatcher.h"
#include "platform/Graphics.h"

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <memory>
#include <optional>

class Stage;

// The display-list node every screen and widget stands on: a container that
// holds child objects, draws its own vector graphics, has separate horizontal
// and vertical scale, an alpha and an optional tint, hears pointer events and
// sends events that bubble up through its parents.
//
// Ownership: a child added with addChild() belongs to its parent. A child
// taken out with removeChild() stays owned by its former parent (as a detached
// QObject child) until it is added somewhere again, so nothing leaks; use
// takeChild() to move it into a unique_ptr.
//
// Events of the display tree sent on the object itself: "addedToStage",
// "removedFromStage"; pointer events (PointerEvent, bubbling): "mouseDown",
// "mouseUp", "mouseMove", "click", "releaseOutside", and while pressed
// "mouseOut" (the pointer moved off the object) and "pointerCancel" (the
// press was taken away before its release).
class DisplayObject : public QGraphicsObject, public EventDispatcher
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal autoAlpha READ alpha WRITE setAutoAlpha)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(qreal uniformScale READ scaleX WRITE setUniformScale)
    Q_PROPERTY(qreal width READ width WRITE setWidth)
    Q_PROPERTY(qreal height READ height WRITE setHeight)
    Q_PROPERTY(QColor tint READ tint WRITE setTint)
    Q_PROPERTY(qreal tintAmount READ tintAmount WRITE setTintAmount)

public:
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");

    explicit DisplayObject(DisplayObject* parent = nullptr);
    ~DisplayObject() override;

    // --- children -------------------------------------------------------
    DisplayObject* addChild(DisplayObject* child);
    template <class T> T* addChild(std::unique_ptr<T> child) { return static_cast<T*>(addChild(child.release())); }
    DisplayObject* addChildAt(DisplayObject* child, int index);
    DisplayObject* removeChild(DisplayObject* child);
    std::unique_ptr<DisplayObject> takeChild(DisplayObject* child);
    void removeChildren();
    int numChildren() const;
    DisplayObject* getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    bool containsChild(const DisplayObject* child) const;
    DisplayObject* parentObject() const;

    // --- stage ----------------------------------------------------------
    // The stage this object is shown on, or nullptr when it is not in the
    // display tree.
    Stage* stage() const { return _stage; }
    bool isOnStage() const { return _stage != nullptr; }

    // --- geometry and look ----------------------------------------------
    qreal alpha() const { return opacity(); }
    void setAlpha(qreal alpha) { setOpacity(alpha); }
    // Alpha that also hides the object at 0 (and shows it above 0).
    void setAutoAlpha(qreal alpha);
    qreal scaleX() const { return _scaleX; }
    qreal scaleY() const { return _scaleY; }
    void setScaleX(qreal s);
    void setScaleY(qreal s);
    void setUniformScale(qreal s);
    // Displayed size in the parent's units: the bounds of the object's own
    // drawing and its children, times its scale. Setting it changes the scale
    // (a text field overrides this: there it sets the field's box).
    qreal width() const;
    qreal height() const;
    virtual void setWidth(qreal w);
    virtual void setHeight(qreal h);
    // Bounds of own drawing and visible children, in this object's units.
    QRectF contentBounds() const;

    QColor tint() const { return _tint; }
    qreal tintAmount() const { return _tintAmount; }
    // Colours everything the object draws (and its children) toward the tint.
    void setTint(const QColor& color);
    void setTintAmount(qreal amount);
    // A solid tint: every pixel takes the colour, alpha stays.
    void setSolidTint(quint32 rgb);
    void clearTint();

    // A shadow under the object's drawing; nullopt removes it. An object has
    // either a tint or a shadow (one effect per item): tint its children.
    void setDropShadow(std::optional<DropShadowFilter> filter);
    const std::optional<DropShadowFilter>& dropShadow() const { return _dropShadow; }

    void setMouseEnabled(bool enabled);
    bool mouseEnabled() const { return _mouseEnabled; }

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // Draws this object and its children into a picture, at the given scale.
    QImage renderToImage(qreal scale = 1.0, QColor background = Qt::transparent) const;
    // Draws this object and its children into the picture, shifted by the
    // offset, without the object's own position, turn, scale and alpha.
    void drawInto(QImage& image, QPointF offset = {}) const;
    // The same with the stage's own render hints (no antialiased edges or
    // smoothing unless an object asks for them), so that the picture holds
    // the same pixels as the stage shows: a stand-in for a group that stands
    // still, drawn at whole device pixels.
    void drawAsShown(QImage& image, QPointF offset = {}) const;

    // Sends an event to this object's listeners and, when it bubbles, to the
    // listeners of each parent up to the root.
    bool dispatchEvent(const Event& event) override;

    // QGraphicsItem
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool sceneEvent(QEvent* event) override;
    bool contains(const QPointF& point) const override;
    QPainterPath shape() const override;
    // Called when the drawing changes size; subclasses that draw more than
    // their graphics() override boundingRect() and call geometryChanged().
    void geometryChanged();

private:
    void applyScale();
    void updateTintEffect();
    void stageChanged(Stage* newStage);
    // Over the object's drawing or its children, in its own units.
    bool hitsPointer(QPointF localPos) const;

    Graphics _graphics;
    Stage* _stage = nullptr;
    qreal _scaleX = 1.0;
    qreal _scaleY = 1.0;
    QColor _tint;
    qreal _tintAmount = 0.0;
    bool _mouseEnabled = true;
    // The press under way on this object: held, and still over the object.
    bool _pressed = false;
    bool _pointerOver = false;
    QPointF _lastStagePos;
    QPointF _lastLocalPos;
    std::optional<DropShadowFilter> _dropShadow;
};
