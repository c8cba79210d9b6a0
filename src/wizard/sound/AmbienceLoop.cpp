/*
 * Plays one sound from the resources and moves its volume by timed fades. play() picks the sound
 * and its volume range and starts the channel silent; later changes go through fadeTo(), which
 * replaces the running fade and, after a stop, reports completion. dispose() drops the channel,
 * and without a channel fadeTo() does nothing.
 */
#include "wizard/sound/AmbienceLoop.h"

#include "platform/Event.h"
#include "platform/Tween.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardSettings.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/SoundChannel.h"

AmbienceLoop::AmbienceLoop() : _id(++s_counter) {}

AmbienceLoop::~AmbienceLoop()
{
    dispose();
}

void AmbienceLoop::play(int type, const StageInitDAO* stageInitDAO, const QString& filenamePrfx, bool loop)
{
    ResourceManager& resources = ResourceManager::getInstance();
    std::optional<SoundData> sound;
    switch (type) {
    case WIZARD_AMBIENCE:
        sound = resources.getAmbienceSound();
        _min = WizardSettings::WIZARD_AMBIENCE_VOL_MIN;
        _max = WizardSettings::WIZARD_AMBIENCE_VOL_MAX;
        break;
    case STAGE_VIEW_AMBIENCE:
        if (stageInitDAO)
            sound = resources.getStageViewAmbienceSound(*stageInitDAO);
        // Both ends are equal, so volToMin() and volToMax() lead to the same volume.
        _min = _max = WizardSettings::STAGE_AMBIENCE_VOL;
        break;
    case CUSTOM:
        sound = resources.getCustomSound(filenamePrfx);
        _min = WizardSettings::CUSTOM_SOUND_VOL_MIN;
        _max = WizardSettings::CUSTOM_SOUND_VOL_MAX;
        break;
    default:
        throw ApplicationError(QStringLiteral("unhandled type"));
    }
    if (!sound) {
        // No sound to play: treated like a missing channel.
        Debug::info(this, QStringLiteral("no sound for loop %1").arg(_id));
        dispose();
        return;
    }
    _volume = 0;
    _channel = std::make_unique<SoundChannel>(*sound, loop ? REPETITIONS : 1, 0.0);
    fadeTo(_max, false);
}

void AmbienceLoop::stop()
{
    if (_fade)
        _fade->kill();
    // With nothing to fade, COMPLETE is sent inside this call, so listeners must be added before
    // stop().
    if (_disposed || !_channel) {
        dispatchEvent(Event(COMPLETE));
        return;
    }
    fadeTo(0, true);
}

void AmbienceLoop::fadeTo(double target, bool thenComplete)
{
    if (_fade)
        _fade->kill();
    if (!_channel)
        return;
    // Starts from the volume reached so far, so a fade cut short goes on without a jump: from 0.4
    // to 0, t = 0.5 gives 0.2.
    const double from = _volume;
    _fade = Tween::progress(
        FADE_MS, [this, from, target](double t) { applyVolume(from + (target - from) * t); },
        {.onComplete = [this, thenComplete] {
             if (thenComplete)
                 dispatchEvent(Event(COMPLETE));
         }, .clock = &wizardClock()});
}

void AmbienceLoop::applyVolume(double volume)
{
    _volume = volume;
    if (_channel)
        _channel->setVolume(volume);
}

void AmbienceLoop::dispose()
{
    // The fade's callbacks capture this, so it must not outlive the loop.
    if (_fade)
        _fade->kill();
    _channel.reset();
    _disposed = true;
}
