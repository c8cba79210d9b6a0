/*
 * Synthesises a faded tone in memory, then writes the WAV header and the samples in one pass,
 * because the header needs the data length first.
 */
#include "SoundWriter.h"

#include <QDataStream>
#include <QFile>
#include <cmath>

namespace SoundWriter {

bool write(const PackageLayout::Sound& sound, const QString& path, QString* error)
{
    constexpr int RATE = 22050;
    const int samples = int(sound.seconds * RATE);
    const int fade = RATE / 50;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // Rises from 0 over 441 samples (20 ms) and falls to 0 at the last one.
        const double envelope = std::min({1.0, double(i) / fade, double(samples - 1 - i) / fade});
        // A second, softer partial keeps the tones apart by ear.
        const double t = double(i) / RATE;
        const double value = 0.35 * envelope * (std::sin(2 * M_PI * sound.pitch * t) + 0.3 * std::sin(4 * M_PI * sound.pitch * t));
        const qint16 s = qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
        pcm.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = path + ": " + file.errorString();
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 36 header bytes plus the samples.
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    // Chunk length, PCM, one channel, sample rate, bytes per second, bytes per sample, bits per
    // sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(RATE) << quint32(RATE * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return out.status() == QDataStream::Ok;
}

} // namespace SoundWriter
