/*
 * Plays a list of textures as an animation driven by the wizard clock. Each clock tick adds the
 * time passed to a running total, and onFrame spends that total in whole frame durations through
 * advanceOneFrame, which runs frame actions and sends "complete". Painting is separate: it draws
 * whichever frame is current and, when that has changed, lets go of scaled copies of earlier
 * frames. Actions and listeners may stop, rewind or delete the clip, so its state is checked again
 * after they run.
 */
#include "wizard/AnimClipMobile.h"

#include "platform/Event.h"
#include "platform/PictureRelease.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ScaledCopies.h"

#include <QPainter>
#include <QPointer>

namespace {
double g_clipScaleFactor = 1;
}

// A frame rate of zero or less becomes 12, which keeps the frame duration in onFrame finite and
// positive.
AnimClipMobile::AnimClipMobile(QList<Texture> textures, double fps, const QStringList& states, DisplayObject* parent)
    : DisplayObject(parent), _textures(std::move(textures)), _fps(fps > 0 ? fps : 12),
      _hasSelectedState(states.contains(QStringLiteral("selected")))
{
    if (_textures.isEmpty())
        throw ApplicationError(QStringLiteral("AnimClipMobile needs at least one frame texture"));
    fitToPixels();
}

AnimClipMobile::~AnimClipMobile()
{
    removeFromClock();
}

void AnimClipMobile::SETUP_SCALE(double scaleFactor, qint32, qint32, qint32, qint32)
{
    // Shared by all clips and read only when a position is set: clips placed earlier stay where
    // they are.
    g_clipScaleFactor = scaleFactor;
}

void AnimClipMobile::setScaledPosition(int x, int y)
{
    setPos(x * g_clipScaleFactor, y * g_clipScaleFactor);
}

void AnimClipMobile::setLoopframe(int loopFrame)
{
    // This takes the place of any action already on the last frame. With 10 frames and loop frame
    // 4, reaching frame 9 jumps straight to 4, so the end-of-pass branch that sends "complete" is
    // not reached.
    addFrameScript(numFrames() - 1, [this, loopFrame] {
        Debug::log(QStringLiteral("SET LOOP FRAME FOR %1 TO %2 FROM TOTAL: %3").arg(objectName()).arg(loopFrame).arg(numFrames()));
        setCurrentFrame(loopFrame);
    });
}

void AnimClipMobile::fitToPixels()
{
    // Frames are whole-pixel textures; nothing to cut at scale 1.
}

void AnimClipMobile::addToClock()
{
    if (_clock)
        return;
    _clock = &wizardClock();
    // Time spent off the clock must not count, or the first tick would skip frames.
    _lastTick = _clock->now();
    _listener = _clock->addFrameListener([this] { onFrame(); }, this);
}

void AnimClipMobile::removeFromClock()
{
    if (_clock)
        _clock->removeFrameListener(_listener);
    _clock = nullptr;
}

void AnimClipMobile::stop()
{
    _playing = false;
    setCurrentFrame(0);
}

void AnimClipMobile::setCurrentFrame(int frame)
{
    _frame = std::clamp(frame, 0, numFrames() - 1);
    // The new frame starts with its full display time. Its frame action does not run, since only
    // advanceOneFrame runs actions.
    _elapsed = 0;
    update();
}

void AnimClipMobile::keepOnlyCurrentFrame()
{
    const Texture& shown = _textures.at(_frame);
    // The still is built in full before the list is replaced, because `shown` refers to an element
    // of that list.
    Texture still{shown.name, PictureRelease::shared(shown.toImage()), QRect(QPoint(), shown.size()), shown.scale,
                  shown.scaled};
    _textures = {still};
    _frame = 0;
    _paintedFrame = -1;
    // These are indexes into the old list; kept, they would make releaseFramesLeft read past the
    // single frame that remains.
    _shownFrames.clear();
    _actions.clear();
    _elapsed = 0;
    update();
}

void AnimClipMobile::onFrame()
{
    const qint64 now = _clock->now();
    const qint64 step = now - _lastTick;
    // Updated even while paused, so that the pause is not made up for in one leap on resuming.
    _lastTick = now;
    if (!_playing)
        return;
    _elapsed += step;
    const double frameMs = 1000.0 / _fps;
    // A frame action or a "complete" listener may delete the clip.
    const QPointer<AnimClipMobile> alive(this);
    // At 25 fps a frame lasts 40 ms, so a tick of 100 ms advances two frames and carries 20 ms
    // over. A rewind through setCurrentFrame drops what is carried.
    while (alive && _playing && _elapsed >= frameMs) {
        _elapsed -= frameMs;
        advanceOneFrame();
    }
}

void AnimClipMobile::advanceOneFrame()
{
    const int last = numFrames() - 1;
    if (_frame < last) {
        ++_frame;
        update();
        const QPointer<AnimClipMobile> alive(this);
        if (auto it = _actions.find(_frame); it != _actions.end())
            it->second();
        // A clip that does not loop finishes on arriving at its last frame; a looping one first
        // shows that frame for its full duration.
        if (alive && _frame == last && !_loop) {
            _playing = false;
            dispatchEvent(Event(COMPLETE));
        }
        return;
    }
    // At the end of a looping pass: "complete", then on from the first frame.
    const QPointer<AnimClipMobile> alive(this);
    dispatchEvent(Event(COMPLETE));
    if (alive && _loop && _playing)
        setCurrentFrame(0);
}

QRectF AnimClipMobile::boundingRect() const
{
    // The first frame's size stands for the clip, so the bounds do not change as frames advance.
    return QRectF(QPointF(), _textures.first().displaySize());
}

void AnimClipMobile::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_frame != _paintedFrame)
        releaseFramesLeft();
    const Texture& t = _textures.at(_frame);
    t.draw(*painter, QRectF(QPointF(), t.displaySize()), _paintedScale.changes(painter->worldTransform()));
}

// A frame's scaled copy is asked only while the frame shows: once the clip
// has moved on, the copies of frames left behind go when they fall out of
// use, rather than one for every frame of the clip staying for the visit.
void AnimClipMobile::releaseFramesLeft()
{
    _paintedFrame = _frame;
    // Only frames with a scaled-copy store enter the list, which is what lets the loop below
    // dereference it unchecked.
    if (_textures.at(_frame).scaled && !_shownFrames.contains(_frame))
        _shownFrames.push_back(_frame);
    _shownFrames.removeIf([this](int frame) {
        if (frame == _frame)
            return false;
        ScaledCopies& copies = *_textures.at(frame).scaled;
        copies.releaseUnused();
        return copies.count() == 0;
    });
}
