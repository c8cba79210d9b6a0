#pragma once

#include "shell/components/PlaceholderView.h"

class ScrollableStage;

// The dashboard (target 0xFF0000) with its picture carousel. It is built with
// its size and stays hidden until the logged-in user's data is ready.
class DashboardView : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qint64 FADE_IN_MS = 400;

    DashboardView(qreal width, qreal height);

    ScrollableStage& carousel() const { return *_carousel; }

    void fadeIn();
    // The download progress of the wizard's assets, shown while files are missing.
    void showAssetProgress(bool show);
    bool assetProgressShown() const { return _assetProgressShown; }

private:
    ScrollableStage* _carousel;
    bool _assetProgressShown = false;
};
