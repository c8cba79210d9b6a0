#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/ListenerScope.h"

// The busy spinner: twelve white spokes around (50, 50) whose brightness
// runs round clockwise, one spoke per displayed frame. It spins while it is
// on the display list.
class IdleLoader : public DisplayObject
{
    Q_OBJECT

public:
    static constexpr int RADIUS = 50;
    static constexpr int SEGMENTS = 12;
    static constexpr int DEGREE_PER_SEGMENT = 30;
    static constexpr double ALPHA_PER_SEGMENT = 1.0 / 12;
    static constexpr int BAR_LENGTH = 10;
    static constexpr quint32 COLOR = 0xFFFFFF;
    static constexpr int LINE_WIDTH = 10;
    static constexpr double DEGREE_TO_RAD = 3.14159265358979323846 / 180;

    IdleLoader();

    void start();
    void stop();
    bool isRunning() const { return _frameListener != 0; }
    int frameCounter() const { return _counter; }

    // Twice the radius times the scale: the round line ends that stick out
    // are not counted, so owners centre the spinner by its circle.
    qreal width() const { return 2 * RADIUS * scaleX(); }
    qreal height() const { return 2 * RADIUS * scaleY(); }

    // Alpha of a spoke at the given frame counter.
    static double spokeAlpha(int spoke, int counter);

private:
    void drawFrame();

    ListenerScope _listeners;
    Clock::CallId _frameListener = 0;
    int _counter = 0;
};
