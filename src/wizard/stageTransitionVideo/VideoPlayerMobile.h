#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

#include <QImage>
#include <memory>

class MediaStream;

// A local clip played by the media module and drawn as a picture over a
// quad of its colour. Sends COMPLETE once: at the clip's
// end, when it fails to play, or when it has not ended 2 s after its
// duration (on the wizard's clock), so a transition never waits forever.
class VideoPlayerMobile : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static constexpr qint64 GRACE_MS = 2000;

    VideoPlayerMobile(const QString& file, quint32 color, QSizeF quadSize, QRectF videoArea);
    ~VideoPlayerMobile() override;

    void play(qint64 startDelayMs);
    void pause();
    void resume();
    bool hasEnded() const { return _ended; }
    // Pictures received so far; the first comes while the clip is still
    // being opened, the later ones only while it plays.
    int framesShown() const { return _framesShown; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void start();
    void armWatchdog(qint64 durationMs);
    void end();

    std::unique_ptr<MediaStream> _player;
    QColor _color;
    QSizeF _quadSize;
    QRectF _videoArea;
    QImage _frame;
    int _framesShown = 0;
    Clock* _clock;
    Clock::CallId _startCall = 0;
    Clock::CallId _watchdog = 0;
    bool _started = false;
    bool _ended = false;
};
