#pragma once

#include <QImage>

// The dimmed, blurred still of a screen that lies under the main menu and
// the panels: red, green and blue multiplied, then one pass of a box blur.
class SnapshotFilter
{
public:
    static constexpr double COLOR_MULTIPLIER = 0.6;
    static constexpr int BLUR_X = 10;
    static constexpr int BLUR_Y = 10;

    static QImage apply(const QImage& picture);

private:
    static void blurRows(QImage& image, int size);
};
