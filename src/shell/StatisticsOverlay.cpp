/*
 * Measures and draws the app's frame rate and memory. The clock calls onFrame() for each frame,
 * which times the frame, closes a counting window once it has lasted SAMPLE_PERIOD and then takes
 * one sample. paint() only reads the stored figures and samples, so measuring does not depend on
 * how often it is drawn.
 */
#include "shell/StatisticsOverlay.h"

#include "shell/ApplicationModel.h"

#include <QFile>
#include <QPainter>
#include <memory>

namespace {
constexpr qint64 SAMPLE_PERIOD = 1000;
constexpr int TEXT_LINE = 14;
// One sample per pixel column: the 140 columns cover at least 140 seconds.
constexpr size_t MAX_SAMPLES = StatisticsOverlay::WIDTH;
constexpr double OVERLAY_Z = 1e9;
} // namespace

StatisticsOverlay* StatisticsOverlay::showIfEnabled(DisplayObject* stageRoot, int targetFramesPerSecond)
{
    if (!ApplicationModel::DebugPerformanceEnabled || !stageRoot)
        return nullptr;
    // The root owns the overlay; the returned pointer does not.
    auto* overlay = stageRoot->addChild(std::make_unique<StatisticsOverlay>(targetFramesPerSecond));
    overlay->setPos(0, 0);
    return overlay;
}

StatisticsOverlay::StatisticsOverlay(int targetFramesPerSecond) : _targetFps(targetFramesPerSecond)
{
    // Whatever the app adds to the root later still stays below.
    setZValue(OVERLAY_Z);
    setMouseEnabled(false);
    Clock::instance().addFrameListener([this] { onFrame(); }, this);
}

void StatisticsOverlay::onFrame()
{
    const qint64 now = Clock::instance().now();
    // -1 marks that no frame has come yet, so the first one only sets the reference time.
    if (_lastFrameTime >= 0)
        _lastFrameMs = now - _lastFrameTime;
    _lastFrameTime = now;
    // The frame that opens a window is its start; the frames after it count.
    if (_windowStart < 0)
        _windowStart = now;
    else
        ++_framesInWindow;
    if (now - _windowStart >= SAMPLE_PERIOD) {
        // Divides by the real window length, which is at least 1000 here and so never zero: 61
        // frames in 1020 ms give 61000 / 1020, cut to 59.
        _fps = int(_framesInWindow * SAMPLE_PERIOD / (now - _windowStart));
        _framesInWindow = 0;
        _windowStart = now;
        takeSample();
    }
    // Repaints every frame, since the MS figure changes between samples.
    update();
}

void StatisticsOverlay::takeSample()
{
    _memoryMb = residentMegabytes();
    // The peak is that of the samples; a spike between two of them goes unseen.
    _peakMemoryMb = std::max(_peakMemoryMb, _memoryMb);
    _samples.push_back({_fps, _memoryMb});
    if (_samples.size() > MAX_SAMPLES)
        _samples.pop_front();
}

double StatisticsOverlay::residentMegabytes()
{
    // Resident pages of this process; where the system has no such file the
    // overlay shows 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    // The second field counts pages, taken as 4096 bytes each: 25600 pages give 100 MB.
    constexpr double PAGE_MB = 4096.0 / (1024 * 1024);
    return fields.at(1).toDouble() * PAGE_MB;
}

QRectF StatisticsOverlay::boundingRect() const
{
    return QRectF(0, 0, WIDTH, HEIGHT);
}

void StatisticsOverlay::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->fillRect(boundingRect(), QColor(0, 0, 34, 220));
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    const struct
    {
        QColor color;
        QString text;
    } lines[] = {
        {QColor(0, 255, 255), QStringLiteral("FPS: %1 / %2").arg(_fps).arg(_targetFps)},
        {QColor(255, 255, 0), QStringLiteral("MS: %1").arg(_lastFrameMs)},
        {QColor(0, 255, 0), QStringLiteral("MEM: %1 MB").arg(_memoryMb, 0, 'f', 1)},
        {QColor(255, 0, 112), QStringLiteral("MAX: %1 MB").arg(_peakMemoryMb, 0, 'f', 1)},
    };
    // Four lines of 14 from y = 2 end at 58, just where the graph's top lies (98 - 40).
    int y = 2;
    for (const auto& line : lines) {
        painter->setPen(line.color);
        painter->drawText(QRectF(4, y, WIDTH - 8, TEXT_LINE), Qt::AlignLeft | Qt::AlignVCenter, line.text);
        y += TEXT_LINE;
    }
    const qreal bottom = HEIGHT - 2;
    // Keeps the newest sample at the right edge: 3 samples stand at x = 137 to 139, a full 140
    // start at 0.
    int x = WIDTH - int(_samples.size());
    for (const Sample& s : _samples) {
        // Capped at the full graph height: with a target of 60, 30 fps draws 20 pixels and 75 fps
        // draws 40. A target of 0 draws no height.
        const double fpsShare = _targetFps > 0 ? std::min(1.0, double(s.fps) / _targetFps) : 0;
        // Scaled to the current peak, so older points sink when the peak rises.
        const double memShare = _peakMemoryMb > 0 ? s.memoryMb / _peakMemoryMb : 0;
        painter->setPen(QColor(0, 255, 255));
        painter->drawLine(QPointF(x, bottom), QPointF(x, bottom - fpsShare * GRAPH_HEIGHT));
        painter->setPen(QColor(0, 255, 0));
        painter->drawPoint(QPointF(x, bottom - memShare * GRAPH_HEIGHT));
        ++x;
    }
    painter->restore();
}
