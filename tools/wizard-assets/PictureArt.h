#pragma once

#include "PackageLayout.h"

#include <QImage>

// Draws one frame of a package picture: an illustration by its painter, or
// one of the controls' own looks. Only QPainter and fixed inputs: the same
// bytes on every run.
namespace PictureArt {
QImage draw(const PackageLayout::Picture& picture, int frame, double scale);
// A transition clip frame: clouds drifting over the stage's colour.
QImage clipFrame(QColor color, QSize size, int frame, int frames);
}
