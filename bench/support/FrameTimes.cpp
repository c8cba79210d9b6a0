/*
 * Splits the collected frame costs into processor and wall times and ranks each on its own, so a
 * p99 pair need not come from one frame.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <sys/resource.h>

namespace {

// The value at rank size * pct / 100 of the sorted values.
double percentile(std::vector<double> values, int pct)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // 200 values at 99 give index 198; the min keeps a pct of 100 inside the vector.
    return values[std::min(values.size() - 1, values.size() * std::size_t(pct) / 100)];
}

} // namespace

FrameTimes::Figures FrameTimes::figures() const
{
    std::vector<double> cpu, wall;
    for (const FrameCost& cost : _costs) {
        cpu.push_back(cost.cpuMs);
        wall.push_back(cost.wallMs);
    }
    Figures f;
    f.frames = _costs.size();
    f.p50 = percentile(cpu, 50);
    f.p99 = percentile(cpu, 99);
    f.max = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    f.wallP50 = percentile(wall, 50);
    f.wallP99 = percentile(wall, 99);
    return f;
}

double FrameTimes::peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in units of 1024 bytes: 100000 becomes 102.4 MB.
    return double(usage.ru_maxrss) * 1024 / 1e6;
}
