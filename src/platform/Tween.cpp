/*
 * Runs timed changes of object properties, or of a bare progress callback. A factory function
 * builds the tween, stores its values and hands ownership to the clock. The clock drives update(),
 * which waits out the delay, calls begin() once and feeds the eased progress to apply(). A tween
 * that ends, is killed or loses its target is marked dead, and later updates do nothing.
 */
#include "platform/Tween.h"

#include "platform/Clock.h"
#include "platform/Easing.h"

#include <QColor>

namespace {
QVariant interpolate(const QVariant& from, const QVariant& to, double t)
{
    if (to.metaType().id() == QMetaType::QColor) {
        // Without a valid start colour the target colour serves as the start, so the colour holds
        // still instead of fading in from black.
        const QColor a = from.value<QColor>().isValid() ? from.value<QColor>() : to.value<QColor>();
        const QColor b = to.value<QColor>();
        auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
        return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                                mix(a.alphaF(), b.alphaF()));
    }
    // A missing start value counts as 0. From 10 to 20 at 0.25 gives 12.5.
    const double a = from.toDouble();
    return a + (to.toDouble() - a) * t;
}
} // namespace

Tween::Tween(QObject* target, qint64 duration, Options options)
    : _target(target), _hasTarget(target != nullptr), _duration(std::max<qint64>(0, duration)),
      _options(std::move(options))
{
    _ease = Easing::byName(_options.ease);
    _start = clock().now() + std::max<qint64>(0, _options.delay);
}

Clock& Tween::clock() const
{
    return _options.clock ? *_options.clock : Clock::instance();
}

QPointer<Tween> Tween::start(std::unique_ptr<Tween> tween)
{
    // Taken before the move, which leaves the unique_ptr empty.
    QPointer<Tween> handle(tween.get());
    Clock& clock = tween->clock();
    clock.addTween(std::move(tween));
    return handle;
}

QPointer<Tween> Tween::to(QObject* target, qint64 duration, const QVariantMap& to, Options options)
{
    std::unique_ptr<Tween> tween(new Tween(target, duration, std::move(options)));
    tween->_to = to;
    return start(std::move(tween));
}

QPointer<Tween> Tween::from(QObject* target, qint64 duration, const QVariantMap& from, Options options)
{
    QVariantMap to;
    // The current values become the end values, and must be read before fromTo() applies the start
    // values. The target must not be null.
    for (auto it = from.begin(); it != from.end(); ++it)
        to.insert(it.key(), target->property(it.key().toUtf8().constData()));
    return fromTo(target, duration, from, to, std::move(options));
}

QPointer<Tween> Tween::fromTo(QObject* target, qint64 duration, const QVariantMap& from, const QVariantMap& to,
                              Options options)
{
    std::unique_ptr<Tween> tween(new Tween(target, duration, std::move(options)));
    tween->_from = from;
    tween->_to = to;
    tween->_explicitFrom = true;
    tween->apply(0); // a from-tween shows its start values at once
    return start(std::move(tween));
}

QPointer<Tween> Tween::progress(qint64 duration, std::function<void(double)> onProgress, Options options)
{
    std::unique_ptr<Tween> tween(new Tween(nullptr, duration, std::move(options)));
    tween->_onProgress = std::move(onProgress);
    return start(std::move(tween));
}

void Tween::killTweensOf(const QObject* target, bool complete)
{
    killTweensOf(Clock::instance(), target, complete);
}

void Tween::killTweensOf(Clock& clock, const QObject* target, bool complete)
{
    for (Tween* t : clock.tweensOf(target))
        t->kill(complete);
}

bool Tween::isTweening(const QObject* target)
{
    return isTweening(Clock::instance(), target);
}

bool Tween::isTweening(Clock& clock, const QObject* target)
{
    return !clock.tweensOf(target).empty();
}

void Tween::kill(bool complete)
{
    if (_dead)
        return;
    if (complete) {
        // A tween still waiting is begun first, which reads its start values and calls onStart.
        // onComplete is not called on a kill.
        if (!_started)
            begin();
        apply(1);
    }
    _dead = true;
}

void Tween::begin()
{
    _started = true;
    // Start values are read only now, so changes to the target during the delay count.
    if (!_explicitFrom && _target)
        for (auto it = _to.begin(); it != _to.end(); ++it)
            _from.insert(it.key(), _target->property(it.key().toUtf8().constData()));
    if (_options.onStart)
        _options.onStart();
}

void Tween::update(qint64 now)
{
    if (_dead)
        return;
    // _target turns null when the object is destroyed; _hasTarget tells that case from a progress
    // tween, which has no target and must go on.
    if (_hasTarget && !_target) {
        _dead = true;
        return;
    }
    if (now < _start)
        return;
    if (!_started)
        begin();
    // Started at 1000 with a duration of 400, the time 1100 gives 0.25. A duration of 0 skips the
    // division and ends on the first update after the delay.
    const double p = _duration == 0 ? 1.0 : std::min(1.0, double(now - _start) / double(_duration));
    // The end passes exactly 1, so the target values are reached whatever the curve returns there.
    apply(p >= 1.0 ? 1.0 : _ease(p));
    if (_options.onUpdate)
        _options.onUpdate();
    if (p >= 1.0) {
        // Set before the callback, so a kill() from within it returns at once.
        _dead = true;
        if (_options.onComplete)
            _options.onComplete();
    }
}

void Tween::apply(double eased)
{
    if (_onProgress)
        _onProgress(eased);
    if (!_target)
        return;
    // The keys of _to decide: one found only in _from is not applied.
    for (auto it = _to.begin(); it != _to.end(); ++it)
        _target->setProperty(it.key().toUtf8().constData(), interpolate(_from.value(it.key()), it.value(), eased));
}
