/*
 * Runs the slider around one number, _normValue, the grabber's place along the track; value()
 * derives the real value from it with _min and _max. Setters change these fields and call
 * refresh(), which redraws the bars and places the parts through the subclass's hooks. Pointer
 * listeners live only while the slider is on the stage and feed handleMouse(), which leads from
 * grabStart() through drag() to grabEnd(). The parts must exist before the slider is added to the
 * stage, so initialize() has to come first.
 */
#include "shell/components/GenericSlider.h"

#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/ShapeUtil.h"
#include "shell/components/SliderEvent.h"

#include <stdexcept>

namespace {
Tween::Options eased(const QString& curve)
{
    Tween::Options options;
    options.ease = curve;
    return options;
}
} // namespace

GenericSlider::GenericSlider(double size, double min, double max, double grabberRadius, double grabberGrownRadius)
    : grabberRadius(grabberRadius), grabberGrownRadius(grabberGrownRadius), _size(size), _min(min), _max(max)
{
    _stageListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { attachPointerListeners(); });
    _stageListeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) {
        _pointerListeners.clear();
        // A drag cannot go on off the stage; the next visit starts idle.
        _pressed = false;
        // A slider taken away in mid-drag would otherwise come back with its grabber still grown.
        if (_grabber) {
            Tween::killTweensOf(_grabber);
            _grabber->setUniformScale(1);
        }
        removeElements();
    });
}

void GenericSlider::initialize()
{
    // The order counts: createUI() draws the parts in these colours, and positionUI() hands the
    // finished parts to the hooks.
    setColors();
    createUI();
    positionUI();
}

double GenericSlider::value() const
{
    return _min + (_max - _min) * _normValue;
}

void GenericSlider::setValue(double value)
{
    _oldvalue = this->value();
    // With no range there is only one place for the grabber: the start.
    const double range = _max - _min;
    // With min 10 and max 30, a value of 15 gives 5 / 20 = 0.25, and value() turns that back into
    // 10 + 20 * 0.25 = 15.
    _normValue = range != 0 ? (value - _min) / range : 0;
    refresh();
}

void GenericSlider::setMax(double max)
{
    // The grabber keeps its place, so the value moves with the range: at 0.5 from 0 to 100, a new
    // max of 200 turns 50 into 100.
    _max = max;
    refresh();
}

void GenericSlider::resize(double size)
{
    _size = size;
    refresh();
}

qreal GenericSlider::width() const
{
    const qreal track = _background ? _background->width() : 0;
    // The track is 0 until createUI() has run. A track of 200 with radius 15 at scale 2 reports
    // (200 + 30) * 2 = 460.
    return (track + 2 * grabberRadius) * scaleX();
}

qreal GenericSlider::height() const
{
    const qreal track = _background ? _background->height() : 0;
    return (track + 2 * grabberRadius) * scaleY();
}

void GenericSlider::setMouseEnabled(bool enabled)
{
    DpSprite::setMouseEnabled(enabled);
    if (enabled)
        attachPointerListeners();
    else
        _pointerListeners.clear();
}

void GenericSlider::setColors()
{
    _foregroundColor = getResource(QStringLiteral("@colors/sliderForegroundColor")).toUInt();
    _backgroundColor = getResource(QStringLiteral("@colors/sliderBackgroundColor")).toUInt();
}

void GenericSlider::createUI()
{
    _background = addChild(std::make_unique<DisplayObject>());
    _foreground = addChild(std::make_unique<DisplayObject>());
    _grabber = addChild(std::make_unique<DisplayObject>());
    drawBars();
    // Added last, the grabber lies over both bars. Its circle is drawn only here; refresh() moves
    // it but does not draw it again.
    ShapeUtil::drawCircle(*_grabber, grabberRadius, _foregroundColor);
}

void GenericSlider::positionUI()
{
    // The hooks get whole units: a radius of 7.5 reaches them as 7.
    const auto radius = unsigned(grabberRadius);
    positionGrabber(_grabber, radius);
    positionForeground(_foreground, radius);
    positionBackground(_background, radius);
}

