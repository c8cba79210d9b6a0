#pragma once

#include "PackageLayout.h"

// Writes a sound as a 16-bit mono PCM WAV file at 22050 Hz: a tone with a
// short fade at both ends (loops join without a click).
namespace SoundWriter {
bool write(const PackageLayout::Sound& sound, const QString& path, QString* error);
}
