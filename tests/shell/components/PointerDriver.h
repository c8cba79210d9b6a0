#pragma once

#include "platform/DisplayObject.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

// Presses, moves and releases the left button on a stage the way the window
// does, so that hit testing and the pointer grab of the scene take part.
class PointerDriver
{
public:
    explicit PointerDriver(Stage& stage) : _stage(stage) {}

    void press(QPointF scenePos) { send(QEvent::GraphicsSceneMousePress, scenePos, Qt::LeftButton); }
    void move(QPointF scenePos) { send(QEvent::GraphicsSceneMouseMove, scenePos, Qt::LeftButton); }
    void release(QPointF scenePos) { send(QEvent::GraphicsSceneMouseRelease, scenePos, Qt::NoButton); }
    void click(QPointF scenePos)
    {
        press(scenePos);
        release(scenePos);
    }
    // A point given in an object's own coordinates, on the stage.
    static QPointF at(const DisplayObject& object, QPointF local) { return object.mapToScene(local); }

private:
    void send(QEvent::Type type, QPointF scenePos, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setScreenPos(scenePos.toPoint());
        event.setButton(Qt::LeftButton);
        event.setButtons(buttons);
        if (type == QEvent::GraphicsSceneMousePress)
            _down = scenePos;
        event.setButtonDownScenePos(Qt::LeftButton, _down);
        event.setLastScenePos(_last);
        _last = scenePos;
        QApplication::sendEvent(&_stage, &event);
    }

    Stage& _stage;
    QPointF _down;
    QPointF _last;
};
