#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <deque>

// The performance-statistics overlay of the performance switch: frame rate
// against the target rate, the last frame's time, the memory in use and its
// peak, and a small scrolling graph of the frame rate and the memory. It is a
// debugging aid with its own fixed look; the brand resources play no part.
class StatisticsOverlay : public DisplayObject
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 140;
    static constexpr int HEIGHT = 100;
    static constexpr int GRAPH_HEIGHT = 40;

    // Adds the overlay at the top-left corner of the stage's root, above
    // everything else, when ApplicationModel::DebugPerformanceEnabled is on;
    // otherwise adds nothing and answers nullptr.
    static StatisticsOverlay* showIfEnabled(DisplayObject* stageRoot, int targetFramesPerSecond = 60);

    explicit StatisticsOverlay(int targetFramesPerSecond = 60);

    int framesPerSecond() const { return _fps; }
    qint64 lastFrameMilliseconds() const { return _lastFrameMs; }
    double memoryMegabytes() const { return _memoryMb; }
    double peakMemoryMegabytes() const { return _peakMemoryMb; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Sample
    {
        int fps;
        double memoryMb;
    };
    void onFrame();
    void takeSample();
    static double residentMegabytes();

    int _targetFps;
    int _fps = 0;
    qint64 _lastFrameMs = 0;
    double _memoryMb = 0;
    double _peakMemoryMb = 0;
    qint64 _lastFrameTime = -1;
    qint64 _windowStart = -1;
    int _framesInWindow = 0;
    std::deque<Sample> _samples;
};
