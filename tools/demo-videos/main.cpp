/*
 * Encodes every video once per quality with ffmpeg and describes the results in a "remote.list"
 * beside them. The command line settles the output folder, the font and the source of the video
 * table. Each quality then gets an emptied folder, its videos and, last, the list, because the
 * list holds digests and sizes of the finished files. The first failure ends the run with exit
 * code 1, so a folder without a list is an incomplete one. ffmpeg is started by its bare name and
 * has to be found on the PATH.
 */
#include "DemoVideoTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The name ends up in the folder name and in the asset ids. Width and height have to be even, as
// yuv420p stores colour at half resolution in both directions.
struct Quality
{
    QString name;
    int width;
    int height;
};

const Quality QUALITIES[] = {{QStringLiteral("lo"), 256, 144}, {QStringLiteral("hi"), 512, 288}};
constexpr int FRAMES_PER_SECOND = 5;

// Fixed encoder settings on one thread and bit-exact muxing: the same
// input gives the same bytes on every run.
QStringList ffmpegArguments(const DemoVideo& video, const Quality& quality, const QString& titleFile,
                            const QString& font, const QString& out)
{
    const QString size = QStringLiteral("%1x%2").arg(quality.width).arg(quality.height);
    // Text sizes and speed follow the picture: at 256x144 the title is 16 px high and moves 32 px
    // per second, and the running time is 24 px high; at 512x288 all three double.
    const int titleSize = quality.height / 9;
    // The title enters from the left edge: x runs from -tw, just outside, to w and starts again.
    // The comma inside mod() is escaped since a plain one would end the filter, and so is the
    // colon in pts, which would end the option. The title comes from a text file, so its
    // characters need no such escaping.
    const QString filter =
        QStringLiteral("drawtext=fontfile=%1:textfile=%2:fontsize=%3:fontcolor=white:x=mod(t*%4\\,w+tw)-tw:y=h/4,"
                       "drawtext=fontfile=%1:text='%{pts\\:hms}':fontsize=%5:fontcolor=0xF1FAEE:x=(w-tw)/2:y=h*0.6")
            .arg(font, titleFile)
            .arg(titleSize)
            .arg(quality.width / 8)
            .arg(titleSize * 3 / 2);
    // The colour source has no end of its own; d sets the video's length. With -g 50 at 5 frames
    // per second a key frame comes at least every 10 seconds, which keeps seeking usable.
    // +faststart puts the index ahead of the picture data, so playback can begin before the whole
    // file has arrived.
    return {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
            QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("color=c=0x1D3557:s=%1:r=%2:d=%3").arg(size).arg(FRAMES_PER_SECOND).arg(video.seconds),
            QStringLiteral("-vf"), filter, QStringLiteral("-c:v"), QStringLiteral("libx264"),
            QStringLiteral("-preset"), QStringLiteral("medium"), QStringLiteral("-crf"), QStringLiteral("38"),
            QStringLiteral("-g"), QStringLiteral("50"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-x264-params"),
            QStringLiteral("threads=1:lookahead-threads=1"), QStringLiteral("-map_metadata"), QStringLiteral("-1"),
            QStringLiteral("-fflags"), QStringLiteral("+bitexact"), QStringLiteral("-flags:v"),
            QStringLiteral("+bitexact"), QStringLiteral("-movflags"), QStringLiteral("+faststart"), out};
}

// Blocks until ffmpeg is done. The title file is named by video id, so ids have to differ within a
// table; the second quality simply overwrites the file with the same text.
bool makeVideo(const DemoVideo& video, const Quality& quality, const QString& font, const QString& folder,
               const QTemporaryDir& scratch)
{
    const QString titleFile = scratch.filePath(QStringLiteral("title-%1.txt").arg(video.id));
    QFile title(titleFile);
    // An empty title writes 0 bytes and passes; only -1 is an error.
    if (!title.open(QIODevice::WriteOnly) || title.write(video.title.toUtf8()) < 0)
        return false;
    // Flushes the buffered text to disk; ffmpeg would otherwise read an empty file.
    title.close();
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 ffmpegArguments(video, quality, titleFile, font, QDir(folder).filePath(video.fileName)));
    // -1 lifts the default limit of 30 seconds, which a long video could exceed. A program that
    // could not be started also ends up as false here.
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

QByteArray md5Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result().toHex();
}

// The list in the backend's form; its version follows the files' digests.
bool writeList(const std::vector<DemoVideo>& videos, const Quality& quality, const QString& folder)
{
    // The version is the MD5 over the files' hex digests in table order, cut to 12 characters.
    // Changed bytes or a changed order give a new version, a mere renaming does not.
    QJsonArray assets;
    qint64 size = 0;
    QCryptographicHash version(QCryptographicHash::Md5);
    for (const DemoVideo& video : videos) {
        const QString path = QDir(folder).filePath(video.fileName);
        const QByteArray digest = md5Of(path);
        version.addData(digest);
        size += QFileInfo(path).size();
        assets.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("video-%1-%2").arg(quality.name).arg(video.id)},
                                  {QStringLiteral("hash"), QString::fromLatin1(digest)},
                                  {QStringLiteral("filename"), video.fileName}});
    }
    const QJsonObject list{{QStringLiteral("version"), QString::fromLatin1(version.result().toHex().left(12))},
                           {QStringLiteral("size"), size},
                           {QStringLiteral("assets"), assets}};
    QFile file(QDir(folder).filePath(QStringLiteral("remote.list")));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(list).toJson()) > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes the demo video package with ffmpeg: <out>/videos-lo and <out>/videos-hi, each the six "
        "consultation videos and their \"remote.list\", for quorb-content-server."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    const QCommandLineOption description(QStringLiteral("description"),
                                         QStringLiteral("The packaged video description (videos.properties)."),
                                         QStringLiteral("file"));
    const QCommandLineOption font(QStringLiteral("font"), QStringLiteral("TrueType font of the burnt-in texts."),
                                  QStringLiteral("file"),
                                  QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"));
    parser.addOptions({out, description, font});
    parser.process(app);
    // showHelp() ends the process with code 2 and does not return.
    if (!parser.isSet(out))
        parser.showHelp(2);

    // The built-in table stays in force when no description is given, when it cannot be opened and
    // when it yields no video.
    std::vector<DemoVideo> videos = DemoVideoTable::builtIn();
    QFile descriptionFile(parser.value(description));
    if (parser.isSet(description) && descriptionFile.open(QIODevice::ReadOnly)) {
        std::vector<DemoVideo> described = DemoVideoTable::fromDescription(QString::fromUtf8(descriptionFile.readAll()));
        if (!described.empty())
            videos = std::move(described);
    }
    QTemporaryDir scratch;
    for (const Quality& quality : QUALITIES) {
        const QString folder = QDir(parser.value(out)).filePath(QStringLiteral("videos-") + quality.name);
        // Clears out files of an earlier run, which would otherwise stay in the folder without
        // being in the new list.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const DemoVideo& video : videos) {
            if (!makeVideo(video, quality, parser.value(font), folder, scratch)) {
                std::fprintf(stderr, "quorb-demo-videos: ffmpeg failed on %s\n", qPrintable(video.fileName));
                return 1;
            }
        }
        if (!writeList(videos, quality, folder)) {
            std::fprintf(stderr, "quorb-demo-videos: cannot write the list in %s\n", qPrintable(folder));
            return 1;
        }
        std::printf("%s\n", qPrintable(folder));
    }
    return 0;
}
