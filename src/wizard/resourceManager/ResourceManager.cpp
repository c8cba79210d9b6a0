/*
 * Turns package and sound folder names into paths below the app's storage folder, has loaders read
 * them, and keeps the results in maps that the look-ups read by name. init() comes first, since it
 * fixes the OS folder and package size that stage paths are built from. Folders are then enqueued
 * and a load call starts them; its success callback fills the maps before the event goes out, so
 * listeners can look things up at once. A look-up of a single picture that misses throws, while
 * one for a sound returns nullopt.
 */
#include "wizard/resourceManager/ResourceManager.h"

#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "wizard/ImageMobile.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/resourceManager/ScaledCopies.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QSysInfo>

namespace {
// Built by the first getInstance() and destroyed by dispose(), after which getInstance() builds a
// new, empty one. A reference must not be kept across dispose().
std::unique_ptr<ResourceManager> g_instance;

// A relative path from outside input (package path, stage id) that stays
// inside its folder: no "..", no absolute path, no backslash.
bool staysInside(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative.contains('\\'))
        return false;
    // cleanPath folds inner steps, so a climb out can only show at the front: "a/../b" becomes "b"
    // and passes, "a/../../b" becomes "../b" and is refused.
    const QString clean = QDir::cleanPath(relative);
    return clean != QLatin1String("..") && !clean.startsWith(QLatin1String("../"));
}
} // namespace

ResourceManager::ResourceManager() : SingletonGuard("ResourceManager") {}

ResourceManager::~ResourceManager() = default;

ResourceManager& ResourceManager::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<ResourceManager>();
    return *g_instance;
}

bool ResourceManager::exists()
{
    return g_instance != nullptr;
}

// Qt derives this folder from the application and organization names, so changing either moves the
// place where assets are looked for.
QString ResourceManager::storageRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Matches by substring, ignoring case: "Apple iPhone" gives iOS. A text that fits nothing comes
// back in lower case, and deviceFolder() then answers "ios", as it does for everything but
// Android.
QString ResourceManager::osFromManufacturer(const QString& manufacturer)
{
    const QString m = manufacturer.toLower();
    if (m.contains("windows"))
        return OS::WIN;
    if (m.contains("mac"))
        return OS::MAC;
    if (m.contains("android"))
        return OS::ANDROID;
    if (m.contains("ios") || m.contains("ipad") || m.contains("iphone"))
        return OS::iOS;
    return m;
}

void ResourceManager::init(double contentScaleFactor)
{
    // A broken factor would make every picture vanish or fill the world.
    _contentScaleFactor = std::isfinite(contentScaleFactor) && contentScaleFactor > 0 ? contentScaleFactor : 1;
    _stageAtlases.clear();
    _packageAtlases.clear();
    _guiAtlases.clear();
    _staticSounds.clear();
    _dynamicSounds.clear();
    // _os and _package go into the paths that enqueue() builds, so init() has to run before the
    // first stage package is enqueued.
    _os = osFromManufacturer(DeviceUtil::isAndroid() ? QStringLiteral("Android") : QSysInfo::productType());
    _package = WizardResolutionProvider::getInstance().getAssetPackageSizeToUse();
    Debug::info(this, QStringLiteral("init OS: %1 package: %2 root: %3").arg(_os, _package, absolute(ROOT_FOLDER)));
}

// filePath() only joins: it keeps ".." steps and returns an absolute argument unchanged. Text from
// outside therefore has to pass staysInside() before it gets here.
QString ResourceManager::absolute(const QString& relative) const
{
    return QDir(storageRoot()).filePath(relative);
}

QJsonObject ResourceManager::loadStageConfig(const QString& stageIdStr) const
{
    // The id must be a bare file name, so a slash is refused even where the path would stay
    // inside: "st01" reads data/st01.json, "sub/st01" throws.
    if (!staysInside(stageIdStr) || stageIdStr.contains('/'))
        throw ApplicationError(QStringLiteral("Asset Manager IO Error: no stage configuration for '") + stageIdStr + "'");
    return AssetLoader::readJsonObject(absolute(ROOT_FOLDER + QStringLiteral("data/") + stageIdStr + QStringLiteral(".json")));
}

void ResourceManager::enqueue(const ResourceDAO& resourceDao)
{
    if (!staysInside(resourceDao.assetFileOrDirname)) {
        Debug::warning(this, QStringLiteral("refused package path: ") + resourceDao.assetFileOrDirname);
        return;
    }
    _stageLoader.enqueue(absolute(GFX_FOLDER + _package + "/" + deviceFolder() + "/" + resourceDao.assetFileOrDirname));
    // The path is kept as given, because it becomes the key in _packageAtlases that
    // removePackageFromRam() must be called with.
    _stageQueuePackages << resourceDao.assetFileOrDirname;
}

