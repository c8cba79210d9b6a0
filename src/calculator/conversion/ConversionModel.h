#pragma once

#include "calculator/conversion/CalcConsiderationConversionVO.h"
#include "calculator/conversion/CalcConsiderationListVO.h"

#include <memory>
#include <optional>
#include <vector>

using ConversionChartData = std::vector<std::shared_ptr<CalcConsiderationConversionVO>>;
using ConversionListData = std::vector<std::shared_ptr<CalcConsiderationListVO>>;

// The deferred-compensation panel's data, one instance for the app's whole
// life: the six chart segments and the three amount rows. The lists are built
// once per variant (normal or capital conversion); later set-ups only write
// new values into them.
class ConversionModel
{
public:
    // Builds the segments for the variant; nothing when they exist.
    void createChartData(bool isKapitalWandler);
    // Builds the rows for the variant; nothing when they exist.
    void createListData(bool isKapitalWandler);
    // Forgets both lists when they were built for the other variant, so the
    // next build gives that user's texts.
    void dropListsUnlessBuiltFor(bool isKapitalWandler);

    const std::optional<ConversionChartData>& chartData() const { return _chartData; }
    const std::optional<ConversionListData>& listData() const { return _listData; }

private:
    std::optional<ConversionChartData> _chartData;
    std::optional<ConversionListData> _listData;
    bool _builtForKapitalWandler = false;
};
