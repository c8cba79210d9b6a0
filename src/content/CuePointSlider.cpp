#include "content/CuePointSlider.h"

#include "shell/components/SliderEvent.h"
#include "shell/ShapeUtil.h"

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
    const bool hit = !_cues.isEmpty() && !std::isnan(_nextCueValue) && value >= _nextCueValue
                     && _nextCueValue != _ignoredCueValue;
    if (hit)
        _normValue = range != 0 ? _nextCueValue / range : 0;
    if (_previousValue - value > MARGIN)
        rearm();
    refresh();
    if (hit)
        dispatchEvent(SliderEvent(SliderEvent::CUE_POINT_HIT, _nextCueValue));
}

void CuePointSlider::addCuePoint(double value)
{
    auto dot = std::make_unique<DisplayObject>();
    ShapeUtil::drawCircle(*dot, CUE_RADIUS, getResource(QStringLiteral("@colors/sliderCuePointColor")).toUInt());
    // Above the tracks, below the grabber.
    DisplayObject* added = addChildAt(dot.release(), numChildren() - 1);
    _cues.append({value, added});
    std::stable_sort(_cues.begin(), _cues.end(), [](const auto& a, const auto& b) { return a.time() < b.time(); });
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
}

void CuePointSlider::rearm()
{
    _nextCueValue = std::numeric_limits<double>::quiet_NaN();
    _nextCueIndex = -1;
    _ignoredCueValue = -1;
}

// Only looks again once the known next point has been passed.
void CuePointSlider::findNextCuePoint()
{
    if (_cues.isEmpty() || (!std::isnan(_nextCueValue) && _nextCueValue >= value()))
        return;
    const double current = value();
    for (int i = 0; i < _cues.size(); ++i) {
        if (_cues[i].time() >= current) {
            _nextCueValue = _cues[i].time();
            _nextCueIndex = i;
            return;
        }
    }
}
