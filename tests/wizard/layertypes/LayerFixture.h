#pragma once

#include "wizard/gui/GUI.h"
#include "wizard/WizardTestSupport.h"

#include "platform/Tween.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/layertypes/Layertype_StaticBase.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace wizardtest {

// The generated package in storage, the wizard's scaling set up for a 1180 x 820 stage,
// and a scene's records as a view would hold them; openStage loads a
// selection stage's atlases of the "hi" package.
class LayerFixture : public ::testing::Test
{
protected:
    static constexpr qint32 STAGE_W = 1180, STAGE_H = 820;

    void SetUp() override
    {
        Clock::instance().reset();
        installPackage();
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
        StageManager::setUpScaling(STAGE_W, STAGE_H);
    }
    void TearDown() override
    {
        runUntil([] { return false; }, 32); // frees what the layers retired
        ResourceManager::dispose();
        removePackage();
    }

    static ResourceManager& resources() { return ResourceManager::getInstance(); }
    static qint32 W() { return StageInitDAO::scaledDesignResolutionWidth(); }

    // The stage's atlases (one stage at a time, as the wizard holds them:
    // the stages share names such as "bg_0"), its configuration and a
    // view's records centred on `scene`.
    QJsonObject openStage(const QString& stageId, quint32 scene)
    {
        loadStage(stageId);
        config = resources().loadStageConfig(stageId);
        const quint32 count = quint32(config.value("scenesCount").toInt());
        record.stageIdStr = stageId;
        record.sceneNr = scene;
        record.selectedSceneStatesArr = std::make_shared<SceneStates>(SceneStates(count, 0));
        sceneNr.init(scene, count);
        return config;
    }

    void loadStage(const QString& stageId)
    {
        ResourceManager::dispose();
        resources().init(1);
        resources().enqueue(ResourceDAO("stageAssetsPkg/" + stageId, stageId, ResourceDAO::ASSET_TYPE_ATLAS));
        bool loaded = false;
        const ListenerId heard =
            resources().addEventListener(ResourceManagerEvent::ASSETS_LOADED, [&loaded](const Event&) { loaded = true; });
        StageInitDAO loading;
        loading.stageIdStr = stageId;
        resources().loadAssets(&loading);
        const bool done = runUntil([&] { return loaded; }, 2000);
        resources().removeEventListener(heard);
        ASSERT_TRUE(done) << stageId.toStdString();
    }

    void select(quint32 scene) { (*record.selectedSceneStatesArr)[scene] = 1; }

    // Runs one layer's enter tween as the view's group would.
    static void enter(const LayerTweens& tweens)
    {
        for (const auto& start : tweens)
            start([] {});
        Clock::instance().advanceFrames(1);
    }

    // A scroll as a scene drives it: the layers add the incoming scene, the
    // containers move by one scene width over "horizontalScrollTime", the
    // records name the new centre, the containers go back, the layers
    // settle. `during` runs while the containers move.
    void scroll(const QList<Layertype_StaticBase*>& layers, const QString& state, const std::function<void()>& during = {})
    {
        for (Layertype_StaticBase* layer : layers)
            layer->updateLayoutBeforeScroll(state);
        const bool left = state == GUI::SCROLLSTATE_LEFT;
        const qint64 ms = qint64(config.value("horizontalScrollTime").toDouble() * 1000);
        bool moved = false;
        for (Layertype_StaticBase* layer : layers)
            Tween::to(&layer->renderTarget(), ms, {{"x", layer->renderTarget().x() + (left ? -W() : W())}},
                      {.ease = "easeIn", .onComplete = [&moved] { moved = true; }});
        if (during)
            during();
        ASSERT_TRUE(runUntil([&] { return moved; }, ms + 1000));
        record.sceneNr = left ? sceneNr.sceneNr_right() : sceneNr.sceneNr_left();
        sceneNr.init(record.sceneNr, sceneNr.scenesCount());
        for (Layertype_StaticBase* layer : layers) {
            layer->renderTarget().setX(layer->renderTarget().x() + (left ? W() : -W()));
            layer->updateLayoutAfterScroll(state);
        }
    }

    template <class T> static QList<T*> childrenOf(const DisplayObject& target)
    {
        QList<T*> list;
        for (int i = 0; i < target.numChildren(); ++i)
            if (auto* child = dynamic_cast<T*>(target.getChildAt(i)))
                list << child;
        return list;
    }

    QJsonObject config;
    StageInitDAO record;
    SceneNrDAO sceneNr;
    SpriteMobile layerDEBUG;
};

// Replaces one scene's items of a per-scene list in a configuration.
inline void setSceneItems(QJsonObject& config, const QString& key, int scene, const QJsonArray& items)
{
    QJsonArray scenes = config.value(key).toArray();
    scenes[scene] = items;
    config.insert(key, scenes);
}

} // namespace wizardtest
