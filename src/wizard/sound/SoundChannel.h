#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "wizard/resourceManager/AssetLoader.h"

#include <QObject>
#include <QPointer>
#include <memory>

class SoundEffect;

// One playing sound. It keeps time on the wizard's clock (the sound's
// length times its repetitions) and sends SOUND_COMPLETE at the end, both
// with a real audio output (the media module) and, where the system has no audio
// device, on the silent path that plays nothing but keeps the same times.
class SoundChannel : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString SOUND_COMPLETE = QStringLiteral("soundComplete");

    SoundChannel(const SoundData& sound, int repetitions, double volume);
    ~SoundChannel() override;

    static bool audioAvailable();

    void setVolume(double volume);
    double volume() const { return _volume; }
    void stop();
    bool isPlaying() const { return _playing; }
    // Hands a playing channel over to play on to its end by itself, timed on
    // the app's clock (the wizard's clock ends with the wizard), and let go
    // then; a channel that has ended goes at once.
    static void playOut(std::unique_ptr<SoundChannel> channel);
    // Channels handed over and still sounding.
    static int playingOut();
    bool isSilent() const { return !_effect; }

private:
    void finish();

    qint64 remainingMs() const;

    std::unique_ptr<SoundEffect> _effect;
    double _volume;
    qint64 _startedAt = 0, _durationMs = 0; // on the clock it started on
    bool _playing = true;
    // The wizard's clock ends with its scene, which a channel may outlive.
    QPointer<Clock> _clock;
    Clock::CallId _end = 0;
};
