#pragma once

#include <QPoint>
#include <QPointer>
#include <functional>

class DisplayObject;
class Tween;

// The slide of one animated control on the wizard's animation clock: in
// with "easeOutBounce", out with "easeOut", each after the delay; only one
// slide runs at a time, and a new one replaces it without its end step.
// Whether the control stops taking taps during the slide-out differs by
// control, hence `untouchableWhileHiding`.
class GuiSlide
{
public:
    struct Rules
    {
        double seconds = 0.5;
        bool untouchableWhileHiding = true;
    };

    GuiSlide(DisplayObject& control, Rules rules);
    ~GuiSlide();
    GuiSlide(const GuiSlide&) = delete;
    GuiSlide& operator=(const GuiSlide&) = delete;

    void setPositions(int x1, int y1, int x2, int y2);
    QPoint hiddenPosition() const { return _hidden; }
    QPoint shownPosition() const { return _shown; }
    void setDelay(double seconds) { _delay = seconds; }
    double delay() const { return _delay; }

    double show();
    // `hidden` runs when the slide-out completes, after the control became invisible.
    double hide(std::function<void()> hidden = {});
    void hideImmediately(bool untouchable);
    // Takes a running slide off the clock; its end step never runs.
    void stop();
    bool isSliding() const { return !_tween.isNull(); }

private:
    double slideTo(QPoint target, const char* curve, std::function<void()> done);

    DisplayObject& _control;
    Rules _rules;
    QPoint _hidden, _shown;
    double _delay = 0;
    QPointer<Tween> _tween;
};
