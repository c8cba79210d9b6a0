#pragma once

#include "content/TimeCodeContainerModel.h"
#include "shell/components/GenericSlider.h"

#include <QList>

class SelectableTintCircle;

// A slider that stops its value at cue points: setting the value at or
// beyond the next cue point holds it there and sends "SliderEvent.cuePointHit"
// until the owner lets that point pass (unlock) or the value jumps back.
// Values count from 0; its users keep min at 0. Passed dots take the
// slider's foreground tint; the dots around the next stop grow while the
// value is near them; a click on a dot sends a bubbling
// "SliderEvent.cuePointClick" from that dot.
class CuePointSlider : public GenericSlider
{
    Q_OBJECT

public:
    static constexpr double CUE_RADIUS = 8;
    // Value units around a cue point within which its dot is grown.
    static constexpr double GROW_NEARNESS = 3;

    explicit CuePointSlider(double size, double min = 0, double max = 100);

    void setValue(double value) override;
    void addCuePoint(double value);
    void clearCuePoints();
    // The next cue point may be passed once.
    void unlock() { _ignoredCueValue = _nextCueValue; }

    double nextCueValue() const { return _nextCueValue; }
    int cuePointCount() const { return int(_cues.size()); }
    // In ascending order of their time codes.
    SelectableTintCircle* cueDot(int index) const { return _cues.at(index).data(); }

protected:
    // Places a cue dot where the grabber stands at that value.
    virtual void positionCuePoint(DisplayObject* dot, double value) = 0;
    void refresh() override;

private:
    void rearm();
    void findNextCuePoint();
    void updateTints();
    void updateGrowth();

    QList<TimeCodeContainerModel<SelectableTintCircle*>> _cues;
    double _nextCueValue;
    int _nextCueIndex = -1;
    double _ignoredCueValue = -1;
    int _selectedIndex = -1;
    double _previousValue = -1;
};
