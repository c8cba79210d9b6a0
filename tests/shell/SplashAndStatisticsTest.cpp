#include "shell/ApplicationPreloaderView.h"
#include "shell/StatisticsOverlay.h"

#include "components/StageFixture.h"
#include "shell/ApplicationModel.h"

#include <QFileInfo>

class SplashAndStatisticsTest : public StageFixture
{
protected:
    void TearDown() override
    {
        ApplicationModel::DebugPerformanceEnabled = false;
        StageFixture::TearDown();
    }
    ApplicationPreloaderView* splashOn(QSizeF stageSize, bool smartphone)
    {
        stage->setStageSize(stageSize);
        return static_cast<ApplicationPreloaderView*>(
            root->addChildAt(std::make_unique<ApplicationPreloaderView>(root, smartphone).release(), 0));
    }
};

TEST_F(SplashAndStatisticsTest, PhoneSplashIsChosenByTheStageHeight)
{
    struct Case
    {
        qreal height;
        QString picture;
    } cases[] = {{2436, ApplicationPreloaderView::PreloaderIX},
                 {2208, ApplicationPreloaderView::Preloader6S},
                 {1334, ApplicationPreloaderView::ImgMobile},
                 {1792, ApplicationPreloaderView::ImgMobile}};
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationPreloaderView::pictureFor(true, c.height), c.picture) << c.height;
    for (qreal height : {2436.0, 2208.0, 768.0, 1536.0})
        EXPECT_EQ(ApplicationPreloaderView::pictureFor(false, height), ApplicationPreloaderView::Img) << height;
}

TEST_F(SplashAndStatisticsTest, EveryPackagedSplashPictureExists)
{
    for (const QString& picture : {ApplicationPreloaderView::Img, ApplicationPreloaderView::ImgMobile,
                                   ApplicationPreloaderView::PreloaderIX, ApplicationPreloaderView::Preloader6S})
        EXPECT_TRUE(QFileInfo::exists(ApplicationPreloaderView::picturePath(picture))) << picture.toStdString();
}

TEST_F(SplashAndStatisticsTest, SplashStretchesToTheStageTenMillisecondsAfterEntering)
{
    ApplicationPreloaderView* splash = splashOn(QSizeF(1125, 2436), true);
    EXPECT_EQ(splash->shownPicture(), ApplicationPreloaderView::PreloaderIX);
    EXPECT_EQ(splash->numChildren(), 1);
    Clock::instance().advance(9);
    EXPECT_DOUBLE_EQ(splash->scaleX(), 1);
    Clock::instance().advance(1);
    EXPECT_NEAR(splash->width(), 1125, 1e-9);
    EXPECT_NEAR(splash->height(), 2436, 1e-9);
    EXPECT_EQ(root->getChildAt(0), splash);
}

TEST_F(SplashAndStatisticsTest, SplashIsDistortedRatherThanLetterboxed)
{
    ApplicationPreloaderView* splash = splashOn(QSizeF(1000, 1000), false);
    Clock::instance().advance(ApplicationPreloaderView::FIT_DELAY);
    EXPECT_NEAR(splash->width(), 1000, 1e-9);
    EXPECT_NEAR(splash->height(), 1000, 1e-9);
    EXPECT_NE(splash->scaleX(), splash->scaleY());
}

TEST_F(SplashAndStatisticsTest, StatisticsOverlayOnlyBehindItsSwitch)
{
    EXPECT_EQ(StatisticsOverlay::showIfEnabled(root), nullptr);
    EXPECT_EQ(root->numChildren(), 0);

    ApplicationModel::DebugPerformanceEnabled = true;
    StatisticsOverlay* overlay = StatisticsOverlay::showIfEnabled(root);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->pos(), QPointF(0, 0));
    auto* later = root->addChild(std::make_unique<DisplayObject>());
    EXPECT_GT(overlay->zValue(), later->zValue()) << "above what the app adds afterwards";
}

TEST_F(SplashAndStatisticsTest, StatisticsCountFramesPerSecondAndFrameTime)
{
    StatisticsOverlay overlay(60);
    Clock::instance().advanceFrames(61, 20);
    EXPECT_EQ(overlay.lastFrameMilliseconds(), 20);
    EXPECT_EQ(overlay.framesPerSecond(), 50);
    EXPECT_GT(overlay.memoryMegabytes(), 0);
    EXPECT_GE(overlay.peakMemoryMegabytes(), overlay.memoryMegabytes());
}
