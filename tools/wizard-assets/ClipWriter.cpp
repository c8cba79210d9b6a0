/*
 * Runs one ffmpeg process per clip, feeds it FRAMES pictures through standard input and turns a
 * failed start or a bad exit into a message and false.
 */
#include "ClipWriter.h"

#include "PictureArt.h"

#include <QProcess>

namespace ClipWriter {

bool write(QColor color, QSize size, const QString& path, QString* error)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                  QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-r", QString::number(FPS), "-i", "-",
                  "-c:v", "libx264", "-preset", "veryfast", "-threads", "1", "-pix_fmt", "yuv420p", "-g",
                  QString::number(FRAMES), "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1",
                  "-movflags", "+faststart", path});
    if (!ffmpeg.waitForStarted()) {
        *error = QStringLiteral("ffmpeg did not start");
        return false;
    }
    for (int f = 0; f < FRAMES; ++f) {
        const QImage frame = PictureArt::clipFrame(color, size, f, FRAMES);
        // Goes row by row because QImage pads scan lines to four bytes: 10 pixels are 30 bytes in
        // a 32 byte line, and sending the padding would shift all that follows.
        for (int y = 0; y < frame.height(); ++y)
            ffmpeg.write(reinterpret_cast<const char*>(frame.constScanLine(y)), frame.width() * 3);
    }
    // Closing the channel tells ffmpeg that the last frame has come; otherwise it would wait for
    // more.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(60000);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        *error = path + ": " + QString::fromLocal8Bit(ffmpeg.readAll());
        return false;
    }
    return true;
}

} // namespace ClipWriter
