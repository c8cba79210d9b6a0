#pragma once

#include <QByteArray>

// Brand vector pictures are data only. This admits an SVG document only when
// nothing in it could run or reach outside the file: no document type
// declaration (entities), no script, no embedded foreign content, no event
// handler attributes, and no link other than to a fragment of the document
// itself or to an embedded PNG or JPEG picture.
class SvgSafety
{
public:
    static bool isDataOnly(const QByteArray& svg);
};