// Unlike enqueue(), a refused folder is dropped here without a warning.
void ResourceManager::enqueueStaticSound(const QString& dirname)
{
    if (staysInside(dirname))
        _staticLoader.enqueue(absolute(SND_FOLDER + dirname));
}

void ResourceManager::enqueueDynamicSound(const QString& dirname)
{
    if (staysInside(dirname))
        _dynamicLoader.enqueue(absolute(SND_FOLDER + dirname));
}

void ResourceManager::fail(const QString& message)
{
    Debug::error(this, message);
    dispatchEvent(ResourceManagerEvent(ResourceManagerEvent::LOAD_FAILED, {}, message));
}

// Shared course of the stage and sound loads: `keep` stores the result in the right map, then
// `doneType` is dispatched. A null record throws before the loader is started, so no event
// follows.
void ResourceManager::loadSet(AssetLoader& loader, const StageInitDAO* record, const QString& doneType,
                              std::function<void(const AssetLoader::Result&)> keep)
{
    if (!record)
        throw ApplicationError(QStringLiteral("stageInitDAO = null"));
    // The callback may run after the caller has changed or freed its record, so it works on a
    // copy, which the event then shares.
    auto copy = StageInitDAO::copyOf(*record);
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    loader.load(
        [this, copy, doneType, keep, timer](const AssetLoader::Result& result) {
            // Storing comes before dispatching, since a listener may ask for the new pictures or
            // sounds straight away.
            keep(result);
            Debug::info(this, QStringLiteral("%1 in %2 ms for %3").arg(doneType).arg(timer->elapsed()).arg(copy->stageIdStr));
            dispatchEvent(ResourceManagerEvent(doneType, copy));
        },
        [this](const QString& message) { fail(message); });
}

void ResourceManager::loadAssets(const StageInitDAO* stageInitDAO)
{
    // Takes the queue and leaves it empty, so packages enqueued while this load runs are counted
    // to the next one.
    const QStringList packages = std::exchange(_stageQueuePackages, {});
    loadSet(_stageLoader, stageInitDAO, ResourceManagerEvent::ASSETS_LOADED, [this, packages](const AssetLoader::Result& r) {
        const QString base = absolute(GFX_FOLDER + _package + "/" + deviceFolder() + "/");
        // The atlas is taken by value because the result is const and the textures are changed
        // below before they are stored.
        for (TextureAtlas atlas : r.atlases) {
            // Stage pictures cover the scaled design; the controls keep their pixels.
            for (Texture& texture : atlas.textures) {
                texture.scale = _contentScaleFactor;
                // The cache is held by shared pointer, so copies of this texture handed out later
                // use the same scaled pictures. At scale 1 none is created.
                if (texture.scale != 1)
                    texture.scaled = std::make_shared<ScaledCopies>();
            }
            _stageAtlases.insert(atlas.name, atlas);
            for (const QString& package : packages) {
                // cleanPath drops a trailing or doubled slash that would spoil the comparison. The
                // "/" added in the test keeps package "hero1" from claiming atlases below
                // "hero10".
                const QString folder = QDir::cleanPath(base + package);
                if (atlas.path.startsWith(folder + "/") || atlas.path == folder)
                    _packageAtlases[package] << atlas.name;
            }
        }
    });
}

void ResourceManager::loadStaticSounds(const StageInitDAO* stageInitDAO)
{
    loadSet(_staticLoader, stageInitDAO, ResourceManagerEvent::STATIC_SOUNDS_LOADED, [this](const AssetLoader::Result& r) {
        for (const SoundData& sound : r.sounds) {
            _staticSounds.insert(sound.name, sound);
            Debug::info(this, QStringLiteral("static sound: ") + sound.name);
        }
    });
}

void ResourceManager::loadDynamicSounds(const StageInitDAO* stageInitDAO)
{
    loadSet(_dynamicLoader, stageInitDAO, ResourceManagerEvent::DYNAMIC_SOUNDS_LOADED, [this](const AssetLoader::Result& r) {
        for (const SoundData& sound : r.sounds) {
            _dynamicSounds.insert(sound.name, sound);
            Debug::info(this, QStringLiteral("dynamic sound: ") + sound.name);
        }
    });
}

