#include "views/components/dashboard/ScrollableStage.h"

ScrollableStage::ScrollableStage(qreal width) : PlaceholderView(QStringLiteral("ScrollableStage"))
{
    setFixedSize(width, HEIGHT);
}

void ScrollableStage::setAutomaticScrolling(qint32 periodMs)
{
    setDetail(QStringLiteral("every %1 ms").arg(periodMs));
}
