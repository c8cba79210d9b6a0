#include "platform/StageView.h"

#include "platform/Stage.h"

#include <QResizeEvent>

StageView::StageView(Stage* stage, QWidget* parent) : QGraphicsView(stage, parent), _stage(stage)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(Qt::white);
}

void StageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    _stage->setStageSize(viewport()->size());
    if (_underlay)
        _underlay->setGeometry(viewport()->geometry());
}

void StageView::setUnderlay(QWidget* underlay)
{
    if (_underlay && _underlay != underlay)
        _underlay->setParent(nullptr);
    _underlay = underlay;
    if (underlay) {
        underlay->setParent(this);
        underlay->setGeometry(viewport()->geometry());
        underlay->lower();
    }
    setBackgroundBrush(underlay ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    viewport()->setAutoFillBackground(!underlay);
    viewport()->update();
}
