/*
 * Creates streams and sound effects on QtMultimedia behind one exported entry function. A sound
 * effect needs an audio output at the moment of the call, while a stream is created either way.
 */
#include "modules/media/QtMediaModule.h"

#include "modules/media/QtMediaStream.h"
#include "modules/media/QtSoundEffect.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool QtMediaModule::audioAvailable() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<MediaStream> QtMediaModule::createStream(bool sound)
{
    return std::make_unique<QtMediaStream>(sound);
}

std::unique_ptr<SoundEffect> QtMediaModule::playSound(const QString& localFile, int repetitions, double volume)
{
    // Without an audio output the caller gets null.
    if (!audioAvailable())
        return nullptr;
    return std::make_unique<QtSoundEffect>(localFile, repetitions, volume);
}

extern "C" __attribute__((visibility("default"))) MediaModule& quorbMediaModule()
{
    static QtMediaModule module;
    return module;
}
