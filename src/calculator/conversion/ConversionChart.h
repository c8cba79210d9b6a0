#pragma once

#include "calculator/conversion/ConversionModel.h"
#include "shell/components/ResourceSprite.h"

#include <map>

class ConversionCartBar;
class TextField;

// The 100 % stacked bar of the chart segments with "0 %" and "100 %" under
// its ends. Every piece shows its value's share of the values' sum, so the
// pieces fill the width whatever the sum is. One piece per segment id, made
// at the first draw and refilled at every later one.
class ConversionChart : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double LABEL_GAP = 10;

    // `totalW`: pixels on phones, dp on tablets; `totalH`: dp.
    ConversionChart(int totalW, int totalH, bool smartphone);

    void setChartData(const ConversionChartData& data);
    const ConversionChartData& chartData() const { return _chartData; }
    void updateChart();

    double barWidth() const { return _width; }
    ConversionCartBar* barOf(int id) const;

private:
    double _scale;
    double _width;
    double _height;
    ConversionChartData _chartData;
    std::map<int, ConversionCartBar*> _bars;
    TextField* _zeroLabel = nullptr;
    TextField* _fullLabel = nullptr;
};
