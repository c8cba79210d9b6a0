/*
 * Draws the records as coloured rectangles laid side by side from the left. setChartData keeps the
 * shared records and hands on to updateChart, which may also be called alone once values in those
 * same records have changed. Pieces are looked up by record id, so ids have to be unique within a
 * list.
 */
#include "calculator/conversion/ConversionChart.h"

#include "calculator/CalcLabel.h"
#include "calculator/conversion/ConversionCartBar.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"

#include <cmath>

ConversionChart::ConversionChart(int totalW, int totalH, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor()), _width(smartphone ? totalW : totalW * _scale),
      _height(totalH * _scale)
{
    const TextStyle style = getStyle(QStringLiteral("@styles/calcCCChartBarPercentLabels"));
    _zeroLabel = CalcLabel::add(*this, _scale);
    CalcLabel::set(*_zeroLabel, QStringLiteral("0 %"), style);
    _fullLabel = CalcLabel::add(*this, _scale);
    CalcLabel::set(*_fullLabel, QStringLiteral("100 %"), style);
    const double y = _height + LABEL_GAP * _scale;
    _zeroLabel->setPos(0, y);
    _fullLabel->setPos(_width - _fullLabel->width(), y);
}

ConversionCartBar* ConversionChart::barOf(int id) const
{
    const auto it = _bars.find(id);
    return it == _bars.end() ? nullptr : it->second;
}

void ConversionChart::setChartData(const ConversionChartData& data)
{
    _chartData = data;
    updateChart();
}

void ConversionChart::updateChart()
{
    // NaN values stay out of the sum, since a single one would turn the total into NaN.
    double total = 0;
    for (const auto& vo : _chartData)
        if (vo && !std::isnan(vo->value))
            total += vo->value;
    double x = 0;
    for (const auto& vo : _chartData) {
        if (!vo)
            continue;
        // For a new id operator[] stores a null pointer, and the reference lets the piece made
        // below land in the map.
        ConversionCartBar*& bar = _bars[vo->id];
        if (!bar)
            bar = static_cast<ConversionCartBar*>(addChildAt(new ConversionCartBar(vo), 0));
        bar->setVo(vo); // a rebuilt list brings new records for the same ids
        bar->graphics().clear();
        // Values 50, 100 and 100 on a width of 500 give pieces of 100, 200 and 200; a sum of zero
        // leaves the pieces empty.
        const double share = total > 0 && !std::isnan(vo->value) ? vo->value / total : 0;
        const double w = share * _width;
        if (w > 0) {
            bar->graphics().beginFill(vo->color);
            bar->graphics().drawRect(0, 0, w, _height);
            bar->graphics().endFill();
        }
        bar->setPos(x, 0);
        x += w;
    }
}
