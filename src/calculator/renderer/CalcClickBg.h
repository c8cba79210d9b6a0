#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QPointer>

class Tween;

// A filled rectangle that answers a press with a circle of the tap colour
// growing from the touch point (radius 10 to 1000 pixels in 0.6 s), clipped
// to the rectangle, and gone at the release. A "click" on the background
// bubbles to the widget, where its owner hears it.
class CalcClickBg : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double RIPPLE_RADIUS = 10;
    static constexpr double RIPPLE_SCALE = 100;
    static constexpr qint64 RIPPLE_MS = 600;

    CalcClickBg(int totalW, int totalH, quint32 color, quint32 clickColor, double clickAlpha = 1);

    DisplayObject* background() const { return _background; }
    DisplayObject* ripple() const { return _ripple; }

private:
    void onPress(const Event& event);
    void onRelease();
    void onRemoved();

    DisplayObject* _background;
    DisplayObject* _clip;
    DisplayObject* _ripple;
    ListenerScope _listeners;
};
