#pragma once

#include "wizard/stageViews/IStageViewBase.h"

#include <QJsonObject>
#include <QString>

class DisplayObject;
class SceneNrDAO;

// A scene as the engine drives it. The scene is a display object: the
// stage controller listens on displayObject() for the StageViewEvent types,
// which the scene sends on itself.
class IStageView : public IStageViewBase
{
public:
    // Builds the layers and runs the init animation, at whose end the scene
    // sends "StageViewEvent.onInitAnimComplete" exactly once.
    virtual void init() = 0;
    // Flips the centre scene's selection between 0 and 1.
    virtual void selectScene() = 0;
    // The scene itself, for listening and for placing it on the display list.
    virtual DisplayObject& displayObject() = 0;
    virtual void dispose() = 0;
    // Detaches the scene; with `dispose` it also disposes it.
    virtual void removeFromParent(bool dispose = false) = 0;
    virtual const SceneNrDAO& sceneNrDAO() const = 0;
    // GUI::SCROLLSTATE_LEFT / _RIGHT from the start of a scroll, empty
    // once the finished scroll has reached the layers.
    virtual QString gui_lastScrollState() const = 0;
    // The same object as getStageInitDAO().
    virtual std::shared_ptr<StageInitDAO> stageInitDAO() = 0;
    virtual const QJsonObject& stageConfigJsonObj() const = 0;
    // Brings in the left neighbour: "onScrollStart" at once, the scenery
    // moves one design width to the right, then the left neighbour is the
    // centre scene and "StageViewEvent.onScrollComplete" follows.
    virtual void scrollRight() = 0;
    // The mirror image: brings in the right neighbour.
    virtual void scrollLeft() = 0;
};
