#pragma once

#include <QElapsedTimer>

// What one frame cost: the wall time a user waits for it, and the processor
// time of all the process's threads, which other work on a shared machine
// does not inflate.
struct FrameCost
{
    double cpuMs = 0;
    double wallMs = 0;
};

// Times one frame from its construction on. Every thread counts: the raster
// engine hands the rows of large scaled and blended pictures to Qt's thread
// pool while the UI thread waits, so the UI thread's own time would leave
// most of a frame out.
class FrameStopwatch
{
public:
    FrameStopwatch();
    FrameCost elapsed() const;

private:
    QElapsedTimer _wall;
    double _cpuStartMs;
};
