/*
 * Keeps a time in milliseconds and runs delayed calls, tweens and frame listeners as it moves.
 * advance() steps from one due time to the next, then notifies the frame listeners once at the
 * target time. In real time the timer feeds it the elapsed time; while the timer sleeps, now()
 * adds the time since _lastRealTime to _now. Callbacks run under ErrorReporter::guard and may add
 * or remove entries, so the loops that call them use copies, indexes or fresh searches.
 */
#include "platform/Clock.h"

#include "platform/ErrorReporter.h"
#include "platform/Tween.h"

#include <algorithm>
#include <limits>

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

std::unique_ptr<Clock> Clock::createIndependent()
{
    return std::unique_ptr<Clock>(new Clock());
}

Clock::~Clock() = default;

Clock::Clock()
{
    connect(&_timer, &QTimer::timeout, this, &Clock::onTimer);
    _timer.setTimerType(Qt::PreciseTimer);
}

qint64 Clock::now() const
{
    return _sleeping ? _now + (_elapsed.elapsed() - _lastRealTime) : _now;
}

// With calls due at 30 and 70, advance(100) from 0 runs them with _now at 30 and 70 and ends at
// 100. A call added at 30 with a delay of 20 still runs in this advance, at 50, since the next
// time is looked up after each step.
void Clock::advance(qint64 milliseconds)
{
    const qint64 target = _now + std::max<qint64>(0, milliseconds);
    for (qint64 next = nextEventTime(); next <= target; next = nextEventTime()) {
        _now = std::max(_now, next);
        updateTweens();
        runDueCalls();
    }
    _now = target;
    updateTweens();
    notifyFrame();
}

void Clock::advanceFrames(int frames, qint64 frameMilliseconds)
{
    for (int i = 0; i < frames; ++i)
        advance(frameMilliseconds);
}

qint64 Clock::nextEventTime() const
{
    qint64 next = std::numeric_limits<qint64>::max();
    for (const Call& c : _calls)
        next = std::min(next, c.due);
    for (const auto& t : _tweens)
        if (!t->isDead())
            next = std::min(next, std::max(_now, t->endTime()));
    return next;
}

void Clock::runDueCalls()
{
    while (true) {
        auto due = std::min_element(_calls.begin(), _calls.end(), [](const Call& a, const Call& b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (due == _calls.end() || due->due > _now)
            return;
        // Taken out before it runs, because the callback may add or cancel calls and so invalidate
        // the iterator.
        Call call = std::move(*due);
        _calls.erase(due);
        if (call.hasContext && !call.context)
            continue;
        ErrorReporter::guard(call.callback);
    }
}

void Clock::updateTweens()
{
    // Tweens started from a callback join at the next update.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count && i < _tweens.size(); ++i) {
        Tween* tween = _tweens[i].get();
        if (!tween->isDead())
            ErrorReporter::guard([tween, this] { tween->update(_now); });
    }
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return t->isDead(); });
}

void Clock::notifyFrame()
{
    const auto listeners = _frameListeners;
    for (const auto& l : listeners) {
        if (l->removed || (l->hasContext && !l->context))
            continue;
        ErrorReporter::guard(l->listener);
    }
    std::erase_if(_frameListeners, [](const auto& l) { return l->removed || (l->hasContext && !l->context); });
}

Clock::CallId Clock::delayedCall(qint64 delayMilliseconds, std::function<void()> callback, QObject* context)
{
    // Waking first brings _now up to the wall time; otherwise the delay would count from the
    // moment the clock fell asleep.
    wake();
    const CallId id = _nextId++;
    _calls.push_back({id, _now + std::max<qint64>(0, delayMilliseconds), std::move(callback), context,
                      context != nullptr});
    return id;
}

void Clock::cancel(CallId id)
{
    std::erase_if(_calls, [id](const Call& c) { return c.id == id; });
}

bool Clock::isPending(CallId id) const
{
    return std::any_of(_calls.begin(), _calls.end(), [id](const Call& c) { return c.id == id; });
}

Clock::CallId Clock::addFrameListener(std::function<void()> listener, QObject* context)
{
    wake();
    const CallId id = _nextId++;
    _frameListeners.push_back(
        std::make_shared<FrameListener>(FrameListener{id, std::move(listener), context, context != nullptr}));
    return id;
}

// Only marks the entry: a frame in progress iterates a copy of the list that shares it, and so
// skips it from then on. notifyFrame() erases it at its end.
void Clock::removeFrameListener(CallId id)
{
    for (auto& l : _frameListeners)
        if (l->id == id)
            l->removed = true;
}

void Clock::startRealTime(int framesPerSecond)
{
    // now() reads _elapsed while the clock sleeps, so it has to come before the restart.
    _now = now();
    _sleeping = false;
    _realTime = true;
    _elapsed.start();
    _lastRealTime = 0;
    _timer.setInterval(std::max(1, 1000 / std::max(1, framesPerSecond)));
    _timer.start();
    sleepIfIdle();
}

void Clock::stopRealTime()
{
    _now = now();
    _sleeping = false;
    _realTime = false;
    _timer.stop();
}

void Clock::onTimer()
{
    const qint64 elapsed = _elapsed.elapsed();
    advance(elapsed - _lastRealTime);
    _lastRealTime = elapsed;
    sleepIfIdle();
}

bool Clock::hasWork() const
{
    return !_calls.empty()
        || std::any_of(_frameListeners.begin(), _frameListeners.end(),
                       [](const auto& l) { return !l->removed && (!l->hasContext || l->context); })
        || std::any_of(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->isDead(); });
}

void Clock::wake()
{
    if (!_sleeping)
        return;
    // Nothing waited while asleep, so catching up with the wall time runs nothing.
    _now = now();
    _lastRealTime = _elapsed.elapsed();
    _sleeping = false;
    _timer.start();
}

void Clock::sleepIfIdle()
{
    if (!_realTime || hasWork())
        return;
    _timer.stop();
    _sleeping = true;
}

// _nextId goes on counting, so an id from before the reset cannot match a later call.
void Clock::reset()
{
    _calls.clear();
    _frameListeners.clear();
    _tweens.clear();
    _now = 0;
    if (_realTime) {
        _lastRealTime = _elapsed.elapsed();
        sleepIfIdle();
    }
}

void Clock::addTween(std::unique_ptr<Tween> tween)
{
    // The unique_ptr owns the tween, so no QObject parent may delete it as well.
    tween->setParent(nullptr);
    wake();
    _tweens.push_back(std::move(tween));
}

std::vector<Tween*> Clock::tweensOf(const QObject* target) const
{
    std::vector<Tween*> result;
    for (const auto& t : _tweens)
        if (!t->isDead() && t->target() == target)
            result.push_back(t.get());
    return result;
}
