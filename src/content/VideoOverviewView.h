#pragma once

#include "shell/components/PlaceholderView.h"

// The overview of the consultation videos. Built once by the screen controller.
class VideoOverviewView : public PlaceholderView
{
    Q_OBJECT

public:
    VideoOverviewView();
};
