/*
 * Runs the blur as a cycle: blurIn() builds a container with the snapshot and a dark quad and
 * animates both, blurOut() runs them back, and release() takes the container down. The two flags
 * mark the frozen and the closing phase. The parts are held by pointers that turn null on
 * deletion, so animation steps check them first.
 */
#include "wizard/stageManager/StageFilter.h"

#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "platform/GpuRenderer.h"
#include "platform/Tween.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardSettings.h"
#include "wizard/stageManager/BlurredSnapshot.h"

StageFilter::~StageFilter()
{
    release();
}

qreal StageFilter::blurRadius() const
{
    return _blur ? _blur->blurRadius() : 0;
}

void StageFilter::blurIn(DisplayObject* renderTarget)
{
    GpuRenderer* renderer = GpuRenderer::current();
    // A blur still held is taken down first, so two containers never lie over each other.
    release();
    auto* container = new DisplayObject();
    // The darkening lies over the blurred picture, not in it: a uniform
    // fill reaching past the blur's spread blurs to itself, so the two give
    // the same pixels, and the picture alone stays the same from frame to
    // frame, so its blurred levels are made once.
    auto* blur = new BlurredSnapshot(renderer ? renderer->snapshot() : QImage(), BLUR);
    container->addChild(blur);
    auto* quad = new DisplayObject();
    quad->graphics().beginFill(0x000000);
    // Reaches 50 beyond the stage on every side: a width of 1000 gives -50 to 1050.
    quad->graphics().drawRect(-50, -50, Scaler::stageWidth() + 100, Scaler::stageHeight() + 100);
    quad->graphics().endFill();
    quad->setAlpha(0);
    container->addChild(quad);
    _container = container;
    _quad = quad;
    _blur = blur;
    Clock& clock = wizardClock();
    Tween::progress(WizardSettings::STAGE_BLUR_IN_TIME, [this](double t) {
        if (_blur)
            _blur->setBlurRadius(BLUR * t);
    }, {.clock = &clock});
    Tween::to(quad, WizardSettings::STAGE_BLUR_IN_TIME, {{"alpha", DARK_ALPHA}}, {.clock = &clock});
    renderTarget->addChild(container);
    clock.delayedCall(WizardSettings::STAGE_BLUR_IN_TIME, [this] {
        _frozen = true;
        // Listeners hear of the end while the renderer still runs; it stops only afterwards.
        dispatchEvent(Event(ON_BLUR_IN_COMPLETE));
        if (GpuRenderer* r = GpuRenderer::current())
            r->stop();
    }, this);
}

void StageFilter::blurOut()
{
    if (!_container || _blurringOut)
        return;
    _blurringOut = true;
    _frozen = false;
    if (GpuRenderer* r = GpuRenderer::current())
        r->start();
    Clock& clock = wizardClock();
    const qreal from = blurRadius();
    Tween::to(_quad, WizardSettings::STAGE_BLUR_OUT_TIME, {{"alpha", 0.0}}, {.clock = &clock});
    Tween::progress(WizardSettings::STAGE_BLUR_OUT_TIME, [this, from](double t) {
        // Goes down from the radius held at the start: from 10, t = 0.25 gives 7.5.
        if (_blur)
            _blur->setBlurRadius(from * (1 - t));
    }, {.onComplete = [this] {
        // Released before the notice, so a listener finds holdsBlur() false and can blur in again.
        release();
        dispatchEvent(Event(ON_BLUR_OUT_COMPLETE));
    }, .clock = &clock});
}

void StageFilter::release()
{
    _blurringOut = false;
    _frozen = false;
    if (!_container)
        return;
    DisplayObject* container = _container;
    if (DisplayObject* parent = container->parentObject())
        parent->removeChild(container);
    _container = nullptr;
    _quad = nullptr;
    _blur = nullptr;
    delete container;
}

void StageFilter::dispose()
{
    release();
}
