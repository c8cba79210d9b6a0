/*
 * Shows the centre scene's clips while that scene is selected and leaves the container empty
 * otherwise. Each refresh frees the old clips and builds new ones, so no playing state carries
 * over from one refresh to the next. The records have to be bound through createInitDisplayObjects
 * first, because reading them unbound throws.
 */
#include "wizard/layertypes/Layertype_SelectedAnim.h"

#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"

Layertype_SelectedAnim::Layertype_SelectedAnim(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG)
    : Layertype_StaticBase(renderTarget, std::move(stageConfigJsonObj), layerDEBUG),
      _container(renderTarget->addChild(std::make_unique<SpriteMobile>()))
{
}

Layertype_SelectedAnim::~Layertype_SelectedAnim() = default;

void Layertype_SelectedAnim::createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO)
{
    bindRecords(stageInitDAO, sceneNrDAO);
}

void Layertype_SelectedAnim::updateSelectedState()
{
    // Freed ahead of the checks, so a scene that is no longer selected ends up with an empty
    // container.
    freeClips();
    const quint32 centre = centreSceneNr();
    const QJsonArray items = sceneItems(stageConfig().value("selectedLayer"), centre);
    // A scene counts as having no clips when its list is empty or its first entry is named "null";
    // entries after such a first one are not looked at.
    if (items.isEmpty() || items.first().toObject().value("name").toString() == QLatin1String("null") || !isSceneSelected(centre))
        return;
    for (const QJsonValue& item : items)
        addClip(item.toObject());
}

void Layertype_SelectedAnim::dispose()
{
    Layertype_StaticBase::dispose();
    if (!_container)
        return;
    freeClips();
    renderTarget().takeChild(_container);
    _container = nullptr;
}

void Layertype_SelectedAnim::freeClips()
{
    while (_container->numChildren() > 0) {
        // The unchecked cast relies on addClip putting nothing but AnimClipMobile objects into the
        // container.
        auto* clip = static_cast<AnimClipMobile*>(_container->getChildAt(_container->numChildren() - 1));
        clip->stop();
        clip->removeFromClock();
        // Its delayed start goes with it: the clip is the call's context.
        _container->takeChild(clip);
    }
}

void Layertype_SelectedAnim::addClip(const QJsonObject& item)
{
    const QString name = item.value("name").toString();
    auto clip = std::make_unique<AnimClipMobile>(resources().getTextures("selected_" + name), item.value("fps").toDouble());
    clip->setObjectName(name);
    clip->setPos(Scaler::getAbs_x(Scaler::truncate(item.value("x").toDouble())),
                 Scaler::getAbs_y(Scaler::truncate(item.value("y").toDouble())));
    clip->setLoop(item.value("loop").toBool());
    clip->stop();
    AnimClipMobile* shown = _container->addChild(std::move(clip));
    shown->addToClock();
    // Seconds become whole milliseconds: 1.5 gives 1500, and a missing delayTime gives 0.
    const qint64 delay = qint64(item.value("delayTime").toDouble() * 1000);
    wizardClock().delayedCall(delay, [shown] { shown->play(); }, shown);
}
