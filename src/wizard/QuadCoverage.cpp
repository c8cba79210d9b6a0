#include "wizard/QuadCoverage.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// a x + b y + c: the distance of (x, y) from the edge, positive inside.
struct Edge
{
    float a = 0, b = 0, c = 0;
};

constexpr int CORNERS = 4;

// The edges' distance functions, or none for a quad without area.
std::optional<std::array<Edge, CORNERS>> edgesOf(const QPolygonF& quad)
{
    qreal twiceArea = 0;
    for (int i = 0; i < CORNERS; ++i) {
        const QPointF p = quad[i], q = quad[(i + 1) % CORNERS];
        twiceArea += p.x() * q.y() - q.x() * p.y();
    }
    if (std::abs(twiceArea) < 1e-9)
        return std::nullopt;
    // The inside lies left of every edge when the corners run with a
    // positive area, right of them otherwise.
    const qreal inward = twiceArea > 0 ? 1 : -1;
    std::array<Edge, CORNERS> edges;
    for (int i = 0; i < CORNERS; ++i) {
        const QPointF p = quad[i], d = quad[(i + 1) % CORNERS] - p;
        const qreal length = std::hypot(d.x(), d.y());
        if (length < 1e-9)
            return std::nullopt;
        const qreal a = -d.y() * inward / length, b = d.x() * inward / length;
        edges[i] = {float(a), float(b), float(-(a * p.x() + b * p.y()))};
    }
    return edges;
}

// Where along a row (pixels from its start, within [0, width]) every value
// start + a x reaches `level`: the values fall linearly, so the span is one
// interval, widened by a pixel on each side to stay on the safe side of
// rounding.
std::pair<int, int> spanReaching(const std::array<float, CORNERS>& start, const std::array<Edge, CORNERS>& edges,
                                 float level, int width, int widen)
{
    float from = 0, to = float(width);
    for (int i = 0; i < CORNERS; ++i) {
        const float a = edges[i].a;
        if (a > 0)
            from = std::max(from, (level - start[i]) / a);
        else if (a < 0)
            to = std::min(to, (level - start[i]) / a);
        else if (start[i] < level)
            return {0, 0};
    }
    // Kept near the row before turning whole: a nearly level edge puts its
    // crossing far off.
    const float limit = float(width) + 2;
    from = std::clamp(from, -2.0F, limit);
    to = std::clamp(to, -2.0F, limit);
    const int begin = std::clamp(int(std::floor(from)) - widen, 0, width);
    const int end = std::clamp(int(std::ceil(to)) + 1 + widen, begin, width);
    return {begin, end};
}

void fillRect(QImage& image, const QRect& rect, const std::array<Edge, CORNERS>& edges)
{
    const int width = rect.width();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.left();
        // Each edge's distance, plus half a pixel, at the centre of the
        // row's first pixel; it changes by `a` from pixel to pixel.
        std::array<float, CORNERS> start;
        for (int i = 0; i < CORNERS; ++i)
            start[i] = edges[i].a * (float(rect.left()) + 0.5F) + edges[i].b * (float(y) + 0.5F) + edges[i].c + 0.5F;
        const auto cover = [&](int x) {
            float share = 1;
            for (int i = 0; i < CORNERS; ++i)
                share *= std::clamp(start[i] + edges[i].a * float(x), 0.0F, 1.0F);
            return QRgb(share * 255 + 0.5F) << 24;
        };
        // Outside the pixels the quad touches the row is clear; inside the
        // ones it covers wholly, opaque; only the edges between are worked out.
        const auto [touchBegin, touchEnd] = spanReaching(start, edges, 0, width, 1);
        const auto whole = spanReaching(start, edges, 1, width, -1);
        const int wholeBegin = std::clamp(whole.first, touchBegin, touchEnd);
        const int wholeEnd = std::clamp(whole.second, wholeBegin, touchEnd);
        std::fill(line, line + touchBegin, QRgb(0));
        for (int x = touchBegin; x < wholeBegin; ++x)
            line[x] = cover(x);
        std::fill(line + wholeBegin, line + wholeEnd, QRgb(0xff000000));
        for (int x = wholeEnd; x < touchEnd; ++x)
            line[x] = cover(x);
        std::fill(line + touchEnd, line + width, QRgb(0));
    }
}

} // namespace

void QuadCoverage::fill(QImage& image, const QPolygonF& quad, const QRegion& region)
{
    const QRegion inside = region & image.rect();
    const auto edges = quad.size() >= CORNERS ? edgesOf(quad) : std::nullopt;
    for (const QRect& rect : inside) {
        if (edges)
            fillRect(image, rect, *edges);
        else
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.left(), rect.width(), QRgb(0));
    }
}
