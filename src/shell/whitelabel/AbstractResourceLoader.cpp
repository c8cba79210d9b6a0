/*
 * Drives the walk over the resource sets as a chain of scheduled steps. load() resets
 * _configIndex, loadConfig() reads that set's file, onConfigRead() parses it, and
 * nextValueObject() feeds the entries to the subclass until nextConfig() moves to the following
 * set or sends COMPLETE. _configIndex ties the steps together: it picks the folder to read, the
 * map save() writes to and whether a missing file is an error. An exception leaves the chain
 * without a next step, so COMPLETE does not follow it.
 */
#include "shell/whitelabel/AbstractResourceLoader.h"

#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <stdexcept>

AbstractResourceLoader::AbstractResourceLoader(WhiteLabelContext& context, QString fileName, QString rootName)
    : _context(context), _fileName(std::move(fileName)), _rootName(std::move(rootName))
{
}

AbstractResourceLoader::~AbstractResourceLoader() = default;

void AbstractResourceLoader::load()
{
    _configIndex = 0;
    loadConfig();
}

QVariant AbstractResourceLoader::getResource(const QString& name, unsigned resourceIndex) const
{
    if (resourceIndex >= ResourceConfig::SET_COUNT)
        return {};
    return _maps[resourceIndex].value(name);
}

void AbstractResourceLoader::schedule(std::function<void()> work)
{
    // The token is tested when the work runs, because the work may hold a bare this pointer that
    // dangles once the loader is destroyed.
    _context.schedule([life = lifeToken(), work = std::move(work)] {
        if (!life.expired())
            work();
    });
}

QString AbstractResourceLoader::getResourcePath(unsigned index, const QString& fileName) const
{
    return ResourceConfig::BRAND + QLatin1Char('/') + ResourceConfig::PATHS[index] + QLatin1Char('/') + fileName;
}

QString AbstractResourceLoader::absolutePath(const QString& path) const
{
    return QDir(_context.assetRoot()).filePath(path);
}

void AbstractResourceLoader::loadConfig()
{
    schedule([this] {
        const QString path = getCurrentPath(_fileName);
        QFile file(absolutePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            // A set whose alarm flag is off may lack the file; it is then skipped and its map
            // gains no entries.
            if (ResourceConfig::PATHS_ALARMS[_configIndex])
                throw ApplicationError(QStringLiteral("Missing resource config: ") + path,
                                       ApplicationError::ERROR_MISSING_RESOURCE_CONFIG);
            nextConfig();
            return;
        }
        onConfigRead(file.readAll());
    });
}

void AbstractResourceLoader::onConfigRead(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A file that exists must parse whatever its set's alarm flag says; an empty file fails here
    // too, since Qt reports it as a parse error.
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(QStringLiteral("JSON parse error in %1 at offset %2: %3")
                                     .arg(getCurrentPath(_fileName))
                                     .arg(error.offset)
                                     .arg(error.errorString())
                                     .toStdString());
    _config = document.object();
    _entryCounter = 0;
    onLoadConfigComplete();
}

void AbstractResourceLoader::onLoadConfigComplete()
{
    nextValueObject();
}

void AbstractResourceLoader::nextValueObject()
{
    // A missing or non-array root gives an empty array, so the set ends at once without an error.
    const QJsonArray entries = _config.value(_rootName).toArray();
    while (_entryCounter < entries.size()) {
        const QJsonObject entry = entries.at(_entryCounter).toObject();
        // Counted up before the entry is handed over, so that a later call from an asynchronous
        // subclass resumes with the following one: while entry 0 is loading, the counter already
        // stands at 1.
        ++_entryCounter;
        const QVariant value = resolveReferences(entry.value(QStringLiteral("value")).toVariant());
        if (!onValueObject(entry.value(QStringLiteral("name")).toString(), value))
            return; // the subclass goes on when its entry is done
    }
    nextConfig();
}

void AbstractResourceLoader::nextConfig()
{
    ++_configIndex;
    if (_configIndex < ResourceConfig::SET_COUNT) {
        loadConfig();
        return;
    }
    dispatchEvent(Event(COMPLETE));
}

void AbstractResourceLoader::save(const QString& name, const QVariant& value)
{
    // Must run during the walk: after the last set _configIndex equals SET_COUNT, one past the
    // array. A name repeated within a set replaces the earlier value.
    _maps[_configIndex].insert(name, value);
}

void AbstractResourceLoader::loadResource(const QString& path)
{
    schedule([this, path] {
        QFile file(absolutePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            onLoadResourceIOError(path, file.errorString());
            return;
        }
        onLoadResourceComplete(file.readAll(), path);
    });
}

void AbstractResourceLoader::onLoadResourceComplete(const QByteArray&, const QString&)
{
    throw ApplicationError(QStringLiteral("Method onLoadResourceComplete() has to be overwritten."));
}

// Does not resume the walk: an override that tolerates the failure has to call nextValueObject()
// or start another load, or COMPLETE never comes.
void AbstractResourceLoader::onLoadResourceIOError(const QString&, const QString& errorText)
{
    if (ResourceConfig::PATHS_ALARMS[_configIndex])
        throw ApplicationError(QStringLiteral("Error loading resource:") + errorText,
                               ApplicationError::ERROR_LOADING_RESOURCE);
}

// Replaces a reference that is the value itself or sits one level down in a map or list; deeper
// ones stay as text.
QVariant AbstractResourceLoader::resolveReferences(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.startsWith(QLatin1Char('@')) ? resolve(text) : value;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        QVariantMap members = value.toMap();
        for (auto it = members.begin(); it != members.end(); ++it)
            if (it->typeId() == QMetaType::QString && it->toString().startsWith(QLatin1Char('@')))
                *it = resolve(it->toString());
        return members;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList members = value.toList();
        for (QVariant& member : members)
            if (member.typeId() == QMetaType::QString && member.toString().startsWith(QLatin1Char('@')))
                member = resolve(member.toString());
        return members;
    }
    return value;
}

QVariant AbstractResourceLoader::resolve(const QString& reference)
{
    const QVariant found = _context.getResource(reference, ResourceConfig::RES_INDEX_MAIN);
    Debug::info(this, QStringLiteral("Resolve reference ") + reference + QStringLiteral(": ") + found.toString());
    return found;
}
