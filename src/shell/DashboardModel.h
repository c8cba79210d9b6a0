#pragma once

#include <QtGlobal>

// The automatic scrolling of the dashboard's picture carousel.
class DashboardModel
{
public:
    bool automaticSlideScrollingEnabled = false;
    qint32 automaticSlideScrollingTimeInMs = 8000;
};
