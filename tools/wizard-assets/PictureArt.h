#pragma once

#include "PackageLayout.h"

#include <QImage>

// Draws one frame of a package picture: plain shapes in the picture's colour
// with its label written on it, and a marker that moves with the frame so a
// sequence visibly plays. Only QPainter and fixed inputs: the same bytes on
// every run.
namespace PictureArt {
QImage draw(const PackageLayout::Picture& picture, int frame, double scale);
// A transition clip frame: the stage's colour with its id and a sweep.
QImage clipFrame(const QString& id, QColor color, QSize size, int frame, int frames);
}
