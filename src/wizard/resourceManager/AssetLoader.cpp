/*
 * Turns queued files and folders into atlases and sounds on a small thread pool and reports the
 * outcome from the clock's frames. load() lists the files, starts the decoding and registers a
 * frame listener; each turn() then polls the future, reports progress and, once all is decoded,
 * hands over the result. Decoding threads share no loader state: each file yields its own Decoded
 * value, with any failure carried as text.
 */
#include "wizard/resourceManager/AssetLoader.h"

#include "platform/Clock.h"
#include "platform/PictureRelease.h"
#include "shell/ApplicationError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>
#include <limits>
#include <optional>
#include <utility>

namespace {

// Internal to the loading code: decode, load and readJsonObject each catch it, the last rethrowing
// it as an ApplicationError.
struct LoadError
{
    QString message;
};

[[noreturn]] void ioError(const QString& what)
{
    throw LoadError{QStringLiteral("Asset Manager IO Error: ") + what};
}

[[noreturn]] void parseError(const QString& what)
{
    throw LoadError{QStringLiteral("Asset Manager Parse Error: ") + what};
}

QByteArray readAll(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ioError(path + ": " + file.errorString());
    // Checked before reading, so an oversized file is not pulled into memory.
    if (file.size() > limit)
        parseError(path + ": file too large");
    return file.readAll();
}

QJsonObject parseObject(const QString& path)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(path, AssetLoader::MAX_JSON_BYTES), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        parseError(path + ": not a JSON object");
    return doc.object();
}

TextureAtlas loadAtlas(const QString& jsonPath)
{
    const QJsonObject description = parseObject(jsonPath);
    const QString imageName = description.value("image").toString();
    // Only a plain file name is accepted, which ties the picture to the description's own folder:
    // "a.png" passes, "sub/a.png" and "../a.png" do not.
    if (imageName.isEmpty() || imageName.contains('/') || !imageName.endsWith(".png"))
        parseError(jsonPath + ": no atlas picture named");
    const QString imagePath = QFileInfo(jsonPath).dir().filePath(imageName);
    QImageReader reader(imagePath, "png");
    // The size is asked for before the pixels are decoded, so the side limit applies before their
    // memory is taken; 8192 by 8192 pixels at 4 bytes each is already 256 MiB.
    const QSize size = reader.size();
    // Tested ahead of the size, so that a missing picture is reported as an IO error and not as a
    // bad PNG.
    if (!QFileInfo::exists(imagePath))
        ioError(imagePath + ": missing");
    if (!size.isValid() || size.width() > AssetLoader::MAX_ATLAS_SIDE || size.height() > AssetLoader::MAX_ATLAS_SIDE)
        parseError(imagePath + ": not a PNG of at most 8192 pixels a side");
    QImage image = reader.read();
    if (image.isNull())
        parseError(imagePath + ": " + reader.errorString());
    TextureAtlas atlas{QFileInfo(jsonPath).completeBaseName(), QDir::cleanPath(jsonPath),
                       PictureRelease::shared(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), {}};
    const QRect bounds(QPoint(), image.size());
    for (const QJsonValue& value : description.value("textures").toArray()) {
        const QJsonObject t = value.toObject();
        // The defaults make an incomplete entry fail the check below: a missing x or y becomes -1,
        // a missing w or h becomes 0.
        const QRect rect(t.value("x").toInt(-1), t.value("y").toInt(-1), t.value("w").toInt(0), t.value("h").toInt(0));
        const QString name = t.value("name").toString();
        // In a picture 100 pixels wide, x 90 with w 10 ends at column 99 and passes; w 11 is
        // refused. One bad texture fails the whole atlas.
        if (name.isEmpty() || rect.isEmpty() || !bounds.contains(rect))
            parseError(jsonPath + ": texture '" + name + "' outside its picture");
        // A repeated name replaces the earlier texture.
        atlas.textures.insert(name, Texture{name, atlas.image, rect});
    }
    return atlas;
}

