#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <memory>

// A clock of its own for one scene graph, driven by the app's one clock:
// while it runs, it advances by every step the app's clock takes; stopped,
// its tweens, delayed calls and frame listeners stand still. Emptying it
// drops them without touching the app's own tweens.
class SceneClock : public QObject
{
    Q_OBJECT

public:
    SceneClock();
    ~SceneClock() override;

    Clock& clock() { return *_clock; }
    void start();
    void stop();
    bool isRunning() const { return _running; }
    // Drops every tween, delayed call and frame listener of this clock.
    void purge() { _clock->reset(); }

private:
    void onAppFrame();

    std::unique_ptr<Clock> _clock;
    Clock::CallId _frameListener = 0;
    qint64 _lastAppTime = 0;
    bool _running = false;
};
