#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

// The brand's icons, each drawn into a 48 x 48 unit box with round line caps
// and one line weight, so that they look alike at every size.
struct Glyph
{
    QString file;     // file name without extension
    double dp;        // displayed size in dp (pixels at 160 dpi)
    std::function<void(QPainter&)> draw;
};

namespace Glyphs {
// Pictures stored as PNG in every density folder.
std::vector<Glyph> bitmapIcons();
// Pictures stored once as SVG.
std::vector<Glyph> vectorIcons();
// Pen and brush helpers in the glyph's 48-unit box.
void strokeIn(QPainter& p, const QColor& color, double width = 3.5);
void fillIn(QPainter& p, const QColor& color);
} // namespace Glyphs
