#pragma once

#include "FrameStopwatch.h"

#include <cstddef>
#include <vector>

// The costs of a run of frames and the figures a frame benchmark reports of
// them, beside the process's peak memory.
class FrameTimes
{
public:
    struct Figures
    {
        std::size_t frames = 0;
        double p50 = 0, p99 = 0, max = 0; // processor time of all threads, ms
        double wallP50 = 0, wallP99 = 0; // wall time, ms
    };

    void add(const FrameCost& cost) { _costs.push_back(cost); }
    // All zero for no frames.
    Figures figures() const;

    // ru_maxrss of the process, in MB of 10^6 bytes.
    static double peakResidentMb();

private:
    std::vector<FrameCost> _costs;
};
