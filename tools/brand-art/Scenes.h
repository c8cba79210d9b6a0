#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

// The brand's larger pictures: logos, dashboard tiles, stage backgrounds,
// mockups and templates, each drawn at its stored pixel size.
struct Scene
{
    QString file; // with extension: ".png" keeps transparency, ".jpg" is opaque
    QSize size;
    std::function<void(QPainter&, const QSize&)> draw;
};

namespace Scenes {
// Pictures of the main set ("res/drawable").
std::vector<Scene> mainPictures();
// The six stage pictures of the portrait set ("res-port/drawable").
std::vector<Scene> portraitPictures();
} // namespace Scenes
