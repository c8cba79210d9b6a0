#pragma once

#include <QByteArray>
#include <QSizeF>

// What the PDF writer cannot set, added as an incremental update appended to
// its document (the original bytes stay as they are): the page's media box in
// fractional points, so the page is exactly the picture's pixels at its
// resolution, and the viewer preferences "whole page, one page at a time".
// Works on the writer's own one-page output; throws when that is not found.
class PDFIncrementalUpdate
{
public:
    PDFIncrementalUpdate() = delete;

    static QByteArray apply(const QByteArray& pdf, const QSizeF& mediaBoxPoints);
};
