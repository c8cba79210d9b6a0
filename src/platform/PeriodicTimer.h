#pragma once

#include <QObject>
#include <functional>

// A repeating timer on the one Clock: calls the tick function every period
// while running and counts the ticks of the current run (reset() starts the
// count again). Stops with its owner.
class PeriodicTimer : public QObject
{
    Q_OBJECT

public:
    explicit PeriodicTimer(qint64 periodMs, std::function<void()> onTick = {});
    ~PeriodicTimer() override;

    void setOnTick(std::function<void()> onTick) { _onTick = std::move(onTick); }
    qint64 period() const { return _period; }
    void setPeriod(qint64 periodMs) { _period = periodMs; }
    int currentCount() const { return _count; }
    bool running() const { return _running; }

    void start();
    void stop();
    // Stops and sets the tick count back to 0.
    void reset();

private:
    void schedule();

    qint64 _period;
    std::function<void()> _onTick;
    int _count = 0;
    bool _running = false;
    quint64 _call = 0;
};
