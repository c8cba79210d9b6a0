#include "platform/GpuStageView.h"

#include "platform/Stage.h"

#include "platform/GlModule.h"

#include <QGuiApplication>

bool GpuStageView::openGLAvailable()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    return GlModule::instance().contextAvailable();
}

GpuStageView::GpuStageView(Stage* stage, QWidget* parent) : QGraphicsView(stage, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::black);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    if (openGLAvailable()) {
        setViewport(GlModule::instance().createViewport().release()); // the view owns its viewport
        _openGL = true;
    }
    setSceneRect(QRectF(QPointF(), stage->stageSize()));
    connect(stage, &Stage::stageResized, this, [this](QSizeF size) { setSceneRect(QRectF(QPointF(), size)); });
}

// The view's black background stands in for the stage's own, so the stage
// is told here that its items are about to be drawn.
void GpuStageView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (auto* stage = qobject_cast<Stage*>(scene()))
        stage->beginFrame(painter);
}
