/*
 * Loads the pet stage's atlases and the control atlases into the ResourceManager singleton, then
 * checks texture lookup, scaling, tiling, freeing and the reading of stage configurations. The
 * fixture queues two packages, listens for both load events and waits until each has come, so a
 * test body starts with loaded textures. Teardown disposes of the singleton before the package is
 * removed. Freeing goes by name prefix, by package or by picture, and the tests follow what
 * remains in the lists of atlas names and loaded packages.
 */
#include "wizard/WizardTestSupport.h"

#include "platform/GpuRenderer.h"
#include "wizard/ImageMobile.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

// The pet stage's and the controls' atlases loaded from the package in storage.
class Resources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::instance().reset();
        installPackage();
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse("hi");
        WizardResolutionProvider::getInstance().init(820);
        record.stageIdStr = "03_pet";
        // contentScale() is virtual and called from SetUp, not from a constructor, so
        // ScaledResources' override takes effect.
        resources().init(contentScale());
        // section('/', -1) takes the last part of the path as the id: "03_pet" and "f40".
        for (const QString path : {"stageAssetsPkg/03_pet", "human/stage/03_pet/f40"})
            resources().enqueue(ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS));
        // The listeners go on before the loading starts; loadGuiAssets can send its event within
        // the call, as the second load in GuiAssetsLoadOncePerVisit shows.
        resources().addEventListener(ResourceManagerEvent::ASSETS_LOADED, [this](const Event&) { ++loaded; });
        resources().addEventListener(ResourceManagerEvent::GUI_ASSETS_LOADED, [this](const Event&) { ++gui; });
        resources().loadAssets(&record);
        resources().loadGuiAssets();
        // A failure here is fatal, so GoogleTest skips the test body and still runs TearDown.
        ASSERT_TRUE(runUntil([this] { return loaded == 1 && gui == 1; }, 1000));
    }
    void TearDown() override
    {
        ResourceManager::dispose();
        removePackage();
    }
    ResourceManager& resources() { return ResourceManager::getInstance(); }
    virtual double contentScale() const { return 1; }

    StageInitDAO record;
    int loaded = 0;
    int gui = 0;
};

// As the wizard loads them on a 1180 x 820 stage: the 768-high package's
// pictures are shown 820 / 768 times their pixel size.
class ScaledResources : public Resources
{
protected:
    double contentScale() const override { return 768.0 / 820; }
};

} // namespace

TEST_F(ScaledResources, StagePicturesCoverTheScaledDesignAndTheControlsKeepTheirPixels)
{
    const Texture background = resources().getTexture("bg_0");
    const ImageMobile image(background);
    // The shown size is the pixel size divided by the texture's scale: at 768 / 820 a picture 768
    // pixels wide is shown 820 wide.
    EXPECT_NEAR(image.boundingRect().width(), background.size().width() * 820.0 / 768, 1e-9);
    EXPECT_NEAR(image.boundingRect().height(), background.size().height() * 820.0 / 768, 1e-9);
    for (const Texture& frame : resources().getTextures("bg_"))
        EXPECT_DOUBLE_EQ(frame.scale, 768.0 / 820);
    EXPECT_EQ(resources().getGuiTexture("icon-close").scale, 1);
}

TEST_F(Resources, GuiAssetsLoadOncePerVisit)
{
    EXPECT_TRUE(ResourceManager::guiAssetsLoaded());
    resources().loadGuiAssets();
    EXPECT_EQ(gui, 2); // within the call
    EXPECT_FALSE(resources().getGuiTexture("icon-close").isNull());
    ResourceManager::dispose();
    EXPECT_FALSE(ResourceManager::guiAssetsLoaded());
}

TEST_F(Resources, TexturesAreFoundByNameAndByPrefix)
{
    const auto frames = resources().getTextures("idle_dog");
    ASSERT_EQ(frames.size(), 8);
    EXPECT_EQ(frames.first().name, "idle_dog_00000");
    // An unmatched prefix gives an empty list, while a single picture asked for by an unknown name
    // throws.
    EXPECT_TRUE(resources().getTextures("idle_cat").isEmpty());
    EXPECT_THROW(resources().getImage("bg_9"), ApplicationError);
    EXPECT_EQ(resources().getTextureAtlasNames("selected_human").size(), 3);
}