SoundData loadSound(const QString& path)
{
    const QByteArray wav = readAll(path, 64 << 20);
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        parseError(path + ": not a WAV file");
    // Walk the chunks for the format and the data.
    quint32 byteRate = 0;
    qint64 dataBytes = -1;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte length before
    // its body.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        // The byte rate lies 8 bytes into the chunk's body, hence at + 16, and its 4 bytes must
        // still be inside the file.
        if (id == "fmt " && at + 20 <= wav.size())
            byteRate = qFromLittleEndian<quint32>(wav.constData() + at + 16);
        if (id == "data") {
            // Clamped to the bytes present, so a length larger than the file cannot stretch the
            // playing time. The walk ends here, so the format chunk has to come before the data.
            dataBytes = std::min<qint64>(length, wav.size() - at - 8);
            break;
        }
        // Chunk bodies are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + qsizetype(length) + (length & 1);
    }
    if (byteRate == 0 || dataBytes < 0)
        parseError(path + ": WAV file without format or data");
    // For example, 88200 data bytes at 176400 bytes a second give 500 ms. A zero rate was refused
    // above, so the division is defined.
    return SoundData{QFileInfo(path).completeBaseName(), path, wav, dataBytes * 1000 / byteRate};
}

QStringList filesOf(const QString& entry)
{
    const QFileInfo info(entry);
    if (!info.exists())
        ioError(entry + ": no such file or folder");
    if (info.isFile())
        return {entry};
    QStringList files;
    QDirIterator it(entry, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Makes the order of results, and which of several errors comes first, independent of the
    // folder's listing order.
    files.sort();
    return files;
}

// What one file gave: an atlas, a sound, nothing (a file that is not
// decoded) or the message why it cannot be loaded.
struct Decoded
{
    std::optional<TextureAtlas> atlas;
    std::optional<SoundData> sound;
    QString error;
};

// Runs on a decoding thread: touches nothing but the file.
Decoded decode(const QString& file)
{
    // Stays empty for a file that is not decoded, such as a JSON file with no PNG of the same base
    // name. A LoadError ends here as text, so a bad file is just one more result in its place.
    Decoded decoded;
    try {
        // A picture is read through its description; other files are not decoded.
        if (file.endsWith(".json") && QFileInfo::exists(file.chopped(5) + ".png"))
            decoded.atlas = loadAtlas(file);
        else if (file.endsWith(".wav"))
            decoded.sound = loadSound(file);
        else if (file.endsWith(".png") && !QFileInfo::exists(file.chopped(4) + ".json"))
            parseError(file + ": picture without description");
    } catch (const LoadError& e) {
        decoded.error = e.message;
    }
    return decoded;
}

} // namespace

struct AssetLoader::Job
{
    QString listingError; // the queue could not be listed
    int files = 0;
    QFuture<Decoded> decoding;
    Done done;
    Failed failed;
    Progress progress;
    // The file count last passed to progress; it is called again only when the count has grown.
    int reported = 0;
    Clock::CallId listener = 0; // its turn on the clock's frames
    // Clock time of the previous turn, or of load() before the first one; the difference to now is
    // the step.
    qint64 lastTurn = 0;
};

AssetLoader::AssetLoader()
{
    _pool.setMaxThreadCount(DECODING_THREADS);
}

AssetLoader::~AssetLoader()
{
    // Listeners go first so that no turn reaches a loader being destroyed. Neither done nor failed
    // is called for these jobs.
    for (const auto& job : _jobs) {
        Clock::instance().removeFrameListener(job->listener);
        job->decoding.cancel();
    }
    _pool.waitForDone();
}

QJsonObject AssetLoader::readJsonObject(const QString& path)
{
    try {
        return parseObject(path);
    } catch (const LoadError& e) {
        throw ApplicationError(e.message);
    }
}

