#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/DpSprite.h"

#include <memory>

class PointerEvent;

// Template of the app's sliders: a track, a filled part and a round grabber
// that grows while it is held. Dragging the grabber sets the value between
// min and max and announces it with "SliderEvent.slided" at most once per
// 75 ms; subclasses decide orientation, sizes and the pointer mapping by
// filling the hooks. All sizes are dp.
//
// The hooks run while the slider is being set up, so make sliders with
// create<T>(...), which runs setColors, createUI and positionUI in the
// subclass's versions once the object is complete.
class GenericSlider : public DpSprite
{
    Q_OBJECT

public:
    static constexpr double FOREGROUND_ALPHA = 1;
    static constexpr double BACKGROUND_ALPHA = 0.5;
    static constexpr qint64 GRABBER_TWEEN_DURATION = 200;
    static constexpr qint64 SLIDED_EVENT_TIMEOUT = 75;
    static constexpr double RECT_RADIUS = 6;
    // Tolerance for backward jumps of the cue-point slider.
    static constexpr double MARGIN = 0.9;

    template <class T, class... Args> static std::unique_ptr<T> create(Args&&... args)
    {
        auto slider = std::make_unique<T>(std::forward<Args>(args)...);
        slider->initialize();
        return slider;
    }

    explicit GenericSlider(double size, double min = 0, double max = 100, double grabberRadius = 15,
                           double grabberGrownRadius = 20);

    virtual double value() const;
    // Not limited to 0..1 of the track: code may place the grabber beyond it.
    virtual void setValue(double value);
    double normValue() const { return _normValue; }
    double min() const { return _min; }
    void setMin(double min) { _min = min; }
    double max() const { return _max; }
    void setMax(double max);
    void resize(double size);

    // The size in the parent's pixels, with one grabber radius of overhang at
    // each end of the track; subclasses with other parts may report more.
    virtual qreal width() const;
    virtual qreal height() const;

    // Also attaches or detaches the pointer listeners; turning it on needs
    // the slider to be on the stage.
    void setMouseEnabled(bool enabled);

    DisplayObject* grabber() const { return _grabber; }
    bool isPressed() const { return _pressed; }

protected:
    virtual double orientedWidth() const { return 0; }
    virtual double orientedHeight() const { return 0; }
    virtual double progressWidth() const { return 0; }
    virtual double progressHeight() const { return 0; }
    // The grabber position 0..1 for the pointer's stage position.
    virtual double calcNormValue(const PointerEvent& /*event*/, unsigned /*grabberRadius*/) { return 0; }
    virtual void positionGrabber(DisplayObject* /*grabber*/, unsigned /*grabberRadius*/) {}
    virtual void positionForeground(DisplayObject* /*foreground*/, unsigned /*grabberRadius*/) {}
    virtual void positionBackground(DisplayObject* /*background*/, unsigned /*grabberRadius*/) {}
    virtual void setColors();
    virtual void createUI();
    virtual void positionUI();
    virtual void refresh();
    virtual void removeElements() {}
    virtual void handleMouse(const PointerEvent& event);

    double grabberRadius = 0;
    double grabberGrownRadius = 0;
    double _size = 0;
    double _normValue = 0;
    double _oldvalue = 0;
    quint32 _foregroundColor = 0;
    quint32 _backgroundColor = 0;
    double _min = 0;
    double _max = 100;
    DisplayObject* _grabber = nullptr;
    DisplayObject* _foreground = nullptr;
    DisplayObject* _background = nullptr;

private:
    void initialize();
    void drawBars();
    void attachPointerListeners();
    void grabStart();
    void drag(const PointerEvent& event);
    void grabEnd();
    void announceSlided();
    void tweenGrabberScale(double scale);

    ListenerScope _stageListeners;
    ListenerScope _pointerListeners;
    bool _pressed = false;
    qint64 _lastSlidedTime = 0;
    double _announcedValue = 0;
};
