#include "platform/GpuStageView.h"

#include "platform/Stage.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>

bool GpuStageView::openGLAvailable()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    QOpenGLContext context;
    return context.create();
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
        setViewport(new QOpenGLWidget());
        _openGL = true;
    }
    setSceneRect(QRectF(QPointF(), stage->stageSize()));
    connect(stage, &Stage::stageResized, this, [this](QSizeF size) { setSceneRect(QRectF(QPointF(), size)); });
}
