#pragma once

#include "platform/MediaModule.h"

// The media module on QtMultimedia; its one instance is the module's entry.
class QtMediaModule : public MediaModule
{
public:
    bool audioAvailable() const override;
    std::unique_ptr<MediaStream> createStream(bool sound) override;
    std::unique_ptr<SoundEffect> playSound(const QString& localFile, int repetitions, double volume) override;
};
