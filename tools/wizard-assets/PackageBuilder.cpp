/*
 * Turns the package descriptions of PackageLayout into files on disk and then lists them with
 * their hashes. A build empties the output, writes configs, atlases, sounds and clips into one
 * tree, and lastly walks that tree once per quality for the remote lists, so the lists describe
 * what was really written. The steps report failure by returning false with the reason in
 * `_error`. Stage atlas sheets are also kept in memory by quality, and the contact sheets are
 * drawn from these after a build.
 */
#include "PackageBuilder.h"

#include "ClipWriter.h"
#include "SoundWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

using namespace PackageLayout;

namespace {
double scaleOf(const QString& quality) { return quality == "lo" ? 0.5 : 1.0; }

// Creates missing parent folders first. A short write counts as a failure too, and `error` is
// touched only then.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    *error = path + ": " + file.errorString();
    return false;
}
} // namespace

bool PackageBuilder::build()
{
    // Leftovers must go first: the remote lists take in every file found in the tree, so a stale
    // one would be listed as well.
    QDir(_root + "/assets").removeRecursively();
    QDir(_root + "/lists").removeRecursively();
    // The first failing step stops the chain, so `_error` keeps its reason. The lists come last
    // because they hash the other steps' files.
    return writeConfigs() && writeAtlases() && writeSounds() && writeClips() && writeRemoteList("lo")
           && writeRemoteList("hi");
}

bool PackageBuilder::writeConfigs()
{
    for (const QString& stageId : STAGE_IDS)
        if (!writeFile(tree() + "/data/" + stageId + ".json", QJsonDocument(stageConfig(stageId)).toJson(), &_error))
            return false;
    return true;
}

bool PackageBuilder::writeAtlases()
{
    for (const QString& quality : QUALITIES)
        for (const Package& package : stagePackages())
            for (const Atlas& atlas : package.atlases) {
                // An empty result means failure, so an atlas that yields no sheet ends the build.
                auto sheets = AtlasWriter::write(atlas, tree() + "/gfx/" + quality + "/ios/" + package.path, scaleOf(quality), &_error);
                if (sheets.isEmpty())
                    return false;
                _sheets[quality] << sheets;
            }
    // GUI atlases are written once at full size, outside the quality folders, so both remote lists
    // include them. Their sheets stay out of `_sheets`.
    for (const Package& package : guiPackages())
        for (const Atlas& atlas : package.atlases)
            if (AtlasWriter::write(atlas, tree() + "/gfx/" + package.path, 1.0, &_error).isEmpty())
                return false;
    return true;
}

bool PackageBuilder::writeSounds()
{
    for (const Sound& sound : sounds()) {
        const QString folder = tree() + "/sound/" + sound.folder;
        QDir().mkpath(folder);
        if (!SoundWriter::write(sound, folder + "/" + sound.name + ".wav", &_error))
            return false;
    }
    return true;
}

bool PackageBuilder::writeClips()
{
    for (const QString& quality : QUALITIES) {
        const QString folder = tree() + "/video/" + quality;
        QDir().mkpath(folder);
        // The "lo" size is half the scene's 1256 x 768, matching the atlas scale.
        const QSize size = quality == "lo" ? QSize(628, 384) : QSize(1256, 768);
        for (const QString& id : clipIds())
            if (!ClipWriter::write(transitionColor(id), size, folder + "/" + id + ".mp4", &_error))
                return false;
    }
    return true;
}

// Every file a device of that quality needs: the shared folders and its own
// quality's pictures and clips.
bool PackageBuilder::writeRemoteList(const QString& quality)
{
    const QString other = quality == "lo" ? "hi" : "lo";
    QStringList paths;
    QDirIterator it(tree(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(tree()).relativeFilePath(it.next());
        // For "lo", "gfx/hi/..." is skipped, while "gfx/gui_elements/..." and "data/03_pet.json"
        // stay.
        if (!rel.startsWith("gfx/" + other + "/") && !rel.startsWith("video/" + other + "/"))
            paths << rel;
    }
    // Directory iteration has no fixed order, and the combined hash below depends on it; sorting
    // gives equal trees equal versions.
    paths.sort();
    QJsonArray assets;
    QCryptographicHash all(QCryptographicHash::Md5);
    qint64 size = 0;
    for (const QString& rel : paths) {
        QFile file(tree() + "/" + rel);
        if (!file.open(QIODevice::ReadOnly)) {
            _error = file.fileName() + ": " + file.errorString();
            return false;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
        // The path is hashed along with the content, so a mere rename changes the version too.
        all.addData(rel.toUtf8() + hash);
        size += bytes.size();
        const QFileInfo info(rel);
        // Made from the path alone, the id stays the same when the file's content changes; only
        // `hash` then differs.
        const QString id = QString::fromLatin1(QCryptographicHash::hash(rel.toUtf8(), QCryptographicHash::Md5).toHex().left(16));
        assets.append(QJsonObject{{"id", id}, {"hash", QString::fromLatin1(hash)}, {"filename", info.fileName()},
                                  {"subDirectory", "wizard/stages/" + info.path()}});
    }
    const QJsonObject list{{"version", "1." + QString::fromLatin1(all.result().toHex().left(8))},
                           {"size", size}, {"assets", assets}};
    return writeFile(_root + "/lists/" + OS_WORD + "/" + quality + ".json", QJsonDocument(list).toJson(), &_error);
}

// Needs the sheets of an earlier build(): without any, the page has no rows and saving it fails.
bool PackageBuilder::writeContactSheets(const QString& folder) const
{
    constexpr int CELL = 220, LABEL = 16, COLUMNS = 8;
    QDir().mkpath(folder);
    for (const QString& quality : QUALITIES) {
        const auto& sheets = _sheets.value(quality);
        // Rounds up, so 17 sheets take (17 + 7) / 8 = 3 rows.
        const int rows = int((sheets.size() + COLUMNS - 1) / COLUMNS);
        QImage page(COLUMNS * CELL, rows * (CELL + LABEL), QImage::Format_RGB32);
        page.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&page);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        p.setFont(font);
        for (int i = 0; i < sheets.size(); ++i) {
            // Sheet 9 lands in column 1, row 1, at x 220 and y 236.
            const QRect cell((i % COLUMNS) * CELL, (i / COLUMNS) * (CELL + LABEL), CELL, CELL + LABEL);
            const QImage thumb = sheets[i].image.scaled(CELL - 8, CELL - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(cell.left() + 4, cell.top() + 4, thumb);
            p.setPen(Qt::white);
            p.drawText(QRect(cell.left(), cell.top() + CELL, CELL, LABEL), Qt::AlignCenter, sheets[i].name);
        }
        p.end();
        if (!page.save(folder + "/atlases-" + quality + ".png"))
            return false;
    }
    return true;
}
