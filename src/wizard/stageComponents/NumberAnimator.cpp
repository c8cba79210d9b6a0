/*
 * Shows one digit by resting a strip clip on the last frame of a block and rolls it by letting the
 * clip play on. init() builds the clip and must come before update() and the number getters, which
 * read the digit from the clip's current frame. A frame script at every block end pauses the roll.
 */
#include "wizard/stageComponents/NumberAnimator.h"

#include "wizard/AnimClipMobile.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/NumberAnimatorEvent.h"

#include <cmath>

NumberAnimator::NumberAnimator(const QString& name)
{
    setObjectName(name);
}

NumberAnimator::~NumberAnimator()
{
    dispose();
}

void NumberAnimator::init(int digitStart, const QString& mode)
{
    dispose();
    _digitStart = digitStart;
    _mode = mode;
    _hasDispatchedEvent = false;
    _fps = mode == MODE_FAST ? FPS_FAST : FPS_SLOW;

    auto clip = std::make_unique<AnimClipMobile>(ResourceManager::getInstance().getTextures(STRIP_TEXTURE), _fps);
    // Digit 0 is the tenth block: 0 rests on frame 179, 3 on frame 53.
    const int digit = digitStart == 0 ? 10 : digitStart;
    clip->setCurrentFrame(digit * FRAMES_PER_DIGIT - 1);
    clip->pause();
    clip->addToClock();
    // The clip reports block ends only when it moves into them, never the
    // frame it rests on, so every block end is a real end of a roll.
    const int block = clip->numFrames() / 10;
    for (int b = 1; b <= 10; ++b)
        clip->addFrameScript(b * block - 1, [this] { onBlockEnd(); });
    _clip = addChild(std::move(clip));
}

void NumberAnimator::update(int n)
{
    _hasDispatchedEvent = false;
    // n is only compared; a roll runs to the next block end, so from 3 it stops on 4.
    if (getNumber() == n) {
        report();
        return;
    }
    if (objectName() == UNITS_NAME)
        _clip->setFps(_fps * _fpsMulti);
    _clip->play();
    // The other digits report as their roll starts; the flag then silences their block end.
    if (objectName() != UNITS_NAME) {
        _hasDispatchedEvent = true;
        report();
    }
}

void NumberAnimator::onBlockEnd()
{
    _clip->pause();
    if (!_hasDispatchedEvent)
        report();
}

void NumberAnimator::report()
{
    dispatchEvent(NumberAnimatorEvent(NumberAnimatorEvent::CHANGED));
}

int NumberAnimator::getNumber() const
{
    // Frame 53 gives 3 and frame 54 already 4, so a rolling digit counts as its new value.
    const int n = int(std::floor(double(_clip->currentFrame()) / FRAMES_PER_DIGIT + 1));
    return n == 10 ? 0 : n;
}

double NumberAnimator::getNumberFloat() const
{
    const double n = double(_clip->currentFrame()) / FRAMES_PER_DIGIT + 1;
    return n >= 10 ? n - 10 : n;
}

void NumberAnimator::dispose()
{
    if (!_clip)
        return;
    _clip->removeFromClock();
    takeChild(_clip);
    _clip = nullptr;
}
