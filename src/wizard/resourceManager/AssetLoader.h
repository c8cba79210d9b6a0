#pragma once

#include "wizard/resourceManager/Texture.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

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
// stands for every file in it) loaded on the next turn of the app's clock.
// It decodes only what it knows, after checking it: atlases (a PNG of at
// most MAX_ATLAS_SIDE pixels a side with a JSON description whose
// rectangles lie inside the picture), WAV sounds, and JSON objects of at most
// MAX_JSON_BYTES. Progress counts files; every load ends in exactly one
// completion or one failure ("Asset Manager IO Error: ..." for a file that
// cannot be read, "Asset Manager Parse Error: ..." for one that cannot be
// decoded).
class AssetLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MAX_ATLAS_SIDE = 8192;
    static constexpr qint64 MAX_JSON_BYTES = 1 << 20;

    struct Result
    {
        QList<TextureAtlas> atlases;
        QList<SoundData> sounds;
    };
    using Done = std::function<void(const Result&)>;
    using Failed = std::function<void(const QString& message)>;
    using Progress = std::function<void(int loadedFiles, int totalFiles)>;

    void enqueue(const QString& fileOrFolder) { _queue << fileOrFolder; }
    int queued() const { return int(_queue.size()); }
    // Loads and empties the queue; exactly one of done/failed follows.
    void load(Done done, Failed failed, Progress progress = {});

    // Reads a JSON object file whole; throws the loader's IO or parse error.
    static QJsonObject readJsonObject(const QString& path);

private:
    void run(QStringList queue, Done done, Failed failed, Progress progress);

    QStringList _queue;
};
