#pragma once

#include <QRect>

// The measures of the controls in pixels of the GUI package in use, from
// the stage height: the controls' scale s (1 up to 768 pixels, else 2), the
// 9-slice grid of the skins (borders 20s, centre 2s by 2s), the icon cell,
// the age picker's number cell and the depths of the skins' raised edges.
struct GuiMetrics
{
    double s = 1;
    QRect skinGrid;
    int iconCell = 0;        // C: 96 x the package's graphics scale
    int numberCell = 0;      // A: 48 x the package's graphics scale
    int bottomLine = 0;      // L: int(6s)
    int purpleBottomLine = 0; // P: int(14s)

    static GuiMetrics current();
};
