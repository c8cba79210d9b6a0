/*
 * Moves ready-made display objects in and out of the render target by scene number. The
 * constructor records where each object stands, and show() places it relative to that record: at
 * an offset before a scroll, at its home position after it. The objects therefore have to be in
 * place before the layer is made.
 */
#include "wizard/layertypes/Layertype_GenericContainer.h"

#include "wizard/SpriteMobile.h"
#include "wizard/layertypes/LayerScrollBuilder.h"

Layertype_GenericContainer::Layertype_GenericContainer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj,
                                                       QJsonObject layer_scenesPropData, const DisplayObjects& displayObjVec,
                                                       SpriteMobile* layerDEBUG)
    : Layertype_StaticBase(renderTarget, std::move(stageConfigJsonObj), layerDEBUG), _scenesProp(std::move(layer_scenesPropData))
{
    for (const QList<DisplayObject*>& scene : displayObjVec) {
        QList<GenericContainer> records;
        for (DisplayObject* object : scene)
            records << GenericContainer(object);
        // A scene without objects still gets its empty list, because the position in _containers
        // is the scene number.
        _containers << records;
    }
}

void Layertype_GenericContainer::createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    bindRecords(stageInitDAO, sceneNrDAO);
}

LayerTweens Layertype_GenericContainer::initLayout(const QString& layerScrollBuilderType)
{
    return initLayoutWith(layerScrollBuilderType, _scenesProp);
}

LayerTweens Layertype_GenericContainer::_initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime)
{
    show(centreSceneNr(), 0);
    return LayerScrollBuilder::buildTweenAnim(layerScrollBuilderType, renderTarget(), stageInitDAO(), fadeInTime, delayTime);
}

// The outgoing scene's objects stay on the layer, so both scenes are visible during the scroll.
void Layertype_GenericContainer::updateLayoutBeforeScroll(const QString& scrollstate)
{
    const Incoming in = incoming(scrollstate);
    show(in.sceneNr, in.offset);
}

void Layertype_GenericContainer::updateLayoutAfterScroll(const QString& scrollstate)
{
    isLeft(scrollstate); // only the two scroll states are known
    renderTarget().removeChildren(); // kept: the objects come back with their scene
    // Reads the centre scene number anew, so it must already name the scene that came in.
    show(centreSceneNr(), 0);
}

// The records go last; a later show() would then find no scene and add nothing.
void Layertype_GenericContainer::dispose()
{
    Layertype_StaticBase::dispose();
    freeChildren();
    _containers.clear();
}

void Layertype_GenericContainer::show(quint32 sceneNr, qreal offset)
{
    // value() gives an empty list for a scene number beyond the end, so such a scene shows
    // nothing.
    for (const GenericContainer& record : _containers.value(qsizetype(sceneNr))) {
        DisplayObject* object = record.displayObj();
        // The record holds a QPointer, which turns null when the view has deleted the object.
        if (!object)
            continue;
        // Set from the home position and not from the current one, so offsets don't add up over
        // scrolls: a home x of 40 becomes 1040 at offset 1000 and 40 again at offset 0.
        object->setPos(record.initialX() + offset, record.initialY());
        renderTarget().addChild(object);
    }
}
