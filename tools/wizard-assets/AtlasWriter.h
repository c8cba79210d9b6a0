#pragma once

#include "PackageLayout.h"

#include <QImage>
#include <QList>
#include <QString>

// Packs the frames of one atlas into sheets of at most MAX_SIDE pixels a
// side and writes each sheet as "<name>.png" with its rectangles in
// "<name>.json" ({"image", "width", "height", "textures": [{"name", "x",
// "y", "w", "h"}]}). Pictures that overflow a sheet go to "<name>_1", ...
// A sequence's frame the same as the one before it shares that rectangle.
// Each frame has its edge pixels repeated once around it.
class AtlasWriter
{
public:
    static constexpr int MAX_SIDE = 2048;

    struct Sheet
    {
        QString name;
        QImage image;
    };

    // Writes the atlas into `folder` at `scale`; returns the sheets written.
    static QList<Sheet> write(const PackageLayout::Atlas& atlas, const QString& folder, double scale, QString* error);
};
