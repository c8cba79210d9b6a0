/*
 * Swaps a window's width and height when the shown orientation flips, and swaps them back on the
 * next flip if the first one did.
 */
#include "platform/WindowTurn.h"

#include <QWidget>

void WindowTurn::follow(QWidget& window, bool landscape)
{
    if (!_held) {
        _held = landscape;
        return;
    }
    if (*_held == landscape)
        return;
    if (_away) {
        // The return goes by the stored answer, not by the window's present shape.
        if (*_away)
            trade(window);
        _away.reset();
    } else {
        _away = standsAs(window, *_held);
        if (*_away)
            trade(window);
    }
    _held = landscape;
}

bool WindowTurn::standsAs(const QWidget& window, bool landscape)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QSize size = window.size();
    // A square window matches neither hold.
    return landscape ? size.width() > size.height() : size.height() > size.width();
}

void WindowTurn::trade(QWidget& window)
{
    window.resize(window.size().transposed());
}
