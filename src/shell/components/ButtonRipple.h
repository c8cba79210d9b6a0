#pragma once

#include "platform/ListenerScope.h"

#include <QPointer>

class DisplayObject;
class Tween;

// The tap feedback of the buttons: while the background is pressed, a circle
// grows from the finger to a hundred times its radius, clipped to the
// button; releasing or sliding off the background puts it away at once.
class ButtonRipple
{
public:
    static constexpr qint64 DURATION = 600;
    static constexpr double GROWN_SCALE = 100;

    // Hears the pointer on the background and shows, moves and grows the
    // ripple inside its parent (the clipping mask).
    ButtonRipple(DisplayObject& background, DisplayObject& ripple);

    bool isPressed() const { return _pressed; }

private:
    void press(QPointF stagePos);
    void reset();

    DisplayObject& _background;
    DisplayObject& _ripple;
    ListenerScope _listeners;
    bool _pressed = false;
};
