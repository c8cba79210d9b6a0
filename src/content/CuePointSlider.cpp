/*
 * Adds stops to a slider. The value is kept as a fraction of the range, and setValue holds it at
 * the armed cue point unless that one was unlocked. Each change then runs through refresh, which
 * places the dots, arms the next cue point and updates tint and growth from the result. Adding,
 * clearing or jumping back disarms first, so that refresh searches afresh.
 */
#include "content/CuePointSlider.h"

#include "platform/PointerEvent.h"
#include "shell/components/SelectableTintCircle.h"
#include "shell/components/SliderEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>

CuePointSlider::CuePointSlider(double size, double min, double max)
    : GenericSlider(size, min, max), _nextCueValue(std::numeric_limits<double>::quiet_NaN())
{
}

void CuePointSlider::setValue(double value)
{
    _previousValue = this->value();
    const double range = _max - _min;
    _normValue = range != 0 ? value / range : 0;
    // With cue 30 armed in a range of 100, setValue(31.5) is a hit: the fraction becomes 0.3 and
    // the event carries 30. After unlock the same call passes, and refresh arms the cue point
    // behind it.
    const bool hit = !_cues.isEmpty() && !std::isnan(_nextCueValue) && value >= _nextCueValue
                     && _nextCueValue != _ignoredCueValue;
    if (hit)
        _normValue = range != 0 ? _nextCueValue / range : 0;
    // A jump back makes the cue points now ahead act as stops again; steps back of up to MARGIN
    // keep the armed one.
    if (_previousValue - value > MARGIN)
        rearm();
    refresh();
    // Sent last, so listeners find the value held and the dots up to date.
    if (hit)
        dispatchEvent(SliderEvent(SliderEvent::CUE_POINT_HIT, _nextCueValue));
}

void CuePointSlider::addCuePoint(double value)
{
    auto dot = std::make_unique<SelectableTintCircle>(getColor(QStringLiteral("@colors/sliderCuePointColor")),
                                                      _foregroundColor, CUE_RADIUS, grabberRadius + 2, value);
    // Kept because release() below empties the unique_ptr, while the listener and the cue list
    // still need the dot.
    SelectableTintCircle* circle = dot.get();
    circle->addEventListener(PointerEvent::CLICK, [circle](const Event&) {
        circle->dispatchEvent(SliderEvent(SliderEvent::CUE_POINT_CLICK, circle->value(), true));
    });
    // Above the tracks, below the grabber.
    addChildAt(dot.release(), numChildren() - 1);
    _cues.append({value, circle});
    std::stable_sort(_cues.begin(), _cues.end(), [](const auto& a, const auto& b) { return a.time() < b.time(); });
    // The new point may lie before the armed one and shift its index.
    rearm();
    refresh();
}

void CuePointSlider::clearCuePoints()
{
    for (const auto& cue : std::as_const(_cues))
        takeChild(cue.data());
    _cues.clear();
    _normValue = 0;
    rearm();
    refresh();
}

void CuePointSlider::refresh()
{
    GenericSlider::refresh();
    for (const auto& cue : std::as_const(_cues))
        positionCuePoint(cue.data(), cue.time());
    findNextCuePoint();
    updateTints();
    updateGrowth();
}

void CuePointSlider::rearm()
{
    // NaN means nothing is armed, so no value can hit; -1 matches no cue point, as values count
    // from 0.
    _nextCueValue = std::numeric_limits<double>::quiet_NaN();
    _nextCueIndex = -1;
    _ignoredCueValue = -1;
}

// Only looks again once the known next point has been passed; the selected
// index names the last passed point, or -1 to leave the tints as they are.
void CuePointSlider::findNextCuePoint()
{
    _selectedIndex = -1;
    const double current = value();
    if (_cues.isEmpty() || (!std::isnan(_nextCueValue) && _nextCueValue >= current))
        return;
    for (int i = 0; i < _cues.size(); ++i) {
        // With cues 10, 30 and 50 and value 20, this arms 30 at index 1 and selects index 0. A cue
        // exactly at the value counts as next, not as passed.
        if (_cues[i].time() >= current) {
            _nextCueValue = _cues[i].time();
            _nextCueIndex = i;
            _selectedIndex = i - 1;
            return;
        }
    }
    // Behind the last cue all dots count as passed, and nothing new is armed.
    _selectedIndex = int(_cues.size()) - 1;
}

void CuePointSlider::updateTints()
{
    if (_selectedIndex < 0)
        return;
    for (int i = 0; i < _cues.size(); ++i) {
        SelectableTintCircle* dot = _cues[i].data();
        const bool passed = i <= _selectedIndex;
        if (passed != dot->tinted())
            passed ? dot->tint() : dot->normalizeTint();
    }
}

void CuePointSlider::updateGrowth()
{
    if (std::isnan(_nextCueValue) || _nextCueIndex < 0)
        return;
    const double current = value();
    // Only the armed dot and the one before it can change here. With cues 10 and 30, the dot at 10
    // is still grown at 12 and shrinks at 13, as the distance must be below 3.
    for (int i = std::max(0, _nextCueIndex - 1); i <= _nextCueIndex && i < _cues.size(); ++i) {
        SelectableTintCircle* dot = _cues[i].data();
        const bool near = std::abs(current - _cues[i].time()) < GROW_NEARNESS;
        if (near != dot->selected())
            dot->setSelected(near);
    }
}
