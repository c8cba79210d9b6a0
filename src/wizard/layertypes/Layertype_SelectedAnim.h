#pragma once

#include "wizard/layertypes/Layertype_StaticBase.h"

class AnimClipMobile;

// The clips that exist only while the centre scene is selected, from the
// configuration's "selectedLayer" list. Every refresh rebuilds them, each
// starting afresh after its delay. No enter tween; scrolls leave it alone.
class Layertype_SelectedAnim : public Layertype_StaticBase
{
public:
    Layertype_SelectedAnim(SpriteMobile* renderTarget, QJsonObject stageConfigJsonObj, SpriteMobile* layerDEBUG);
    ~Layertype_SelectedAnim() override;

    void createInitDisplayObjects(StageInitDAO& stageInitDAO, SceneNrDAO& sceneNrDAO) override;
    void updateLayoutBeforeScroll(const QString&) override {}
    void updateLayoutAfterScroll(const QString&) override {}
    void updateSelectedState() override;
    void dispose() override;

    SpriteMobile* container() const { return _container; }

protected:
    LayerTweens _initLayout(const QString&, double, double) override { return {}; }

private:
    void freeClips();
    void addClip(const QJsonObject& item);

    SpriteMobile* _container; // a child of the render target
};
