#pragma once

#include "wizard/layertypes/GenericContainer.h"
#include "wizard/layertypes/Layertype_StaticBase.h"

// Shows display objects that the view builds itself (skies, masks), one
// list per scene, at the places they had when the layer was made. Objects
// are moved in and out, never rebuilt; the view frees those it keeps.
class Layertype_GenericContainer : public Layertype_StaticBase
{
public:
    using DisplayObjects = QList<QList<DisplayObject*>>;

    Layertype_GenericContainer(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, QJsonObject layer_scenesPropData,
                               const DisplayObjects& displayObjVec, SpriteMobile* layerDEBUG);

    void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO) override;
    LayerTweens initLayout(const QString& layerScrollBuilderType);
    void updateLayoutBeforeScroll(const QString& scrollstate) override;
    void updateLayoutAfterScroll(const QString& scrollstate) override;
    void updateSelectedState() override {}
    void dispose() override;

protected:
    LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime) override;

private:
    void show(quint32 sceneNr, qreal offset);

    QJsonObject _scenesProp;
    QList<QList<GenericContainer>> _containers;
};
