/*
 * Trims the clear ends off a stretch of pixels; the backward scan needs no bound, since the pixel
 * at `first` stops it.
 */
#include "wizard/resourceManager/VisibleSpan.h"

std::optional<VisibleSpan> VisibleSpan::of(const QRgb* line, int begin, int end)
{
    int first = begin;
    while (first < end && qAlpha(line[first]) == 0)
        ++first;
    if (first == end)
        return std::nullopt;
    int last = end - 1;
    while (qAlpha(line[last]) == 0)
        --last;
    return VisibleSpan{first, last};
}
