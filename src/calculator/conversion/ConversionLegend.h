#pragma once

#include "calculator/conversion/ConversionModel.h"
#include "shell/components/ResourceSprite.h"

#include <vector>

class TextField;

// A coloured dot and the label of every chart segment: two columns when every
// label fits its half, else one. Laid out when segments are set; values do
// not change it.
class ConversionLegend : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double DOT_RADIUS = 8;
    static constexpr double ROW_STEP = 33;

    // `totalW`: pixels on phones, dp on tablets.
    ConversionLegend(int totalW, bool smartphone);

    void setChartData(const ConversionChartData& data);
    bool isTwoColumns() const { return _twoColumns; }
    const std::vector<TextField*>& labels() const { return _labels; }
    const std::vector<DisplayObject*>& dots() const { return _dots; }

private:
    void clear();
    std::pair<DisplayObject*, TextField*> addEntry(const CalcConsiderationConversionVO& vo, double rowY);
    bool layoutTwoColumns(const std::vector<const CalcConsiderationConversionVO*>& segments);
    void layoutOneColumn(const std::vector<const CalcConsiderationConversionVO*>& segments);

    double _scale;
    double _width;
    bool _twoColumns = false;
    std::vector<DisplayObject*> _dots;
    std::vector<TextField*> _labels;
};
