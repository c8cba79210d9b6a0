/*
 * Places rectangles one after another so that they keep a gap to fixed bodies and to each other.
 * apart() runs through the buttons from the top down and turns each placed one into an obstacle
 * for the next. For each button nearestPlace() tries a row of sideways shifts, lets lifted() raise
 * every trial clear, and takes the cheapest that fits.
 */
#include "wizard/stageComponents/EditButtonLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {
// Rounding may leave a button placed on the edge of the gap a hair inside it.
constexpr qreal SLACK = 1e-6;

bool tooClose(const QRectF& button, const QRectF& obstacle, qreal gap)
{
    const qreal g = gap - SLACK;
    return !obstacle.isEmpty() && button.left() < obstacle.right() + g && button.right() > obstacle.left() - g
           && button.top() < obstacle.bottom() + g && button.bottom() > obstacle.top() - g;
}
} // namespace

// Every step lifts the button wholly above one obstacle, which it then never
// meets again: at most one step per obstacle.
QRectF EditButtonLayout::lifted(QRectF button, const std::vector<QRectF>& obstacles, qreal gap)
{
    for (auto hit = obstacles.begin(); hit != obstacles.end();) {
        if (tooClose(button, *hit, gap)) {
            button.moveBottom(hit->top() - gap);
            // Starts over, since the higher place may now touch an obstacle already passed.
            hit = obstacles.begin();
        } else {
            ++hit;
        }
    }
    return button;
}

QRectF EditButtonLayout::nearestPlace(const QRectF& button, const std::vector<QRectF>& obstacles, qreal gap,
                                      const QRectF& area)
{
    const qreal step = button.width() * MAX_SHIFT / SHIFT_STEPS;
    qreal bestCost = std::numeric_limits<qreal>::infinity();
    QRectF best;
    for (int k = -SHIFT_STEPS; k <= SHIFT_STEPS; ++k) {
        const QRectF place = lifted(button.translated(k * step, 0), obstacles, gap);
        // The bottom edge is not tested, as lifting only moves a button up.
        if (place.left() < area.left() || place.right() > area.right() || place.top() < area.top())
            continue;
        // With a width of 40 the step is 10: a shift of 20 without a lift costs 20 and beats
        // staying put with a lift of 30. On equal cost the earlier, more leftward trial stays.
        const qreal cost = std::abs(k * step) + (button.top() - place.top());
        if (cost < bestCost) {
            bestCost = cost;
            best = place;
        }
    }
    return bestCost < std::numeric_limits<qreal>::infinity() ? best : lifted(button, obstacles, gap);
}

std::vector<QRectF> EditButtonLayout::apart(const std::vector<QRectF>& bodies, const std::vector<QRectF>& buttons, qreal gap,
                                            const QRectF& area)
{
    std::vector<std::size_t> order(buttons.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return buttons[a].top() < buttons[b].top(); });
    std::vector<QRectF> obstacles = bodies;
    std::vector<QRectF> result = buttons;
    for (std::size_t i : order) {
        // An empty rectangle is returned as given and blocks no other button.
        if (result[i].isEmpty())
            continue;
        result[i] = nearestPlace(result[i], obstacles, gap, area);
        obstacles.push_back(result[i]);
    }
    return result;
}
