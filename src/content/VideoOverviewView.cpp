#include "content/VideoOverviewView.h"

#include "shell/NavigationEvent.h"

VideoOverviewView::VideoOverviewView() : PlaceholderView(QStringLiteral("VideoOverviewView"), NavigationEvent::TARGET_VIDEO_OVERVIEW) {}
