#pragma once

#include <QObject>
#include <functional>

class QGraphicsScene;

// Runs a function once, right after the next frame that a view of the scene
// paints, so that work the frame does not show waits until that frame
// stands on screen. A scene that no view shows (tests, off-screen renders)
// paints no frame: the function runs at once then. runNow() runs a call
// still waiting when its work is wanted earlier; destroying the watch drops
// the call.
class AfterFramePaint : public QObject
{
public:
    AfterFramePaint(QGraphicsScene& scene, std::function<void()> call);

    bool isPending() const { return bool(_call); }
    void runNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> _call;
    bool _waiting = false;
};
