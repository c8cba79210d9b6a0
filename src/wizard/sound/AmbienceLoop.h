#pragma once

#include "platform/EventDispatcher.h"

#include <QObject>
#include <QPointer>
#include <memory>

class SoundChannel;
class StageInitDAO;
class Tween;

// One looping sound whose volume fades (2 s for every change). stop() fades
// to silence and then sends "complete"; a loop without a sound stays silent,
// disposes itself and completes at once when told to stop.
class AmbienceLoop : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static constexpr int WIZARD_AMBIENCE = 0;
    static constexpr int STAGE_VIEW_AMBIENCE = 1;
    static constexpr int CUSTOM = 3;
    static constexpr int REPETITIONS = 16384;
    static constexpr qint64 FADE_MS = 2000;
    static inline const QString COMPLETE = QStringLiteral("complete");

    AmbienceLoop();
    ~AmbienceLoop() override;

    static void init() { s_counter = 0; }
    int id() const { return _id; }

    void play(int type, const StageInitDAO* stageInitDAO = nullptr, const QString& filenamePrfx = {}, bool loop = true);
    void volToMax() { fadeTo(_max, false); }
    void volToMin() { fadeTo(_min, false); }
    void stop();
    void dispose();

    double volume() const { return _volume; }
    bool isDisposed() const { return _disposed; }
    const SoundChannel* channel() const { return _channel.get(); }

private:
    void fadeTo(double target, bool thenComplete);
    void applyVolume(double volume);

    static inline int s_counter = 0;
    int _id;
    std::unique_ptr<SoundChannel> _channel;
    double _volume = 0;
    double _min = 0, _max = 0;
    bool _disposed = false;
    QPointer<Tween> _fade;
};
