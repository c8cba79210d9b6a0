/*
 * Moves a control between two stored positions with one tween at a time. show() and hide() both go
 * through slideTo(), which kills the running tween before starting its own and returns delay plus
 * duration in seconds.
 */
#include "wizard/gui/GuiSlide.h"

#include "platform/DisplayObject.h"
#include "platform/Tween.h"
#include "wizard/WizardClock.h"

#include <cmath>

namespace {
const char* const EASE_OUT_BOUNCE = "easeOutBounce";
const char* const EASE_OUT = "easeOut";
} // namespace

GuiSlide::GuiSlide(DisplayObject& control, Rules rules) : _control(control), _rules(rules)
{
    _control.setVisible(false);
}

GuiSlide::~GuiSlide()
{
    // The end step of hide() captures `this`, so it must not outlive the slide.
    stop();
}

void GuiSlide::setPositions(int x1, int y1, int x2, int y2)
{
    _hidden = QPoint(x1, y1);
    _shown = QPoint(x2, y2);
}

void GuiSlide::stop()
{
    if (_tween)
        _tween->kill();
    _tween = nullptr;
}

double GuiSlide::slideTo(QPoint target, const char* curve, std::function<void()> done)
{
    stop();
    TweenOptions options = TweenOptions::eased(QString::fromLatin1(curve), std::move(done));
    options.delay = std::llround(_delay * 1000);
    options.clock = &wizardClock();
    _tween = Tween::to(&_control, std::llround(_rules.seconds * 1000), {{"x", target.x()}, {"y", target.y()}}, options);
    return _delay + _rules.seconds;
}

double GuiSlide::show()
{
    _control.setVisible(true);
    // Each show starts from the hidden position, even if the control was already in view.
    _control.setPos(_hidden);
    const double seconds = slideTo(_shown, EASE_OUT_BOUNCE, {});
    // Undoes the disabling by hide() or hideImmediately().
    _control.setEnabled(true);
    return seconds;
}

double GuiSlide::hide(std::function<void()> hidden)
{
    if (_rules.untouchableWhileHiding)
        _control.setEnabled(false);
    return slideTo(_hidden, EASE_OUT, [this, hidden = std::move(hidden)] {
        // Cleared before `hidden` runs, so the callback sees no slide and may start a new one.
        _tween = nullptr;
        _control.setVisible(false);
        if (hidden)
            hidden();
    });
}

void GuiSlide::hideImmediately(bool untouchable)
{
    if (untouchable)
        _control.setEnabled(false);
    stop();
    _control.setVisible(false);
}
