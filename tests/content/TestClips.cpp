/*
 * Generates clips with ffmpeg in the app's video folder and fills a model with plain records. The
 * folder's path depends on the application name, so an OwnStorage has to exist before a clip is
 * made.
 */
#include "content/TestClips.h"

#include "content/ResourcesDataModel.h"
#include "content/VideoModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace TestClips {

QString videoFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(ResourcesDataModel::VIDEO_FILE_DIRECTORY);
}

bool makeClip(const QString& fileName, int seconds)
{
    const QString folder = videoFolder();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    QProcess ffmpeg;
    // At 4 frames a second, "-g 4" puts key frames at most one second apart.
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("testsrc=size=96x54:rate=4:duration=%1").arg(seconds), "-c:v", "libx264",
                            "-preset", "ultrafast", "-g", "4", "-pix_fmt", "yuv420p", path});
    // Also false when ffmpeg cannot be started or takes longer than two minutes.
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0;
}

void addPlainRecords(VideoModel& model)
{
    for (int id = VideoModel::VIDEO_OLD_AGE_PENSION; id <= VideoModel::VIDEO_DEFERRED_COMPENSATION; ++id) {
        VideoDataModel video;
        video.id = id;
        video.fileName = QStringLiteral("video%1.mp4").arg(id);
        model.addVideo(video);
    }
}

OwnStorage::OwnStorage() : _name(QCoreApplication::applicationName())
{
    QCoreApplication::setApplicationName(_name + QStringLiteral("-video-%1").arg(QCoreApplication::applicationPid()));
}

OwnStorage::~OwnStorage()
{
    // Has to run before the name is restored; afterwards the path would lead to the shared folder.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QCoreApplication::setApplicationName(_name);
}

} // namespace TestClips
