#pragma once

#include <QString>

// The main menu's slide, which the web views follow while the menu opens and
// closes: its duration and its easing curve. The one place that reads them
// from the menu.
class MenuSlide
{
public:
    static qint64 durationMs();
    static QString ease();
};
