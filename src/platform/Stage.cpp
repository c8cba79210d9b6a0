#include "platform/Stage.h"

#include "platform/DisplayObject.h"
#include "platform/Event.h"

Stage::Stage(QObject* parent) : QGraphicsScene(parent)
{
    setItemIndexMethod(QGraphicsScene::NoIndex); // the display list moves a lot
}

Stage::~Stage()
{
    // The stage owns what it shows. Delete it while the stage is still whole,
    // so the departure notices of the items reach a living object.
    clear();
}

void Stage::setStageSize(const QSizeF& size)
{
    if (size == _size)
        return;
    _size = size;
    setSceneRect(QRectF(QPointF(0, 0), size));
    Q_EMIT stageResized(size);
    dispatchEvent(Event(RESIZE));
}

void Stage::setRoot(DisplayObject* root)
{
    if (_root == root)
        return;
    if (_root && _root->scene() == this)
        removeItem(_root);
    _root = root;
    if (_root)
        addItem(_root);
}

void Stage::notifyAdded(DisplayObject* object)
{
    Q_EMIT displayObjectAdded(object);
}

void Stage::notifyRemoved(DisplayObject* object)
{
    Q_EMIT displayObjectRemoved(object);
}

void Stage::beginFrame(QPainter* painter)
{
    Q_EMIT frameBegins(painter);
}

void Stage::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsScene::drawBackground(painter, rect);
    beginFrame(painter);
}

bool Stage::focusNextPrevChild(bool next)
{
    if (auto* focused = dynamic_cast<DisplayObject*>(focusItem())) {
        const Event change(KEY_FOCUS_CHANGE, true, true, next);
        focused->dispatchEvent(change);
        if (change.isDefaultPrevented())
            return true;
    }
    return QGraphicsScene::focusNextPrevChild(next);
}
