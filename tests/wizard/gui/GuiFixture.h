#pragma once

#include "wizard/WizardTestSupport.h"

#include "platform/GpuRenderer.h"
#include "platform/Stage.h"
#include "shell/components/PointerDriver.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/FontManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/WizardText.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"

#include <gtest/gtest.h>

// The wizard's controls on a GPU stage of a given size, as a wizard start
// sets them up: scaling, fonts, texts, the GUI package of that height and
// the controls' sounds, all from the generated package; the fonts of the
// asset package of the given quality ("lo" is a phone's).
class GuiFixture
{
public:
    explicit GuiFixture(QSizeF size = QSizeF(1180, 820), const QString& quality = QStringLiteral("hi"))
    {
        using namespace wizardtest;
        Clock::instance().reset();
        installPackage();
        WhiteLabelContext& brand = WhiteLabelContext::instance();
        if (!brand.isLoaded()) {
            brand.setAssetRoot(ResourceConfig::defaultAssetRoot());
            brand.loadNow();
        }
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(quality);
        StageManager::setUpScaling(qint32(size.width()), qint32(size.height()));
        FontManager::getInstance().init();
        WizardText::init();
        renderer = std::make_unique<GpuRenderer>(size, [] { return std::make_unique<DisplayObject>(); }, nullptr);
        renderer->start();
        Clock::instance().advance(16);
        auto& resources = ResourceManager::getInstance();
        resources.init(1);
        resources.enqueueStaticSound("gui");
        int loaded = 0;
        resources.addEventListener(ResourceManagerEvent::GUI_ASSETS_LOADED, [&](const Event&) { ++loaded; });
        resources.addEventListener(ResourceManagerEvent::STATIC_SOUNDS_LOADED, [&](const Event&) { ++loaded; });
        StageInitDAO record;
        resources.loadGuiAssets();
        resources.loadStaticSounds(&record);
        EXPECT_TRUE(runUntil([&] { return loaded == 2; }, 2000));
        GUIFactoryExtd::init();
    }
    ~GuiFixture()
    {
        renderer.reset();
        SoundPlayer::dispose();
        ResourceManager::dispose();
        WizardText::dispose();
        Clock::instance().reset();
    }

    DisplayObject& root() { return *renderer->root(); }
    Stage& stage() { return renderer->stage(); }
    PointerDriver pointer() { return PointerDriver(stage()); }
    static void advance(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 10)
            Clock::instance().advance(std::min<qint64>(10, ms - t));
    }
    // The centre of an object's content on the stage.
    static QPointF centreOf(const DisplayObject& object) { return wizardtest::centreOf(object); }

    std::unique_ptr<GpuRenderer> renderer;
};
