#pragma once

#include "platform/WindowTurn.h"

#include <QGraphicsView>
#include <QPointer>

class Stage;

// The window area that shows the stage. The stage keeps its own size; the
// view draws it scaled evenly to fit, centred, with plain black bars where
// the shapes differ, turned a quarter clockwise while asked to, and maps the
// pointer through the same placement. A stage without a size of its own
// takes the drawing area's.
//
// A view beneath (the wizard's scene, setUnderlay) is placed exactly as the
// stage and shows through it. The input given to this view goes to whatever
// is drawn topmost at the pointer: a press, and the moves, release and
// double click that follow it, that nothing on the stage takes, the wheel
// where nothing on the stage takes the pointer, and the keys while nothing
// on the stage has the focus, go to the view beneath.
//
// When the stage turns between portrait and landscape, or is shown turned,
// the window follows as a device held in the hand (WindowTurn).
class StageView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit StageView(Stage* stage, QWidget* parent = nullptr);

    // Null takes it away again. The view beneath is shown as its owner says.
    void setUnderlay(QGraphicsView* underlay);
    QGraphicsView* underlay() const { return _underlay; }
    // Whether the view beneath is there and shown.
    bool underlayShown() const;

    // Window pixels per stage pixel.
    qreal stageScale() const { return _scale; }

    // Shows the stage a quarter turn clockwise: a landscape stage on a device
    // held upright, as a panel that turns itself against the stage asks for.
    void setQuarterTurned(bool turned);
    bool quarterTurned() const { return _quarterTurned; }
    // The same for every such view of the stage.
    static void showTurned(const Stage& stage, bool turned);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void fitStage();
    void placeUnderlay();
    void followTurn();
    bool stageTakesPointerAt(QPoint at) const;
    QPointF toUnderlay(QPointF at) const;
    void passMouse(QMouseEvent* event);
    bool passKey(QKeyEvent* event);

    Stage* _stage;
    QPointer<QGraphicsView> _underlay;
    // The same object for the event filter, which also sees it while it is
    // being destroyed and no longer a view (a cast to one would be undefined).
    QPointer<QObject> _watchedUnderlay;
    qreal _scale = 1;
    bool _quarterTurned = false;
    // A press went to the view beneath: its moves and release follow it.
    bool _pressBeneath = false;
    bool _passingKey = false;
    WindowTurn _turn;
};
