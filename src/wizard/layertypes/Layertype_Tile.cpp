/*
 * Builds a scene's still images from its item list and tags each with its scene number, which
 * later tells the centre scene's images from those scrolling in. Before a scroll the incoming
 * scene is added beside the present one; afterwards everything is cleared and the new centre scene
 * is built at offset 0. Idle and selected moves are given to centre images only.
 */
#include "wizard/layertypes/Layertype_Tile.h"

#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/Util.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/resourceManager/ResourceManager.h"

#include <algorithm>

namespace {
const char* const SCENE_NR_PROPERTY = "layerSceneNr";

// A missing coordinate enters the scaling as 0.
qint32 designX(const QJsonObject& item, const char* key) { return Scaler::getAbs_x(Scaler::truncate(item.value(key).toDouble())); }
qint32 designY(const QJsonObject& item, const char* key) { return Scaler::getAbs_y(Scaler::truncate(item.value(key).toDouble())); }

// The image's move entry in stage pixels, its target shifted like the image.
QVariantMap moveOf(const QJsonObject& move, qint32 deltaX)
{
    return {{"x2", designX(move, "x2") + deltaX}, {"y2", designY(move, "y2")}, {"time", move.value("time").toDouble()},
            {"loop", move.value("loop").toBool()}, {"pingPong", move.value("pingPong").toBool()}};
}
} // namespace

Layertype_Tile::Layertype_Tile(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QJsonObject layer_scenesPropData,
                               QJsonArray layer_scenesImagesDataArr, SpriteMobile* layerDEBUG)
    : Layertype_StaticBase(renderTarget, std::move(stageConfigJsonObj), layerDEBUG),
      _scenesProp(std::move(layer_scenesPropData)), _scenesImages(std::move(layer_scenesImagesDataArr))
{
}

void Layertype_Tile::createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    bindRecords(stageInitDAO, sceneNrDAO);
}

LayerTweens Layertype_Tile::initLayout(const QString& layerScrollBuilderType)
{
    return initLayoutWith(layerScrollBuilderType, _scenesProp);
}

LayerTweens Layertype_Tile::_initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime)
{
    instanciateImages(0, {centreSceneNr()});
    return LayerScrollBuilder::buildTweenAnim(layerScrollBuilderType, renderTarget(), stageInitDAO(), fadeInTime, delayTime);
}

void Layertype_Tile::updateLayoutBeforeScroll(const QString& scrollstate)
{
    const Incoming in = incoming(scrollstate);
    // Adds to what is shown: the outgoing scene's images stay until updateLayoutAfterScroll clears
    // them.
    instanciateImages(in.offset, {in.sceneNr});
}

void Layertype_Tile::updateLayoutAfterScroll(const QString& scrollstate)
{
    // Called only for its check: an unknown state throws before any image is cleared.
    isLeft(scrollstate);
    clearImages();
    instanciateImages(0, {centreSceneNr()});
}

void Layertype_Tile::updateSelectedState()
{
    const quint32 centre = centreSceneNr();
    // Images of a scene that is scrolling in carry another number and are passed over.
    for (int i = 0; i < renderTarget().numChildren(); ++i)
        if (auto* image = dynamic_cast<ImageMobile*>(renderTarget().getChildAt(i)); image && sceneNrOf(*image) == centre)
            image->playSelectedMoveTween();
}

void Layertype_Tile::dispose()
{
    Layertype_StaticBase::dispose();
    clearImages();
}

quint32 Layertype_Tile::sceneNrOf(const DisplayObject& image)
{
    // An object without the property reads as 0, the same as an image of scene 0.
    return image.property(SCENE_NR_PROPERTY).toUInt();
}

void Layertype_Tile::clearImages()
{
    // Both moves of every image are disposed of before the first child is freed.
    for (int i = 0; i < renderTarget().numChildren(); ++i)
        if (auto* image = dynamic_cast<ImageMobile*>(renderTarget().getChildAt(i))) {
            image->disposeIdleMoveTween();
            image->disposeSelectedMoveTween();
        }
    freeChildren();
}

void Layertype_Tile::instanciateImages(qint32 deltaX, const QList<quint32>& usedSceneNumbersArr)
{
    for (const quint32 sceneNr : usedSceneNumbersArr) {
        for (const QJsonValue& item : sceneItems(_scenesImages, sceneNr))
            if (item.toObject().value("name").toString() != QLatin1String("null"))
                buildImage(item.toObject(), sceneNr, deltaX);
        // Each further scene sits one width on: with a width of 1000 and a start of 0, the second
        // scene is built at 1000.
        deltaX += sceneWidth();
    }
}

void Layertype_Tile::buildImage(const QJsonObject& item, quint32 sceneNr, qint32 deltaX)
{
    const QString name = item.value("name").toString();
    // A missing, zero or negative count becomes 1, so the image is always asked for with at least
    // one tile each way.
    const int hTiles = std::max(1, item.value("hTiles").toInt(1));
    const int vTiles = std::max(1, item.value("vTiles").toInt(1));
    std::unique_ptr<ImageMobile> image = resources().getImage(name, hTiles, vTiles);
    image->setPos(designX(item, "x") + deltaX, designY(item, "y"));
    // Negates the scale the image came with instead of setting -1, so its size is kept.
    if (item.value("flip_x").toBool())
        image->setScaleX(-image->scaleX());
    // An incoming image therefore stands still until the rebuild after the scroll, when its scene
    // is the centre one.
    if (sceneNr == centreSceneNr()) {
        if (item.contains("idle_move"))
            image->setIdleMove(moveOf(item.value("idle_move").toObject(), deltaX));
        if (item.contains("selected_move"))
            image->setSelectedMove(moveOf(item.value("selected_move").toObject(), deltaX));
        image->playIdleMoveTween();
    }
    // The unique part keeps names distinct when a scene lists the same picture twice.
    image->setObjectName(name + "_" + QString::number(sceneNr) + "_" + Util::uniqueId());
    image->setProperty(SCENE_NR_PROPERTY, sceneNr);
    renderTarget().addChild(std::move(image));
}
