#pragma once

#include "shell/IOverlay.h"
#include "shell/components/PlaceholderView.h"

// A slide-in panel whose own contents are not built yet. It comes in from the
// stage's right edge, where the screen controller places it, and ends
// flush with that edge; hiding slides it back out and makes it invisible.
class PlaceholderPanelView : public PlaceholderView, public IOverlay
{
    Q_OBJECT

public:
    static constexpr qint64 SLIDE_MS = 300;
    // Share of the stage width the panel covers.
    static constexpr qreal WIDTH_SHARE = 0.85;

    PlaceholderPanelView(QString name, quint32 targetId);

    void show(Callback onComplete) override;
    void hide(Callback onComplete) override;
    bool isOpen() const { return _open; }

private:
    void slideTo(qreal x, Callback onComplete);

    bool _open = false;
};