void ResourceManager::loadGuiAssets()
{
    // The answer is dispatched inside this call, so listeners must be registered before it.
    if (s_guiAssetsLoaded) {
        dispatchEvent(ResourceManagerEvent(ResourceManagerEvent::GUI_ASSETS_LOADED));
        return;
    }
    _guiLoader.enqueue(absolute(GFX_FOLDER + "gui_elements/" + WizardResolutionProvider::getInstance().getGUIPackageSizeToUse()));
    _guiLoader.load(
        [this](const AssetLoader::Result& r) {
            for (const TextureAtlas& atlas : r.atlases)
                _guiAtlases.insert(atlas.name, atlas);
            // Set only on success, so a call after a failed load reads the files again. It
            // precedes the event, so a listener that calls loadGuiAssets() gets the immediate
            // answer.
            s_guiAssetsLoaded = true;
            dispatchEvent(ResourceManagerEvent(ResourceManagerEvent::GUI_ASSETS_LOADED));
        },
        [this](const QString& message) { fail(message); });
}

void ResourceManager::removeTextureAtlasFromRam(const ResourceDAO& r)
{
    // Every name starts with an empty prefix, so an empty id would drop the whole stage set.
    if (r.assetId.isEmpty())
        return;
    forgetStageAtlases(getTextureAtlasNames(r.assetId));
}

void ResourceManager::forgetStageAtlases(const QStringList& atlasNames)
{
    for (const QString& name : atlasNames) {
        _stageAtlases.remove(name);
        for (QStringList& names : _packageAtlases)
            names.removeAll(name);
    }
    // A package none of whose atlases is left is no longer held.
    _packageAtlases.removeIf([](const auto& entry) { return entry.value().isEmpty(); });
}

void ResourceManager::releaseAtlasesOf(const QStringList& prefixes)
{
    const auto matches = [&prefixes](const QString& name) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&name](const QString& p) { return name.startsWith(p); });
    };
    // Names are collected first, because removing entries during the loop would invalidate its
    // iterator.
    QStringList released;
    for (auto it = _stageAtlases.cbegin(); it != _stageAtlases.cend(); ++it) {
        const auto& textures = it.value().textures;
        // all_of is true for an empty range, hence the check for an atlas without pictures. With
        // the prefix "sky_", an atlas holding "sky_1" and "hill_1" stays, as one picture does not
        // match.
        if (!textures.isEmpty() && std::all_of(textures.keyBegin(), textures.keyEnd(), matches))
            released << it.key();
    }
    forgetStageAtlases(released);
    if (!released.isEmpty())
        Debug::info(this, QStringLiteral("released atlases ") + released.join(QStringLiteral(", ")));
}

void ResourceManager::removePackageFromRam(const ResourceDAO& r)
{
    // take() removes the package entry and returns its names; an unknown package gives an empty
    // list and nothing is removed.
    for (const QString& name : _packageAtlases.take(r.assetFileOrDirname))
        _stageAtlases.remove(name);
}

void ResourceManager::dispose()
{
    if (!g_instance)
        return;
    g_instance->_stageAtlases.clear();
    g_instance->_guiAtlases.clear();
    g_instance->debugTraceAllAtlasNamesInRam();
    g_instance.reset();
    // The flag is static and outlives the instance. Left true, it would make the next instance
    // report GUI pictures that its empty map does not hold.
    s_guiAssetsLoaded = false;
}

// Atlases are searched in name order and the first hit wins. On a miss the held names are logged
// before the throw, to show what was there.
Texture ResourceManager::findIn(const QMap<QString, TextureAtlas>& set, const QString& name) const
{
    for (const TextureAtlas& atlas : set)
        if (auto it = atlas.textures.find(name); it != atlas.textures.end())
            return *it;
    debugTraceAllAtlasNamesInRam();
    throw ApplicationError(QStringLiteral("Texture '") + name + QStringLiteral("' not found!"));
}

Texture ResourceManager::getTexture(const QString& textureName) const
{
    return findIn(_stageAtlases, textureName);
}

std::unique_ptr<ImageMobile> ResourceManager::getImage(const QString& textureName, int hTile, int vTile) const
{
    auto image = std::make_unique<ImageMobile>(getTexture(textureName));
    // Both counts must be positive; otherwise the picture stays untiled, as with the default
    // arguments.
    if (hTile > 0 && vTile > 0) {
        // For 100 tiles of a picture 1000 pixels wide, 16384 / 1000 allows 16, so h is 16; at 100
        // pixels wide the limit of 64 tiles applies. The inner max avoids dividing by zero, the
        // outer one keeps at least one tile.
        const QSize size = image->texture().size();
        // Capped, so a configuration cannot ask for an image of any size.
        const int h = std::min({hTile, MAX_TILES, std::max(1, MAX_TILED_SIDE / std::max(1, size.width()))});
        const int v = std::min({vTile, MAX_TILES, std::max(1, MAX_TILED_SIDE / std::max(1, size.height()))});
        image->setTiles(h, v);
    }
    return image;
}

