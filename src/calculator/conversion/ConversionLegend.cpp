/*
 * Lays out a dot and a label per record by trial: setChartData first attempts two columns, and if
 * a label does not fit it wipes the attempt and builds a single column instead. Both layouts make
 * their entries through addEntry, which also records them in _dots and _labels so that clear can
 * remove them. Whether a label fits is measured on the real label, after its text and style are
 * set.
 */
#include "calculator/conversion/ConversionLegend.h"

#include "calculator/CalcLabel.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"

#include <algorithm>

namespace {
constexpr double DOT_X = 8;
constexpr double LABEL_X = 28;
constexpr double DOT_Y = 16;
constexpr double LABEL_Y = 2;
constexpr double RIGHT_DOT_GAP = 4;
} // namespace

ConversionLegend::ConversionLegend(int totalW, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor()), _width(smartphone ? totalW : totalW * _scale)
{
}

// Deletes the items first and empties the vectors after; pointers taken earlier from dots() or
// labels() are dangling from here on.
void ConversionLegend::clear()
{
    for (DisplayObject* dot : _dots)
        delete dot;
    for (TextField* label : _labels)
        delete label;
    _dots.clear();
    _labels.clear();
}

std::pair<DisplayObject*, TextField*> ConversionLegend::addEntry(const CalcConsiderationConversionVO& vo, double rowY)
{
    DisplayObject* dot = addChild(std::make_unique<DisplayObject>());
    ShapeUtil::drawCircle(*dot, DOT_RADIUS * _scale, vo.color);
    dot->setPos(DOT_X * _scale, rowY + DOT_Y * _scale);
    TextField* label = CalcLabel::add(*this, _scale);
    CalcLabel::set(*label, vo.label, getStyle(QStringLiteral("@styles/calcCCLegend")));
    label->setPos(LABEL_X * _scale, rowY + LABEL_Y * _scale);
    _dots.push_back(dot);
    _labels.push_back(label);
    return {dot, label};
}

void ConversionLegend::setChartData(const ConversionChartData& data)
{
    std::vector<const CalcConsiderationConversionVO*> segments;
    for (const auto& vo : data)
        if (vo)
            segments.push_back(vo.get());
    clear();
    _twoColumns = layoutTwoColumns(segments);
    if (_twoColumns)
        return;
    // The failed attempt returned at the first misfit and left the entries made so far, that one
    // included.
    clear();
    layoutOneColumn(segments);
}

void ConversionLegend::layoutOneColumn(const std::vector<const CalcConsiderationConversionVO*>& segments)
{
    double y = 0;
    for (const CalcConsiderationConversionVO* vo : segments) {
        addEntry(*vo, y);
        y += ROW_STEP * _scale;
    }
}

bool ConversionLegend::layoutTwoColumns(const std::vector<const CalcConsiderationConversionVO*>& segments)
{
    const double half = _width / 2;
    const size_t n = segments.size();
    std::vector<std::pair<DisplayObject*, TextField*>> right;
    double leftY = 0;
    double rightY = 0;
    double rightX = _width;
    for (size_t k = 1; k <= n; ++k) {
        const CalcConsiderationConversionVO& vo = *segments[k - 1];
        // The first half, rounded down, goes left: six segments split into three and three, five
        // into two left and three right.
        if (2 * k <= n) {
            const auto [dot, label] = addEntry(vo, leftY);
            leftY += ROW_STEP * _scale;
            if (label->x() + label->width() > half)
                return false;
            continue;
        }
        const auto entry = addEntry(vo, rightY);
        rightY += ROW_STEP * _scale;
        TextField* label = entry.second;
        label->setX(_width - label->width());
        if (label->x() < half)
            return false;
        // The smallest x belongs to the widest right label, and the second pass lines up the whole
        // column there.
        rightX = std::min(rightX, label->x());
        right.push_back(entry);
    }
    for (const auto& [dot, label] : right) {
        label->setX(rightX);
        dot->setX(label->x() - dot->width() - RIGHT_DOT_GAP * _scale);
    }
    return true;
}
