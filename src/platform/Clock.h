#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class Tween;

// The one clock of everything that moves: delayed calls, frame ticks and
// tweens. Time only passes through advance(): the app drives it from a 60 Hz
// timer (startRealTime), tests step it by hand, so behaviour over time is
// deterministic. Within one advance, delayed calls and tween completions run
// in time order, each at its own due time.
//
// In real time the timer sleeps while nothing waits (no delayed call, frame
// listener or running tween), so an idle app costs no CPU; meanwhile now()
// follows the wall clock, and the next call, listener or tween wakes it.
//
// Callbacks may be tied to a context object: when it is destroyed, its
// pending calls and frame listeners are dropped.
class Clock : public QObject
{
    Q_OBJECT

public:
    using CallId = quint64;

    static Clock& instance();
    // A clock of its own for a part of the app that stops and empties its
    // animations apart from the rest (see SceneClock); the app's clock stays
    // the one that real time drives.
    static std::unique_ptr<Clock> createIndependent();
    ~Clock() override;

    qint64 now() const;
    void advance(qint64 milliseconds);
    void advanceFrames(int frames, qint64 frameMilliseconds = 16);

    CallId delayedCall(qint64 delayMilliseconds, std::function<void()> callback, QObject* context = nullptr);
    void cancel(CallId id);
    bool isPending(CallId id) const;

    CallId addFrameListener(std::function<void()> listener, QObject* context = nullptr);
    void removeFrameListener(CallId id);

    void startRealTime(int framesPerSecond = 60);
    void stopRealTime();
    bool isRealTime() const { return _realTime; }
    // Whether the real-time timer is running (false while it sleeps).
    bool isTicking() const { return _timer.isActive(); }

    // Drops every pending call, frame listener and tween (tests start clean).
    void reset();

    // For Tween: the clock owns every running tween.
    void addTween(std::unique_ptr<Tween> tween);
    std::vector<Tween*> tweensOf(const QObject* target) const;

private:
    Clock();
    struct Call
    {
        CallId id;
        qint64 due;
        std::function<void()> callback;
        QPointer<QObject> context;
        bool hasContext;
    };
    struct FrameListener
    {
        CallId id;
        std::function<void()> listener;
        QPointer<QObject> context;
        bool hasContext;
        bool removed = false;
    };

    qint64 nextEventTime() const;
    void runDueCalls();
    void updateTweens();
    void notifyFrame();
    void onTimer();
    bool hasWork() const;
    // Starts the sleeping timer, with the clock set to the wall time first.
    void wake();
    void sleepIfIdle();

    qint64 _now = 0;
    CallId _nextId = 1;
    std::vector<Call> _calls;
    std::vector<std::shared_ptr<FrameListener>> _frameListeners;
    std::vector<std::unique_ptr<Tween>> _tweens;
    QTimer _timer;
    QElapsedTimer _elapsed;
    qint64 _lastRealTime = 0;
    bool _realTime = false;
    bool _sleeping = false;
};