std::unique_ptr<SpriteMobile> ResourceManager::getImageSprite(const QString& textureName, int hTile, int vTile) const
{
    auto sprite = std::make_unique<SpriteMobile>();
    sprite->addChild(getImage(textureName, hTile, vTile));
    return sprite;
}

std::unique_ptr<ImageMobile> ResourceManager::getGuiImage(const QString& textureName) const
{
    return std::make_unique<ImageMobile>(getGuiTexture(textureName));
}

Texture ResourceManager::getGuiTexture(const QString& textureName) const
{
    return findIn(_guiAtlases, textureName);
}

QList<Texture> ResourceManager::getTextures(const QString& subTextureName) const
{
    // The map sorts by name and holds each name once. The order is that of text, not numbers:
    // "tree_10" comes before "tree_2".
    QMap<QString, Texture> found;
    // Keys are sorted, so those sharing a prefix lie together: lowerBound finds the first and the
    // loop stops at the first that differs.
    for (const TextureAtlas& atlas : _stageAtlases)
        for (auto it = atlas.textures.lowerBound(subTextureName); it != atlas.textures.end() && it.key().startsWith(subTextureName); ++it)
            found.insert(it.key(), *it);
    return found.values();
}

QStringList ResourceManager::getTextureAtlasNames(const QString& prefix, QStringList* out) const
{
    QStringList names;
    for (const QString& name : _stageAtlases.keys())
        if (name.startsWith(prefix))
            names << name;
    // The names are appended to `out`; what it already holds stays.
    if (out)
        *out << names;
    return names;
}

void ResourceManager::debugTraceAllAtlasNamesInRam() const
{
    for (const auto* set : {&_guiAtlases, &_stageAtlases})
        for (const TextureAtlas& atlas : *set) {
            Debug::log(QStringLiteral("atlasname: ") + atlas.name);
            for (const QString& texture : atlas.textures.keys())
                Debug::log(QStringLiteral("texturename: ") + texture);
        }
}

// A missing sound is no error here: callers get nullopt and must check it before use.
std::optional<SoundData> ResourceManager::soundIn(const QMap<QString, SoundData>& set, const QString& name)
{
    if (auto it = set.find(name); it != set.end())
        return *it;
    return std::nullopt;
}

std::optional<SoundData> ResourceManager::getAmbienceSound() const
{
    return soundIn(_staticSounds, QStringLiteral("00_wizard_ambience"));
}

std::optional<SoundData> ResourceManager::getStageViewAmbienceSound(const StageInitDAO& r) const
{
    // Stage "st01" with scene 3 looks up "st01_ambience_3". The id comes from the record passed
    // in, not from _initDAO.
    return soundIn(_dynamicSounds, r.stageIdStr + QStringLiteral("_ambience_") + QString::number(r.sceneNr));
}

std::optional<SoundData> ResourceManager::getCustomSound(const QString& filenamePrfx) const
{
    // Despite the parameter's name, the whole sound name must match; a mere beginning finds
    // nothing.
    return soundIn(_dynamicSounds, filenamePrfx);
}

std::optional<SoundData> ResourceManager::getGuiSound(const QString& name) const
{
    return soundIn(_staticSounds, name);
}

std::optional<SoundData> ResourceManager::getSelectSound(quint32 sceneNr) const
{
    // The id is empty until updateResourceManagerInitDAO() supplies a stage; without one there is
    // no name to look up.
    if (_initDAO.stageId.isEmpty())
        return std::nullopt;
    return soundIn(_dynamicSounds, _initDAO.stageId + QStringLiteral("_select_") + QString::number(sceneNr));
}

std::optional<SoundData> ResourceManager::getStartSound() const
{
    const QString name = _initDAO.stageId + QStringLiteral("_start");
    Debug::log(QStringLiteral("[ResourceManager] getStartSound: ") + name);
    return _initDAO.stageId.isEmpty() ? std::nullopt : soundIn(_dynamicSounds, name);
}

std::optional<SoundData> ResourceManager::getContinueSound() const
{
    return _initDAO.stageId.isEmpty() ? std::nullopt : soundIn(_dynamicSounds, _initDAO.stageId + QStringLiteral("_continue"));
}
