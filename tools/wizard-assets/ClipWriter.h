#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// Encodes a transition clip with ffmpeg from frames drawn here, piped in as
// raw RGB: H.264 in MP4, one thread and bit-exact flags, so two runs give
// the same bytes.
namespace ClipWriter {
constexpr int FPS = 15;
constexpr int FRAMES = 18;
bool write(QColor color, QSize size, const QString& path, QString* error);
}
