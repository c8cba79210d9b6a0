#pragma once

#include "platform/EventDispatcher.h"

#include <QGraphicsScene>
#include <QSizeF>

class DisplayObject;

// The top of the display list: a scene whose size is the app window's drawing
// area. It reports every display object that enters or leaves it (the mediator
// map listens) and sends "resize" on itself when its size changes.
//
// Tab and Shift+Tab first send a bubbling, cancelable "keyFocusChange" from
// the display object with the focus (its data: true for forwards); a
// container that moves the focus itself prevents the default, else the
// scene's own focus chain moves it.
class Stage : public QGraphicsScene, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString RESIZE = QStringLiteral("resize");
    static inline const QString KEY_FOCUS_CHANGE = QStringLiteral("keyFocusChange");

    explicit Stage(QObject* parent = nullptr);
    ~Stage() override;

    qreal stageWidth() const { return _size.width(); }
    qreal stageHeight() const { return _size.height(); }
    QSizeF stageSize() const { return _size; }
    void setStageSize(const QSizeF& size);

    // The root display object; everything shown is below it. The stage owns
    // the items on it and deletes them with itself.
    DisplayObject* root() const { return _root; }
    void setRoot(DisplayObject* root);

    void notifyAdded(DisplayObject* object);
    void notifyRemoved(DisplayObject* object);

    // Tells what draws ahead (frameBegins) that the items are about to be
    // drawn with `painter`, set up for the scene. Rendering the stage calls
    // it; a view with a background of its own calls it after that.
    void beginFrame(QPainter* painter);

Q_SIGNALS:
    void displayObjectAdded(DisplayObject* object);
    void displayObjectRemoved(DisplayObject* object);
    void stageResized(QSizeF size);
    void frameBegins(QPainter* painter);

protected:
    bool focusNextPrevChild(bool next) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    QSizeF _size;
    DisplayObject* _root = nullptr;
};
