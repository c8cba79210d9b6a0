#include "wizard/sound/SoundChannel.h"

#include "platform/Event.h"
#include "platform/MediaModule.h"
#include "wizard/WizardClock.h"

bool SoundChannel::audioAvailable()
{
    return MediaModule::instance().audioAvailable();
}

SoundChannel::SoundChannel(const SoundData& sound, int repetitions, double volume)
    : _volume(volume), _clock(&wizardClock())
{
    _effect = MediaModule::instance().playSound(sound.path, repetitions, volume);
    // The end comes from the clock on both paths, so it also arrives while
    // no device plays and stops with the wizard's clock.
    _end = _clock->delayedCall(sound.durationMs * std::max(1, repetitions), [this] { finish(); }, this);
}

SoundChannel::~SoundChannel()
{
    if (_clock)
        _clock->cancel(_end);
    if (_effect)
        _effect->stop();
}

void SoundChannel::setVolume(double volume)
{
    _volume = volume;
    if (_effect)
        _effect->setVolume(volume);
}

void SoundChannel::stop()
{
    if (_clock)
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