TEST_F(Resources, TiledImagesRepeatTheirTextureWithinTheCaps)
{
    const QSize glass = resources().getTexture("glass").size();
    EXPECT_EQ(resources().getImage("glass", 3, 1)->boundingRect().size().toSize(), QSize(glass.width() * 3, glass.height()));
    // A repeat count of 0 is taken as 1, so the picture keeps its own height.
    EXPECT_EQ(resources().getImage("glass", 3, 0)->boundingRect().size().toSize(), glass);
    const QSizeF capped = resources().getImage("glass", 100000, 100000)->boundingRect().size();
    EXPECT_LE(capped.width(), ResourceManager::MAX_TILED_SIDE);
    EXPECT_LE(capped.height(), ResourceManager::MAX_TILED_SIDE);
}

TEST_F(Resources, AtlasesAreFreedByPrefixAndByPackage)
{
    // With an empty id the three atlases stay, though an empty prefix would fit any name.
    resources().removeTextureAtlasFromRam(ResourceDAO({}, {}, ResourceDAO::ASSET_TYPE_ATLAS));
    EXPECT_EQ(resources().getTextureAtlasNames("selected_human").size(), 3);
    resources().removeTextureAtlasFromRam(ResourceDAO({}, "selected_human", ResourceDAO::ASSET_TYPE_ATLAS));
    EXPECT_TRUE(resources().getTextureAtlasNames("selected_human").isEmpty());
    // The selected_human atlases are gone by now, and freeing the stage's package takes the rest,
    // so both lists end empty.
    resources().removePackageFromRam(ResourceDAO("stageAssetsPkg/03_pet", "03_pet", ResourceDAO::ASSET_TYPE_ATLAS));
    EXPECT_TRUE(resources().getTextureAtlasNames().isEmpty());
    EXPECT_TRUE(resources().loadedPackages().isEmpty());
}

// Only atlases that hold nothing but the named pictures go; a picture still
// shown keeps its pixels, and a package goes with its last atlas.
TEST_F(Resources, AtlasesOfPicturesDoneWithAreReleasedWhole)
{
    const QStringList atlases = resources().getTextureAtlasNames();
    resources().releaseAtlasesOf({"idle_dog"}); // its atlas holds other pictures too
    EXPECT_EQ(resources().getTextureAtlasNames(), atlases);

    // This copy holds on to the texture across the release; its pixels must outlive the atlas
    // entry.
    const Texture shown = resources().getTextures("selected_human_2").first();
    resources().releaseAtlasesOf({"selected_human_2"});
    EXPECT_TRUE(resources().getTextures("selected_human_2").isEmpty());
    EXPECT_EQ(resources().getTextureAtlasNames().size(), atlases.size() - 1);
    EXPECT_FALSE(resources().getTextures("selected_human_1").isEmpty());
    EXPECT_FALSE(shown.toImage().isNull());
    // The package still has the atlases of selected_human_1 and selected_human_3, so it stays
    // listed.
    EXPECT_TRUE(resources().loadedPackages().contains("human/stage/03_pet/f40"));

    resources().releaseAtlasesOf({"selected_human_1", "selected_human_3"});
    EXPECT_TRUE(resources().getTextureAtlasNames("selected_human").isEmpty());
    EXPECT_EQ(resources().loadedPackages(), QStringList{"stageAssetsPkg/03_pet"});
    EXPECT_FALSE(resources().getTextures("idle_dog").isEmpty());
}

TEST_F(Resources, ConfigurationsAreReadAnewAndStayInTheirFolder)
{
    const QJsonObject first = resources().loadStageConfig("03_pet");
    EXPECT_EQ(first.value("scenesCount").toInt(), 4);
    EXPECT_EQ(resources().loadStageConfig("03_pet"), first);
    EXPECT_THROW(resources().loadStageConfig("../../credentials"), ApplicationError);
    EXPECT_THROW(resources().loadStageConfig("04_garden"), ApplicationError);
    // 2 << 20 is 2 MiB of blanks before an empty object. Blanks are valid JSON, so the size alone
    // must cause the refusal.
    overwrite("data/03_pet.json", QByteArray(2 << 20, ' ') + "{}");
    EXPECT_THROW(resources().loadStageConfig("03_pet"), ApplicationError); // over 1 MiB
    EXPECT_THROW(resources().loadAssets(nullptr), ApplicationError);
}
