#pragma once

#include "wizard/stageComponents/CalculationArea.h"

#include <QPoint>
#include <QPointF>
#include <vector>

// The gently curved path a stroller drives between the front and the back
// row: one slightly bent quadratic curve per pair of waypoints, sampled so
// that the point density is the same on every pair.
class PathCalculator
{
public:
    explicit PathCalculator(const CalculationArea& area) : _area(area) {}

    const CalculationArea& area() const { return _area; }

    // Whole-pixel points from the first waypoint up to (not including) the
    // last; empty with fewer than three waypoints.
    std::vector<QPoint> quadraticBezierPath(const std::vector<QPointF>& waypoints, double stepSize = 1) const;

private:
    QPointF controlPoint(QPointF a, QPointF b) const;
    void appendPair(QPointF a, QPointF b, double stepSize, std::vector<QPoint>& out) const;

    CalculationArea _area;
};
