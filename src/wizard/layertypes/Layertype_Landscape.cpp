/*
 * Keeps a row of background pictures in _images, ordered from left to right as they stand on the
 * stage. The first picture is built early and shown by the layout step; a scroll adds one at the
 * end it comes from, and the step after the scroll removes the one at the other end and centres
 * the rest.
 */
#include "wizard/layertypes/Layertype_Landscape.h"

#include "shell/ApplicationError.h"
#include "wizard/ImageMobile.h"
#include "wizard/SpriteMobile.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/StageInitDAO.h"

Layertype_Landscape::Layertype_Landscape(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj,
                                         QStringList usedImagesAssetIds, SpriteMobile* layerDEBUG)
    : Layertype_StaticBase(renderTarget, std::move(stageConfigJsonObj), layerDEBUG), _textureNames(std::move(usedImagesAssetIds))
{
}

Layertype_Landscape::~Layertype_Landscape() = default;

void Layertype_Landscape::createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    bindRecords(stageInitDAO, sceneNrDAO);
    // Built ahead of the layout, so a scene without a picture fails here and not when the layer is
    // shown.
    _initialImage = imageOf(centreSceneNr());
}

LayerTweens Layertype_Landscape::_initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime)
{
    // Moving the picture out leaves the pointer null, so a second layout adds no second picture.
    if (_initialImage) {
        ImageMobile* image = renderTarget().addChild(std::move(_initialImage));
        image->setY(0);
        centre(*image);
        _images = {image};
    }
    return LayerScrollBuilder::buildTweenAnim(layerScrollBuilderType, renderTarget(), stageInitDAO(), fadeInTime, delayTime);
}

void Layertype_Landscape::updateLayoutBeforeScroll(const QString& scrollstate)
{
    const Incoming in = incoming(scrollstate);
    if (_images.isEmpty())
        throw ApplicationError(QStringLiteral("landscape layer scrolled before its layout"));
    ImageMobile* image = renderTarget().addChild(imageOf(in.sceneNr));
    // A positive offset means the scene comes in from the right. Next to a picture at x 0 with
    // width 1000 the new one stands at 1000; from the left it would stand at minus its own width.
    if (in.offset > 0) {
        image->setX(_images.last()->x() + _images.last()->width());
        _images.append(image);
    } else {
        image->setX(_images.first()->x() - image->width());
        _images.prepend(image);
    }
}

void Layertype_Landscape::updateLayoutAfterScroll(const QString& scrollstate)
{
    if (_images.size() < 2)
        return; // nothing came in
    // This is the picture that went out of view, on the left or the right side according to the
    // scroll.
    ImageMobile* left = isLeft(scrollstate) ? _images.takeFirst() : _images.takeLast();
    renderTarget().takeChild(left);
    centre(*_images.first());
}

// _images holds bare pointers to the render target's children, so it is emptied before they are
// freed. The initial picture is reset in case the layout never took it.
void Layertype_Landscape::dispose()
{
    Layertype_StaticBase::dispose();
    _images.clear();
    _initialImage.reset();
    freeChildren();
}

std::unique_ptr<ImageMobile> Layertype_Landscape::imageOf(quint32 sceneNr) const
{
    if (sceneNr >= quint32(_textureNames.size()))
        throw ApplicationError(QStringLiteral("no background picture for scene %1").arg(sceneNr));
    return resources().getImage(_textureNames.at(qsizetype(sceneNr)));
}

// A picture wider than the stage gets a negative x: 2000 on a stage of 800 gives 400 - 1000 =
// -600.
void Layertype_Landscape::centre(ImageMobile& image)
{
    image.setX(StageInitDAO::viewWidth() / 2 - image.width() / 2);
}
