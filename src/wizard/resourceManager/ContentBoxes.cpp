/*
 * Finds boxes that together hold the visible pixels of one rectangle of an image, in coordinates
 * relative to that rectangle. The rectangle is cut into cells, touching non-clear cells are
 * grouped, and each group's bounds are widened by a margin and joined where they overlap. When the
 * boxes would cover most of the rectangle anyway, or the pixel format is not handled, the whole
 * rectangle is the one box.
 */
#include "wizard/resourceManager/ContentBoxes.h"

#include "wizard/resourceManager/VisibleSpan.h"

#include <algorithm>
#include <climits>

namespace {

// The bounds of the visible pixels of each CELL x CELL cell, null where a
// cell is clear.
std::vector<QRect> cellBounds(const QImage& image, const QRect& rect, int columns, int rows)
{
    struct Span
    {
        // Starting values that the first visible pixel replaces; right stays -1 only in a clear
        // cell.
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    };
    std::vector<Span> spans(std::size_t(columns) * rows);
    for (int y = 0; y < rect.height(); ++y) {
        // Shifted by rect.x(), so the columns found count from the rectangle's left edge, as y
        // does from its top.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(rect.y() + y)) + rect.x();
        Span* row = spans.data() + std::size_t(y / ContentBoxes::CELL) * columns;
        // Per cell only the first and the last visible pixel of the line count.
        for (int column = 0; column < columns; ++column) {
            // The last column may be narrower: were CELL 32, a width of 70 would give 3 columns,
            // the last covering 64 to 69.
            const int begin = column * ContentBoxes::CELL, end = std::min(begin + ContentBoxes::CELL, rect.width());
            const auto visible = VisibleSpan::of(line, begin, end);
            if (!visible)
                continue;
            Span& cell = row[column];
            cell.left = std::min(cell.left, visible->first);
            cell.right = std::max(cell.right, visible->last);
            cell.top = std::min(cell.top, y);
            // Lines run downwards, so the latest visible one is the lowest.
            cell.bottom = y;
        }
    }
    // Clear cells keep a null QRect, which groupBounds takes as the sign to skip them.
    std::vector<QRect> cells(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans[i].right >= 0)
            cells[i] = QRect(QPoint(spans[i].left, spans[i].top), QPoint(spans[i].right, spans[i].bottom));
    return cells;
}

// The bounds of each group of touching cells (diagonals included).
std::vector<QRect> groupBounds(const std::vector<QRect>& cells, int columns, int rows)
{
    std::vector<QRect> groups;
    std::vector<bool> seen(cells.size(), false);
    std::vector<int> pending;
    for (int start = 0; start < int(cells.size()); ++start) {
        if (seen[start] || cells[start].isNull())
            continue;
        QRect bounds;
        // Marked when queued and not when taken out, so that no cell enters the list twice.
        seen[start] = true;
        pending.push_back(start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            bounds = bounds.isNull() ? cells[at] : bounds.united(cells[at]);
            // Cells are stored row by row: with 5 columns, index 7 is column 2 of row 1.
            const int cx = at % columns, cy = at / columns;
            // Clamped to the grid, so a cell at the right edge does not count the next row's first
            // cell as a neighbour.
            for (int ny = std::max(0, cy - 1); ny <= std::min(rows - 1, cy + 1); ++ny)
                for (int nx = std::max(0, cx - 1); nx <= std::min(columns - 1, cx + 1); ++nx) {
                    const int next = ny * columns + nx;
                    if (!seen[next] && !cells[next].isNull()) {
                        seen[next] = true;
                        pending.push_back(next);
                    }
                }
        }
        groups.push_back(bounds);
    }
    return groups;
}

// Joins overlapping boxes until none overlap: a pixel drawn twice would be
// blended twice.
void joinOverlapping(std::vector<QRect>& boxes)
{
    // Starts over after each join, because the grown box may now overlap one already passed. Every
    // join removes a box, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].intersects(boxes[j])) {
                    boxes[i] = boxes[i].united(boxes[j]);
                    boxes.erase(boxes.begin() + std::ptrdiff_t(j));
                    joined = true;
                    break;
                }
    }
}

} // namespace

std::vector<QRect> ContentBoxes::of(const QImage& image, const QRect& rect)
{
    const QRect whole(QPoint(), rect.size());
    if (rect.isEmpty())
        return {};
    const QImage::Format format = image.format();
    // Without alpha every pixel is visible, and the scan reads 32-bit pixels, so other formats are
    // not searched.
    if (!image.hasAlphaChannel()
        || (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return {whole};
    const int columns = (rect.width() + CELL - 1) / CELL, rows = (rect.height() + CELL - 1) / CELL;
    std::vector<QRect> boxes = groupBounds(cellBounds(image, rect, columns, rows), columns, rows);
    // The margin is cut off at the rectangle's edge, so a box never reaches into neighbouring
    // pixels of the image.
    for (QRect& box : boxes)
        box = box.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN).intersected(whole);
    // Needed even for separate groups: widened boxes can meet, and the bounds of a bent group can
    // enclose another.
    joinOverlapping(boxes);
    qint64 covered = 0;
    // The boxes are disjoint by now, so the plain sum counts no pixel twice. With nothing visible
    // it is 0 and the empty list is returned.
    for (const QRect& box : boxes)
        covered += qint64(box.width()) * box.height();
    if (covered > MOSTLY_FULL * double(whole.width()) * whole.height())
        return {whole};
    return boxes;
}
