#pragma once

#include "platform/EventDispatcher.h"
#include "wizard/SingletonGuard.h"
#include "wizard/resourceManager/AssetLoader.h"
#include "wizard/resourceManager/ResourceDAO.h"
#include "wizard/resourceManager/ResourceManagerInitDAO.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <memory>
#include <optional>

class ImageMobile;
class SpriteMobile;
class StageInitDAO;

// The wizard's single source of pictures, sounds and stage configurations,
// all from the downloaded tree "assets/wizard/stages" in the storage folder.
// Four sets load apart: the stage set (character and current stage atlases,
// tracked per package), the GUI set (once per visit), the static sounds
// (once per visit) and the dynamic sounds (per stage). Every load ends in
// its completion notice or in LOAD_FAILED with the loader's message.
class ResourceManager : public QObject, public EventDispatcher, SingletonGuard<ResourceManager>
{
    Q_OBJECT

public:
    static inline const QString ROOT_FOLDER = QStringLiteral("assets/wizard/stages/");
    static inline const QString GFX_FOLDER = ROOT_FOLDER + QStringLiteral("gfx/");
    static inline const QString SND_FOLDER = ROOT_FOLDER + QStringLiteral("sound/");
    // Tiled images are capped: tiles per direction and pixels per side.
    static constexpr int MAX_TILES = 64;
    static constexpr int MAX_TILED_SIDE = 16384;

    struct OS
    {
        static inline const QString ANDROID = QStringLiteral("Android");
        static inline const QString iOS = QStringLiteral("iOS");
        static inline const QString MAC = QStringLiteral("Mac");
        static inline const QString WIN = QStringLiteral("Win");
    };

    static ResourceManager& getInstance();
    static bool exists();
    static bool guiAssetsLoaded() { return s_guiAssetsLoaded; }
    // The storage folder that holds "assets/wizard/stages".
    static QString storageRoot();
    // The device OS name from a manufacturer text (Win, Mac, Android, iOS, or the text).
    static QString osFromManufacturer(const QString& manufacturer);

    void init(double contentScaleFactor);
    QString deviceFolder() const { return _os == OS::ANDROID ? QStringLiteral("aos") : QStringLiteral("ios"); }
    void updateResourceManagerInitDAO(const ResourceManagerInitDAO& dao) { _initDAO = dao; }

    // The stage's configuration; throws a load error for a missing, broken or
    // oversized file, or for a stage id that would leave the data folder.
    QJsonObject loadStageConfig(const QString& stageIdStr) const;

    void enqueue(const ResourceDAO& resourceDao);
    void enqueueStaticSound(const QString& dirname);
    void enqueueDynamicSound(const QString& dirname);
    void loadAssets(const StageInitDAO* stageInitDAO);
    void loadStaticSounds(const StageInitDAO* stageInitDAO);
    void loadDynamicSounds(const StageInitDAO* stageInitDAO);
    void loadGuiAssets();

    void removeTextureAtlasFromRam(const ResourceDAO& r);
    // Frees every atlas that the package of `r.assetFileOrDirname` brought.
    void removePackageFromRam(const ResourceDAO& r);
    // Drops the stage atlases all of whose pictures start with one of
    // `prefixes`: for pictures the stage will not ask for again. A picture
    // still shown keeps its pixels until it goes.
    void releaseAtlasesOf(const QStringList& prefixes);
    QStringList loadedPackages() const { return _packageAtlases.keys(); }
    void purgeDynamicSounds() { _dynamicSounds.clear(); }
    static void dispose();

    std::unique_ptr<ImageMobile> getImage(const QString& textureName, int hTile = 0, int vTile = 0) const;
    std::unique_ptr<SpriteMobile> getImageSprite(const QString& textureName, int hTile = 0, int vTile = 0) const;
    std::unique_ptr<ImageMobile> getGuiImage(const QString& textureName) const;
    Texture getGuiTexture(const QString& textureName) const;
    Texture getTexture(const QString& textureName) const;
    QList<Texture> getTextures(const QString& subTextureName) const;
    QStringList getTextureAtlasNames(const QString& prefix = {}, QStringList* out = nullptr) const;
    void debugTraceAllAtlasNamesInRam() const;

    std::optional<SoundData> getAmbienceSound() const;
    std::optional<SoundData> getStageViewAmbienceSound(const StageInitDAO& stageInitDAO) const;
    std::optional<SoundData> getCustomSound(const QString& filenamePrfx) const;
    std::optional<SoundData> getGuiSound(const QString& name) const;
    std::optional<SoundData> getSelectSound(quint32 sceneNr) const;
    std::optional<SoundData> getStartSound() const;
    std::optional<SoundData> getContinueSound() const;

    double contentScaleFactor() const { return _contentScaleFactor; }

    ResourceManager();
    ~ResourceManager() override;

private:
    QString absolute(const QString& relative) const;
    void loadSet(AssetLoader& loader, const StageInitDAO* record, const QString& doneType,
                 std::function<void(const AssetLoader::Result&)> keep);
    void fail(const QString& message);
    // Drops the named stage atlases and any package left without one.
    void forgetStageAtlases(const QStringList& atlasNames);
    Texture findIn(const QMap<QString, TextureAtlas>& set, const QString& name) const;
    static std::optional<SoundData> soundIn(const QMap<QString, SoundData>& set, const QString& name);

    static inline bool s_guiAssetsLoaded = false;

    double _contentScaleFactor = 1;
    QString _os;
    QString _package;
    ResourceManagerInitDAO _initDAO;
    AssetLoader _stageLoader, _guiLoader, _staticLoader, _dynamicLoader;
    QStringList _stageQueuePackages;
    QMap<QString, TextureAtlas> _stageAtlases;
    QMap<QString, QStringList> _packageAtlases; // package path -> its atlas names
    QMap<QString, TextureAtlas> _guiAtlases;
    QMap<QString, SoundData> _staticSounds;
    QMap<QString, SoundData> _dynamicSounds;
};
