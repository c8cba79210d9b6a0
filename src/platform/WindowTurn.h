#pragma once

#include <optional>

class QWidget;

// A desktop window standing for a device held in the hand. When what is
// shown asks the holder to turn the device (portrait to landscape or back),
// a window that stood as the device did turns with it, trading its width
// and height, and turns back on the return. A window the user shaped
// otherwise, or one the window manager holds maximized or full-screen,
// keeps its shape: the turned content is fitted into it.
class WindowTurn
{
public:
    // `landscape`: whether what is shown now stands landscape. The first
    // call only notes how the device is held.
    void follow(QWidget& window, bool landscape);

private:
    static bool standsAs(const QWidget& window, bool landscape);
    static void trade(QWidget& window);

    std::optional<bool> _held;
    // Since the device was last turned away from its first hold: whether
    // that turn traded the window's sides (to be traded back on the return).
    std::optional<bool> _away;
};
