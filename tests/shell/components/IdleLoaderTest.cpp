/*
 * Checks the size, frame-by-frame drawing, spoke brightness and running state of IdleLoader. The
 * Clock's frames move its counter on while it runs, and spokeAlpha turns a spoke index and that
 * counter into an opacity.
 */
#include "shell/components/IdleLoader.h"

#include "StageFixture.h"

class IdleLoaderTest : public StageFixture
{
};

TEST_F(IdleLoaderTest, ReportsTwiceItsRadiusTimesItsScale)
{
    IdleLoader loader;
    loader.setUniformScale(0.5);
    // Half scale gives 50, so the unscaled loader measures 100 across.
    EXPECT_DOUBLE_EQ(loader.width(), 50);
    EXPECT_DOUBLE_EQ(loader.height(), 50);
}

TEST_F(IdleLoaderTest, DrawsNothingBeforeItsFirstFrame)
{
    auto* loader = show(std::make_unique<IdleLoader>());
    EXPECT_TRUE(loader->graphics().isEmpty());
    Clock::instance().advanceFrames(1);
    EXPECT_FALSE(loader->graphics().isEmpty());
}

TEST_F(IdleLoaderTest, BrightestSpokeRunsRoundOncePerTwelveFrames)
{
    for (int counter : {0, 12, 24})
        EXPECT_DOUBLE_EQ(IdleLoader::spokeAlpha(0, counter), 1.0) << counter;
    // One frame later the brightest is spoke 11, the one clockwise of spoke 0,
    // and spoke 0 has faded to the dimmest step.
    EXPECT_DOUBLE_EQ(IdleLoader::spokeAlpha(11, 1), 1.0);
    // These figures fit 1 - ((spoke + counter) % 12) / 12: spoke 0 at counter 1 gives 11/12, and
    // spoke 11 at counter 0 gives 1/12.
    EXPECT_DOUBLE_EQ(IdleLoader::spokeAlpha(0, 1), 1.0 - 1.0 / 12);
    EXPECT_DOUBLE_EQ(IdleLoader::spokeAlpha(1, 0), 1.0 - 1.0 / 12);
    EXPECT_NEAR(IdleLoader::spokeAlpha(11, 0), 1.0 / 12, 1e-12);

    auto* loader = show(std::make_unique<IdleLoader>());
    Clock::instance().advanceFrames(1);
    const QImage first = loader->renderToImage();
    Clock::instance().advanceFrames(11);
    EXPECT_NE(loader->renderToImage(), first);
    // Counter 13 draws the same picture as counter 1, since both leave 1 when divided by 12.
    Clock::instance().advanceFrames(1);
    EXPECT_EQ(loader->frameCounter(), 13);
    EXPECT_EQ(loader->renderToImage(), first);
}

TEST_F(IdleLoaderTest, SpinsOnlyWhileOnTheStageOrStarted)
{
    auto* loader = show(std::make_unique<IdleLoader>());
    EXPECT_TRUE(loader->isRunning());
    Clock::instance().advanceFrames(3);
    EXPECT_EQ(loader->frameCounter(), 3);

    root->removeChild(loader);
    EXPECT_FALSE(loader->isRunning());
    Clock::instance().advanceFrames(3);
    EXPECT_EQ(loader->frameCounter(), 3);

    loader->start();
    // The second start has no effect: two frames take the counter from 3 to 5, not to 7.
    loader->start();
    Clock::instance().advanceFrames(2);
    EXPECT_EQ(loader->frameCounter(), 5);
    loader->stop();
    EXPECT_FALSE(loader->graphics().isEmpty()) << "the last drawing stays";
}
