#pragma once

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "wizard/PaintedScale.h"
#include "wizard/resourceManager/Texture.h"

#include <QStringList>
#include <functional>
#include <map>

// A frame-animation clip of textures at a frame rate, looping by default.
// It advances only while it is on the wizard's animation clock (addToClock)
// and playing; sends "complete" at the end of each pass; frame actions run
// when their frame is reached.
class AnimClipMobile : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    // Throws when `textures` is empty: a clip needs at least one frame.
    AnimClipMobile(QList<Texture> textures, double fps, const QStringList& states = {}, DisplayObject* parent = nullptr);
    ~AnimClipMobile() override;

    static void SETUP_SCALE(double scaleFactor, qint32 designResolutionLowWidth, qint32 designResolutionLowHeight,
                            qint32 stageWidth, qint32 stageHeight);

    bool hasSelectedState() const { return _hasSelectedState; }
    void setScaledPosition(int x, int y);
    void setLoopframe(int loopFrame);
    void fitToPixels();

    void addToClock();
    void removeFromClock();
    void play() { _playing = true; }
    void pause() { _playing = false; }
    void stop();
    bool isPlaying() const { return _playing; }
    bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    double fps() const { return _fps; }
    void setFps(double fps) { _fps = fps; }
    int numFrames() const { return int(_textures.size()); }
    int currentFrame() const { return _frame; }
    const QString& currentFrameName() const { return _textures.at(_frame).name; }
    void setCurrentFrame(int frame);
    // From now on the clip shows its current frame only, from a copy of that
    // picture: it no longer holds the atlases its other frames lie in.
    void keepOnlyCurrentFrame();
    qint64 totalTime() const { return qint64(numFrames() * 1000 / _fps); }
    void addFrameScript(int frame, std::function<void()> action) { _actions[frame] = std::move(action); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void onFrame();
    void advanceOneFrame();
    void releaseFramesLeft();

    QList<Texture> _textures;
    double _fps;
    bool _hasSelectedState;
    bool _loop = true;
    bool _playing = true;
    int _frame = 0;
    int _paintedFrame = -1;
    // Frames drawn that may still hold a scaled copy.
    QList<int> _shownFrames;
    double _elapsed = 0;
    qint64 _lastTick = 0;
    Clock* _clock = nullptr;
    Clock::CallId _listener = 0;
    std::map<int, std::function<void()>> _actions;
    PaintedScale _paintedScale;
};
