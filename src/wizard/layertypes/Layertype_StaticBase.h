#pragma once

#include "platform/EventDispatcher.h"
#include "wizard/stageManager/ObservedTweenDAO.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <memory>

class DisplayObject;
class ResourceManager;
class SceneNrDAO;
class SpriteMobile;
class StageInitDAO;

// A layer's enter tweens, made but not started: the view registers them in
// its observed tween group, which starts them.
using LayerTweens = QList<ObservedTweenDAO::Starter>;

// The contract of every layer of a selection stage's view. A layer fills one
// container of the view (its render target) from the stage configuration
// and keeps it up to date around scrolls and selections; the view moves the
// container. The layer reads the view's working stage record and scene
// numbers by reference: the view changes both in place when a scroll ends.
class Layertype_StaticBase : public EventDispatcher
{
public:
    Layertype_StaticBase(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG);
    ~Layertype_StaticBase() override;

    // Each concrete type replaces these five; the base throws "do override".
    virtual void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO);
    virtual void updateLayoutBeforeScroll(const QString& scrollstate);
    virtual void updateLayoutAfterScroll(const QString& scrollstate);
    virtual void updateSelectedState();
    virtual void dispose();

    SpriteMobile& renderTarget() const { return *_renderTarget; }

protected:
    virtual LayerTweens _initLayout(const QString& layerScrollBuilderType, double fadeInTime, double delayTime);

    // initLayout of the types with a property entry: its enter time and delay.
    LayerTweens initLayoutWith(const QString& layerScrollBuilderType, const QJsonObject& scenesProp);
    void bindRecords(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO);
    StageInitDAO& stageInitDAO() const;
    const SceneNrDAO& sceneNrDAO() const;
    quint32 centreSceneNr() const;
    bool isSceneSelected(quint32 sceneNr) const;

    // The scene that comes in with a scroll and its offset from the centre:
    // the right neighbour at +W for "SCROLLSTATE_LEFT", the left at -W for
    // "SCROLLSTATE_RIGHT". Throws for any other state.
    struct Incoming
    {
        quint32 sceneNr;
        qint32 offset;
    };
    Incoming incoming(const QString& scrollstate) const;
    static bool isLeft(const QString& scrollstate);
    // The scene width W: one scroll step in stage pixels.
    static qint32 sceneWidth();

    // The `key` entry of the scene's item list: that scene's items.
    static QJsonArray sceneItems(const QJsonValue& perSceneList, quint32 sceneNr);
    // Frees a display object at the next turn of the wizard's clock: it may be
    // the very clip whose notice is being handled.
    static void retire(std::unique_ptr<DisplayObject> object);
    // Removes and frees every child of the render target.
    void freeChildren();

    const QJsonObject& stageConfig() const { return _stageConfigJsonObj; }
    ResourceManager& resources() const { return _resources; }

private:
    SpriteMobile* _renderTarget;
    QJsonObject _stageConfigJsonObj;
    ResourceManager& _resources;
    SpriteMobile* _layerDEBUG;
    StageInitDAO* _stageInitDAO = nullptr;
    SceneNrDAO* _sceneNrDAO = nullptr;
};
