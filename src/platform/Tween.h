#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

// Moves properties of a QObject (numbers or colours) from their current
// values to targets over a time, along a named easing curve (see Easing), on
// the one Clock. Display objects offer x, y, alpha, autoAlpha, scaleX,
// scaleY, uniformScale, rotation, width, height, tint and tintAmount.
// A tween of a destroyed target ends silently.
class Clock;

struct TweenOptions
{
    qint64 delay = 0;
    QString ease = QStringLiteral("linear");
    std::function<void()> onStart = {};
    std::function<void()> onUpdate = {};
    std::function<void()> onComplete = {};
    // The clock the tween runs on; the app's one clock when not given.
    Clock* clock = nullptr;

    // A curve and an end call, the rest as above.
    static TweenOptions eased(QString curve, std::function<void()> complete = {})
    {
        TweenOptions options;
        options.ease = std::move(curve);
        options.onComplete = std::move(complete);
        return options;
    }
};

class Tween : public QObject
{
    Q_OBJECT

public:
    using Options = TweenOptions;

    // The handles become null once the tween has ended or was killed.
    static QPointer<Tween> to(QObject* target, qint64 duration, const QVariantMap& to, Options options = {});
    static QPointer<Tween> from(QObject* target, qint64 duration, const QVariantMap& from, Options options = {});
    static QPointer<Tween> fromTo(QObject* target, qint64 duration, const QVariantMap& from, const QVariantMap& to,
                                  Options options = {});
    // A tween without target: calls onUpdate with the eased progress.
    static QPointer<Tween> progress(qint64 duration, std::function<void(double eased)> onProgress,
                                    Options options = {});

    // Ends every tween of the target where it stands (optionally jumping to the end first).
    static void killTweensOf(const QObject* target, bool complete = false);
    static void killTweensOf(Clock& clock, const QObject* target, bool complete = false);
    static bool isTweening(const QObject* target);
    static bool isTweening(Clock& clock, const QObject* target);

    void kill(bool complete = false);
    bool isDead() const { return _dead; }
    const QObject* target() const { return _target.data(); }
    qint64 startTime() const { return _start; }
    qint64 endTime() const { return _start + _duration; }

    // Driven by the clock.
    void update(qint64 now);

private:
    Tween(QObject* target, qint64 duration, Options options);
    static QPointer<Tween> start(std::unique_ptr<Tween> tween);
    void begin();
    void apply(double eased);

    Clock& clock() const;

    QPointer<QObject> _target;
    bool _hasTarget = true;
    qint64 _start = 0;
    qint64 _duration = 0;
    Options _options;
    double (*_ease)(double) = nullptr;
    QVariantMap _from;
    QVariantMap _to;
    bool _explicitFrom = false;
    bool _started = false;
    bool _dead = false;
    std::function<void(double)> _onProgress;
};
