#include "platform/AfterFramePaint.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

AfterFramePaint::AfterFramePaint(QGraphicsScene& scene, std::function<void()> call) : _call(std::move(call))
{
    const QList<QGraphicsView*> views = scene.views();
    if (views.isEmpty()) {
        runNow();
        return;
    }
    // A graphics view paints on its viewport.
    for (QGraphicsView* view : views)
        view->viewport()->installEventFilter(this);
}

void AfterFramePaint::runNow()
{
    if (!_call)
        return;
    // Taken first: the call may ask for its own work again.
    const std::function<void()> call = std::move(_call);
    _call = nullptr;
    call();
}

bool AfterFramePaint::eventFilter(QObject*, QEvent* event)
{
    // The paint itself runs after this filter, and the frame goes to the
    // screen after the paint. The call then waits one more turn of the loop,
    // behind what else the paint has queued (the later paint of a frame that
    // changed meanwhile, others waiting for this frame).
    if (event->type() == QEvent::Paint && _call && !_waiting) {
        _waiting = true;
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { runNow(); }); });
    }
    return false;
}
