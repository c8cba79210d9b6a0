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
    _startedAt = _clock->now();
    _durationMs = sound.durationMs * std::max(1, repetitions);
    _end = _clock->delayedCall(_durationMs, [this] { finish(); }, this);
}

namespace {
int g_playingOut = 0;

// A channel playing out: counted while it is held.
struct PlayingOut
{
    explicit PlayingOut(std::unique_ptr<SoundChannel> c) : channel(std::move(c)) { ++g_playingOut; }
    ~PlayingOut() { --g_playingOut; }
    PlayingOut(const PlayingOut&) = delete;
    PlayingOut& operator=(const PlayingOut&) = delete;
    std::unique_ptr<SoundChannel> channel;
};
} // namespace

qint64 SoundChannel::remainingMs() const
{
    return _clock ? std::max<qint64>(0, _durationMs - (_clock->now() - _startedAt)) : 0;
}

void SoundChannel::playOut(std::unique_ptr<SoundChannel> channel)
{
    if (!channel || !channel->isPlaying())
        return;
    const qint64 remaining = channel->remainingMs();
    if (channel->_clock)
        channel->_clock->cancel(channel->_end);
    channel->_clock = &Clock::instance();
    channel->_end = 0;
    // Let go, and so stopped, when the sound has ended.
    Clock::instance().delayedCall(remaining, [held = std::make_shared<PlayingOut>(std::move(channel))] {});
}

int SoundChannel::playingOut()
{
    return g_playingOut;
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
