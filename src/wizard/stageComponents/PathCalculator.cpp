/*
 * Turns waypoints into whole-pixel points by sampling one quadratic curve per neighbouring pair
 * and joining the results in order. Each curve's control point lies near its start and slightly to
 * one side, kept inside the calculation area.
 */
#include "wizard/stageComponents/PathCalculator.h"

#include "wizard/Scaler.h"

#include <algorithm>
#include <cmath>

namespace {

// A quarter turn, as the path's bend has always used it (not exactly pi/2).
constexpr double QUARTER_TURN = 1.5708;
constexpr double CONTROL_RATIO = 0.05;

int cut(double v) { return Scaler::truncate(v); }

int blend(int a, int b, double t) { return cut(a + (b - a) * t); }

} // namespace

// For (0,0) to (100,0) the point 5 % along is (5,0); moved as far again at a right angle it
// becomes about (5,-5).
QPointF PathCalculator::controlPoint(QPointF a, QPointF b) const
{
    const QPointF start = a + CONTROL_RATIO * (b - a);
    const double offset = std::hypot(start.x() - a.x(), start.y() - a.y());
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x()) - QUARTER_TURN;
    const QPointF moved = start + QPointF(offset * std::cos(angle), offset * std::sin(angle));
    // The inner max keeps the clamp's bounds in order even when the area's maximum lies below its
    // minimum.
    return {std::clamp(moved.x(), _area.minX(), std::max(_area.minX(), _area.maxX())),
            std::clamp(moved.y(), _area.minY(), std::max(_area.minY(), _area.maxY()))};
}

void PathCalculator::appendPair(QPointF a, QPointF b, double stepSize, std::vector<QPoint>& out) const
{
    const QPointF c = controlPoint(a, b);
    const double d = std::hypot(c.x() - a.x(), c.y() - a.y());
    const QPoint A(cut(a.x()), cut(a.y())), C(cut(c.x()), cut(c.y())), B(cut(b.x()), cut(b.y()));
    if (d == 0) {
        out.push_back(A);
        return;
    }
    // d grows with the pair's length, so longer pairs get smaller steps: unclamped, 100 pixels at
    // step 1 give d of about 7.07 and 15 points.
    const double dt = stepSize / d / 2;
    for (double t = 0; t < 1; t += dt) {
        const QPoint p(blend(A.x(), C.x(), t), blend(A.y(), C.y(), t));
        const QPoint q(blend(C.x(), B.x(), t), blend(C.y(), B.y(), t));
        out.emplace_back(blend(p.x(), q.x(), t), blend(p.y(), q.y(), t));
    }
}

std::vector<QPoint> PathCalculator::quadraticBezierPath(const std::vector<QPointF>& waypoints, double stepSize) const
{
    std::vector<QPoint> path;
    if (waypoints.size() < 3 || !(stepSize > 0))
        return path;
    for (size_t k = 0; k + 1 < waypoints.size(); ++k)
        appendPair(waypoints[k], waypoints[k + 1], stepSize, path);
    return path;
}
