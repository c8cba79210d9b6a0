#pragma once

#include "wizard/layertypes/Layertype_StaticBase.h"

#include <QStringList>

class ImageMobile;

// One wide background picture per scene, chosen by scene number from a list
// of texture names, centred on the stage. Each picture is one scene width
// wide, so the incoming one, laid edge to edge, lands on the centred place.
class Layertype_Landscape : public Layertype_StaticBase
{
public:
    Layertype_Landscape(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QStringList usedImagesAssetIds,
                        SpriteMobile* layerDEBUG);
    ~Layertype_Landscape() override;

    void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO) override;
    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;
    void updateSelectedState() override {}
    void dispose() override;

    // The shown pictures, left to right.
    const QList<ImageMobile*>& images() const { return _images; }

protected:
    LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime) override;

private:
    std::unique_ptr<ImageMobile> imageOf(quint32 sceneNr) const;
    static void centre(ImageMobile& image);

    QStringList _textureNames;
    std::unique_ptr<ImageMobile> _initialImage; // built, not yet shown
    QList<ImageMobile*> _images;                // children of the render target
};
