#pragma once

#include <QByteArray>
#include <QSizeF>
#include <memory>
#include <optional>

class DelayedDispayObject;

// A brand vector picture (SVG) as the brand's table holds it: its bytes and
// the density scale. The document is read for its size when the first holder
// is made, not when the brand loads, and each holder decodes the bytes on its
// own, so a start reads only the pictures its first screen shows.
class VectorDrawable
{
public:
    VectorDrawable(QByteArray bytes, double scale);

    // A new holder whose box is the document's size times the scale (an
    // empty box for bytes that do not decode).
    std::unique_ptr<DelayedDispayObject> create() const;

private:
    QByteArray _bytes;
    double _scale;
    mutable std::optional<QSizeF> _size;
};