void AssetLoader::load(Done done, Failed failed, Progress progress)
{
    // Taken out at once, so whatever is enqueued from here on belongs to the next load.
    const QStringList queue = std::exchange(_queue, {});
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    job->failed = std::move(failed);
    job->progress = std::move(progress);
    QStringList files;
    try {
        for (const QString& entry : queue)
            files << filesOf(entry);
    } catch (const LoadError& e) {
        // The job goes on with no files, so the failure arrives on a later turn like any other and
        // not from inside load().
        job->listingError = e.message;
        files.clear();
    }
    job->files = int(files.size());
    // Results keep the order of the file list, whichever thread finishes first; handOver relies on
    // this.
    job->decoding = QtConcurrent::mapped(&_pool, files, decode);
    Clock& clock = Clock::instance();
    job->lastTurn = clock.now();
    // The listener holds the job weakly: _jobs owns it, and once erased there the listener does
    // nothing.
    std::weak_ptr<Job> weak = job;
    job->listener = clock.addFrameListener([this, weak] {
        if (const std::shared_ptr<Job> running = weak.lock())
            turn(running);
    }, this);
    _jobs.push_back(std::move(job));
}

void AssetLoader::turn(const std::shared_ptr<Job>& job)
{
    Clock& clock = Clock::instance();
    // Only a hand-stepped clock waits here; under a real-time clock a turn never blocks on the
    // decoding.
    if (!clock.isRealTime())
        letDecodingRun(clock.now() - job->lastTurn);
    job->lastTurn = clock.now();
    if (job->progress && job->decoding.progressValue() > job->reported) {
        job->reported = job->decoding.progressValue();
        job->progress(job->reported, job->files);
    }
    if (!job->decoding.isFinished())
        return;
    // Listener and job are removed before the callbacks, so isLoading() no longer counts this job
    // and a callback may call load() again. The listener's own shared pointer keeps the job alive
    // until handOver returns.
    clock.removeFrameListener(job->listener);
    std::erase(_jobs, job);
    // Last: the completion may start the next load, or end this loader's owner.
    handOver(*job);
}

// The step just taken stands for that much time of decoding, once per step
// of the clock: the loads of one frame decode side by side, so the loaders
// turning in that frame share its time instead of each waiting a step of
// its own after the other.
void AssetLoader::letDecodingRun(qint64 step)
{
    // The frame the loaders are turning in: its clock time and the wall time
    // left of its step.
    struct SteppedFrame
    {
        qint64 clockTime = -1;
        QDeadlineTimer decodingTime;
    };
    // Shared by all loaders, which is how those turning in one frame draw on the same time.
    static SteppedFrame frame;
    const qint64 now = Clock::instance().now();
    // The first loader at a new clock time sets the allowance: with a step of 16 ms of which it
    // waits 10, the next loader has at most 6 left.
    if (frame.clockTime != now)
        frame = {now, QDeadlineTimer(std::max<qint64>(0, step))};
    // Capped to int for waitForDone. Values of 0 or less are skipped below, since -1 would mean
    // waiting without limit.
    const qint64 left = std::min({step, frame.decodingTime.remainingTime(), qint64(std::numeric_limits<int>::max())});
    if (left > 0)
        _pool.waitForDone(int(left));
}

void AssetLoader::handOver(const Job& job)
{
    if (!job.listingError.isEmpty()) {
        job.failed(job.listingError);
        return;
    }
    Result result;
    // The first error in file order decides the outcome, and anything gathered before it is
    // dropped. An empty queue passes straight through to done with an empty result.
    for (const Decoded& decoded : job.decoding.results()) {
        if (!decoded.error.isEmpty()) {
            job.failed(decoded.error);
            return;
        }
        if (decoded.atlas)
            result.atlases << *decoded.atlas;
        if (decoded.sound)
            result.sounds << *decoded.sound;
    }
    job.done(result);
}
