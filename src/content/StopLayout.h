#pragma once

#include <QSizeF>

class DisplayObject;

// The common fit of the two stop views: their content, designed 1095 units
// wide, is scaled to the stage width less a border on each side and centred
// on the stage.
namespace StopLayout {

constexpr double DESIGN_WIDTH = 1095;
constexpr double BORDER_RATIO = 0.1826171875;
constexpr double BORDER_LIMIT = 374;
constexpr double BACKGROUND_ALPHA = 0.7;

// The border follows the device's main screen, not the window: a window
// smaller than the screen keeps the screen's border (at most 374 dp).
double border();
void fit(DisplayObject& container, QSizeF stage);
// The translucent veil over the whole stage.
void drawVeil(DisplayObject& veil, QSizeF stage, quint32 color);

} // namespace StopLayout
