#pragma once

#include "wizard/resourceManager/Texture.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QThreadPool>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// A sound as loaded: the WAV file's bytes and its playing time.
struct SoundData
{
    QString name;
    QString path;
    QByteArray wav;
    qint64 durationMs = 0;
};

// A loaded atlas: its pixels and its named textures.
struct TextureAtlas
{
    QString name;
    QString path; // of its description
    std::shared_ptr<const QImage> image;
    QMap<QString, Texture> textures;
};

// The wizard's own asset loader: a queue of files and folders (a folder
// stands for every file in it) decoded off the UI thread, on a few threads
// of the loader's own, so that frames go on while a stage's pictures load;
// the outcome is handed over on the UI thread at the first turn of the
// app's clock after the last file is done. A clock stepped by hand stands
// for time passing: a turn lets the decoding run for as long as the step
// before it looks, so stepped runs see loads finish as a real one would.
// It decodes only what it knows, after checking it: atlases (a PNG of at
// most MAX_ATLAS_SIDE pixels a side with a JSON description whose
// rectangles lie inside the picture), WAV sounds, and JSON objects of at most
// MAX_JSON_BYTES. Progress counts files; every load ends in exactly one
// completion or one failure ("Asset Manager IO Error: ..." for a file that
// cannot be read, "Asset Manager Parse Error: ..." for one that cannot be
// decoded; of several, the first file's in the queue's order).
class AssetLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_ATLAS_SIDE = 8192;
    static constexpr qint64 MAX_JSON_BYTES = 1 << 20;
    static constexpr int DECODING_THREADS = 3;

    struct Result
    {
        QList<TextureAtlas> atlases;
        QList<SoundData> sounds;
    };
    using Done = std::function<void(const Result&)>;
    using Failed = std::function<void(const QString& message)>;
    using Progress = std::function<void(int loadedFiles, int totalFiles)>;

    AssetLoader();
    // Drops the files not yet begun and waits for those being decoded.
    ~AssetLoader() override;

    void enqueue(const QString& fileOrFolder) { _queue << fileOrFolder; }
    int queued() const { return int(_queue.size()); }
    // Loads and empties the queue; exactly one of done/failed follows, on a
    // later turn of the app's clock.
    void load(Done done, Failed failed, Progress progress = {});
    bool isLoading() const { return !_jobs.empty(); }

    // Reads a JSON object file whole; throws the loader's IO or parse error.
    static QJsonObject readJsonObject(const QString& path);

private:
    struct Job;
    // A frame of the clock while `job` runs: its progress, and its outcome
    // once every file is done.
    void turn(const std::shared_ptr<Job>& job);
    static void handOver(const Job& job);

    QStringList _queue;
    QThreadPool _pool;
    std::vector<std::shared_ptr<Job>> _jobs;
};
