#pragma once

#include "wizard/layertypes/Layertype_StaticBase.h"

class ImageMobile;

// Still images of each scene from a per-scene item list: optionally
// repeated, mirrored, and moving on an idle and a selected move. Between
// scrolls it holds the centre scene's images only; after a scroll it builds
// them afresh.
class Layertype_Tile : public Layertype_StaticBase
{
public:
    Layertype_Tile(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QJsonObject layer_scenesPropData,
                   QJsonArray layer_scenesImagesDataArr, SpriteMobile* layerDEBUG);

    void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO) override;
    LayerTweens initLayout(const QString& layerScrollBuilderType);
    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;
    void updateSelectedState() override;
    void dispose() override;

    // The scene an image was built for.
    static quint32 sceneNrOf(const DisplayObject& image);

protected:
    LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime) override;
    // Builds the listed scenes side by side, the first at offset deltaX.
    virtual void instanciateImages(qint32 deltaX, const QList<quint32>& usedSceneNumbersArr);
    // Takes every image's moves off the clock and frees every child.
    void clearImages();
    const QJsonObject& scenesProp() const { return _scenesProp; }

private:
    void buildImage(const QJsonObject& item, quint32 sceneNr, qint32 deltaX);

    QJsonObject _scenesProp;
    QJsonArray _scenesImages;
};
