#pragma once

#include <QRectF>
#include <vector>

// Keeps the family's edit buttons clear of each other and of the figures:
// neighbours stand closer together than a button is wide, a stroller in
// front of the oldest member, so a button put over its own figure's head
// can cover another's button or body.
class EditButtonLayout
{
public:
    // How far a button may move sideways from over its head, in button widths.
    static constexpr qreal MAX_SHIFT = 1;
    static constexpr int SHIFT_STEPS = 4;

    // Each button (given where it would stand over its figure's head) moves
    // the shortest way, sideways by at most MAX_SHIFT and then up, to a place
    // inside `area` that keeps `gap` to every body and to every button placed
    // before it; the highest buttons are placed first. Where no such place
    // lies inside the area, the button rises straight up until it is clear.
    // The result is in the order given.
    static std::vector<QRectF> apart(const std::vector<QRectF>& bodies, const std::vector<QRectF>& buttons, qreal gap,
                                     const QRectF& area);

private:
    static QRectF lifted(QRectF button, const std::vector<QRectF>& obstacles, qreal gap);
    static QRectF nearestPlace(const QRectF& button, const std::vector<QRectF>& obstacles, qreal gap, const QRectF& area);
};