void GenericSlider::refresh()
{
    drawBars();
    positionUI();
}

void GenericSlider::drawBars()
{
    // A setter may call refresh() before createUI() has made the bars.
    if (!_background || !_foreground)
        return;
    ShapeUtil::drawRoundRect(*_background, RECT_RADIUS, orientedWidth(), orientedHeight(), _backgroundColor,
                             BACKGROUND_ALPHA);
    ShapeUtil::drawRoundRect(*_foreground, RECT_RADIUS, progressWidth(), progressHeight(), _foregroundColor,
                             FOREGROUND_ALPHA);
}

void GenericSlider::attachPointerListeners()
{
    // Both the arrival on the stage and setMouseEnabled(true) lead here; without clearing, a
    // second call would make each pointer event count twice.
    _pointerListeners.clear();
    if (!_grabber)
        throw std::logic_error("GenericSlider was not set up: make sliders with GenericSlider::create");
    Stage* onStage = stage();
    if (!onStage || !onStage->root())
        throw std::logic_error("GenericSlider needs to be on the stage to hear the pointer");
    auto handler = [this](const Event& e) { handleMouse(static_cast<const PointerEvent&>(e)); };
    _pointerListeners.listen(*_grabber, PointerEvent::MOUSE_DOWN, handler);
    // Moves and releases count anywhere on the stage, so a drag goes on when
    // the pointer leaves the slider.
    _pointerListeners.listen(*onStage->root(), PointerEvent::MOUSE_MOVE, handler);
    _pointerListeners.listen(*onStage->root(), PointerEvent::MOUSE_UP, handler);
}

void GenericSlider::handleMouse(const PointerEvent& event)
{
    // Moves and releases arrive from the whole stage, so those without a press on the grabber
    // before them are dropped.
    if (event.type() == PointerEvent::MOUSE_DOWN)
        grabStart();
    else if (!_pressed)
        return;
    else if (event.type() == PointerEvent::MOUSE_MOVE)
        drag(event);
    else if (event.type() == PointerEvent::MOUSE_UP)
        grabEnd();
}

void GenericSlider::grabStart()
{
    _pressed = true;
    // The baseline for grabEnd(): a press released without a change of value sends the grab events
    // but no SLIDED.
    _announcedValue = value();
    tweenGrabberScale(grabberGrownRadius / grabberRadius);
    dispatchEvent(SliderEvent(SliderEvent::GRAB_START));
}

void GenericSlider::drag(const PointerEvent& event)
{
    const double n = calcNormValue(event, unsigned(grabberRadius));
    setValue(_min + n * (_max - _min));
    // The value follows each move, but the event waits until more than 75 ms have passed since the
    // last one: at 75 it is held back, at 76 it goes out.
    if (Clock::instance().now() - _lastSlidedTime > SLIDED_EVENT_TIMEOUT)
        announceSlided();
}

void GenericSlider::grabEnd()
{
    _pressed = false;
    tweenGrabberScale(1);
    // Owners compute with the announced value: a last move that fell inside
    // the throttle window would otherwise never reach them.
    if (value() != _announcedValue)
        announceSlided();
    dispatchEvent(SliderEvent(SliderEvent::GRAB_END));
}

void GenericSlider::announceSlided()
{
    _lastSlidedTime = Clock::instance().now();
    // Noted before the event goes out, so if a listener sets another value, grabEnd() still sees
    // the difference and announces it.
    _announcedValue = value();
    dispatchEvent(SliderEvent(SliderEvent::SLIDED));
}

void GenericSlider::tweenGrabberScale(double scale)
{
    // A quick release comes while the grabber is still growing; both tweens would then write the
    // same scale.
    Tween::killTweensOf(_grabber);
    Tween::to(_grabber, GRABBER_TWEEN_DURATION, {{"scaleX", scale}, {"scaleY", scale}},
              eased(QStringLiteral("circInOut")));
}
