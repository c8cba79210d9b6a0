#pragma once

#include <functional>

// A panel that slides in over the current screen. The callback, when given,
// runs once the slide has ended.
class IOverlay
{
public:
    using Callback = std::function<void()>;

    virtual ~IOverlay() = default;
    virtual void show(Callback onComplete) = 0;
    virtual void hide(Callback onComplete) = 0;
};
