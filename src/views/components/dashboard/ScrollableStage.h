#pragma once

#include "shell/components/PlaceholderView.h"

// The dashboard's picture carousel. Until it has pictures it shows the
// period of its automatic scrolling, when that is on.
class ScrollableStage : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 60;

    explicit ScrollableStage(qreal width);

    void setAutomaticScrolling(qint32 periodMs);
};
