#include "wizard/sound/SoundChannel.h"

#include "platform/Event.h"
#include "wizard/WizardClock.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

bool SoundChannel::audioAvailable()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

SoundChannel::SoundChannel(const SoundData& sound, int repetitions, double volume)
    : _volume(volume), _clock(&wizardClock())
{
    if (audioAvailable()) {
        _effect = std::make_unique<QSoundEffect>();
        _effect->setSource(QUrl::fromLocalFile(sound.path));
        _effect->setLoopCount(repetitions);
        _effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
        _effect->play();
    }
    // The end comes from the clock on both paths, so it also arrives while
    // no device plays and stops with the wizard's clock.
    _end = _clock->delayedCall(sound.durationMs * std::max(1, repetitions), [this] { finish(); }, this);
}

SoundChannel::~SoundChannel()
{
    _clock->cancel(_end);
    if (_effect)
        _effect->stop();
}

void SoundChannel::setVolume(double volume)
{
    _volume = volume;
    if (_effect)
        _effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

void SoundChannel::stop()
{
    _clock->cancel(_end);
    if (_effect)
        _effect->stop();
    _playing = false;
}

void SoundChannel::finish()
{
    _playing = false;
    dispatchEvent(Event(SOUND_COMPLETE));
}
