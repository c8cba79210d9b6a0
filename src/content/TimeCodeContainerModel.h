#pragma once

#include <utility>

// An unchangeable pair of a time (seconds) and what happens then: the
// player's timeline entries and the progress slider's cue points.
template <class T>
class TimeCodeContainerModel
{
public:
    TimeCodeContainerModel(double time, T data) : _time(time), _data(std::move(data)) {}

    double time() const { return _time; }
    const T& data() const { return _data; }

    // Ascending by time: -1 earlier, 1 later, 0 equal.
    static int sortBehavior(const TimeCodeContainerModel& a, const TimeCodeContainerModel& b)
    {
        return a._time < b._time ? -1 : (a._time > b._time ? 1 : 0);
    }

private:
    double _time;
    T _data;
};
