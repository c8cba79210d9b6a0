#pragma once

#include "views/PlaceholderView.h"

// The dashboard's picture carousel. With automatic scrolling it moves on to
// the next picture every period.
class ScrollableStage : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 60;

    explicit ScrollableStage(qreal width);

    void setAutomaticScrolling(qint32 periodMs);
    qint32 automaticScrollingPeriod() const { return _periodMs; }

private:
    qint32 _periodMs = 0;
};
