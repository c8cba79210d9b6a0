#pragma once

#include "wizard/WizardTestSupport.h"

#include "platform/ListenerScope.h"
#include "platform/Stage.h"
#include "services/FamilyMemberDAO.h"
#include "wizard/FontManager.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <gtest/gtest.h>

// The family stage's atlases ("hi", partners of 40 and a man of 50) and the controls' atlas
// loaded from the generated package, on a stage of the design size (one
// stage pixel per design unit), with the app's clock stepped by hand.
namespace wizardtest {

class FamilyAssets : public ::testing::Test
{
protected:
    static constexpr int W = 1256, H = 768;

    void SetUp() override
    {
        Clock::instance().reset();
        installPackage();
        auto& provider = WizardResolutionProvider::getInstance();
        provider.setAssetPackageSizeToUse("hi");
        provider.init(H);
        Scaler::SETUP_SCALE(1, provider.jsonCoordsResizeFac(), provider.designResolutionWidth(),
                            provider.designResolutionHeight(), W, H);
        SpriteMobile::SETUP_SCALE(1, W, H, W, H);
        FontManager::getInstance().init();
        record.stageIdStr = "01_intro";
        resources().init(1);
        for (const QString path : {"stageAssetsPkg/01_intro/stageAssets", "stageAssetsPkg/01_intro/partnerPackage/f40",
                                   "stageAssetsPkg/01_intro/partnerPackage/m40", "stageAssetsPkg/01_intro/partnerPackage/m50"})
            resources().enqueue(ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS));
        int loaded = 0;
        int gui = 0;
        ListenerScope loading;
        loading.listen(resources(), ResourceManagerEvent::ASSETS_LOADED, [&loaded](const Event&) { ++loaded; });
        loading.listen(resources(), ResourceManagerEvent::GUI_ASSETS_LOADED, [&gui](const Event&) { ++gui; });
        resources().loadAssets(&record);
        resources().loadGuiAssets();
        // Generous: the atlases decode several times slower under the sanitizers on a busy machine.
        ASSERT_TRUE(runUntil([&] { return loaded == 1 && gui == 1; }, 30000));
        stage.setStageSize(QSizeF(W, H));
        stage.setRoot(rootObject.get());
    }
    void TearDown() override
    {
        stage.setRoot(nullptr);
        rootObject.reset();
        Clock::instance().reset();
        ResourceManager::dispose();
        removePackage();
    }
    static ResourceManager& resources() { return ResourceManager::getInstance(); }
    DisplayObject& root() { return *stage.root(); }

    static FamilyMemberDAO member(const QString& gender, double age, qint32 internalId = 0)
    {
        FamilyMemberDAO m = FamilyMemberDAO::getUniqueInstance();
        m.gender = gender;
        m.age = age;
        m.internalId = internalId;
        return m;
    }
    // Steps the app's clock in frames of 16 ms (the last one shorter) by `ms`.
    static void step(qint64 ms)
    {
        const qint64 end = Clock::instance().now() + ms;
        while (Clock::instance().now() < end)
            Clock::instance().advance(std::min<qint64>(16, end - Clock::instance().now()));
    }

    StageInitDAO record;
    Stage stage;
    std::unique_ptr<DisplayObject> rootObject = std::make_unique<DisplayObject>();
};

} // namespace wizardtest
