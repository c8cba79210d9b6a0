#pragma once

#include "platform/MediaModule.h"

#include <memory>

class QSoundEffect;

// A sound effect on QSoundEffect, playing from its creation.
class QtSoundEffect : public SoundEffect
{
public:
    QtSoundEffect(const QString& localFile, int repetitions, double volume);
    ~QtSoundEffect() override;

    void setVolume(double volume) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> _effect;
};
