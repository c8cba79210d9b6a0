#pragma once

#include <QRgb>
#include <optional>

// The first and the last pixel of a stretch of a premultiplied line that is
// not clear; none for a clear stretch. The pixels between are passed over in
// two steps, inward from each end, not pixel by pixel.
struct VisibleSpan
{
    int first = 0;
    int last = 0;

    // Of line[begin, end).
    static std::optional<VisibleSpan> of(const QRgb* line, int begin, int end);
};
