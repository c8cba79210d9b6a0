/*
 * Checks the splash picture shown at start and the statistics overlay. The splash takes its
 * picture from the build kind and the stage height, is fitted to the stage after a short delay on
 * the test clock, and gets its pixels later from a decode off the UI thread. The tests therefore
 * advance the clock for the fit and wait separately for the picture.
 */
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
        // The switch is static and would otherwise stay on for the tests that follow.
        ApplicationModel::DebugPerformanceEnabled = false;
        StageFixture::TearDown();
    }
    // The stage gets its size before the splash is built, since the picture depends on the height.
    // The splash goes in at index 0, beneath other children, and the returned pointer is valid
    // while it remains a child of the root.
    ApplicationPreloaderView* splashOn(QSizeF stageSize, bool smartphone)
    {
        stage->setStageSize(stageSize);
        return static_cast<ApplicationPreloaderView*>(
            root->addChildAt(std::make_unique<ApplicationPreloaderView>(root, smartphone).release(), 0));
    }
};

// The heights the phone pictures are made for take them; any other phone
// stage, the desktop's 390 x 844 window among them, takes the general phone
// picture, chosen without opening a file.
TEST_F(SplashAndStatisticsTest, PhoneSplashIsChosenByHeight)
{
    struct Case
    {
        QSizeF stage;
        QString picture;
    } cases[] = {{{1125, 2436}, ApplicationPreloaderView::PreloaderIX},
                 {{1242, 2208}, ApplicationPreloaderView::Preloader6S},
                 {{750, 1334}, ApplicationPreloaderView::ImgMobile},
                 {{828, 1792}, ApplicationPreloaderView::ImgMobile},
                 {{390, 844}, ApplicationPreloaderView::ImgMobile},
                 {{375, 667}, ApplicationPreloaderView::ImgMobile}};
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationPreloaderView::pictureFor(true, c.stage), c.picture) << c.stage.height();
    // Without the phone flag the height plays no part: even the two heights that have their own
    // phone picture give the general one.
    for (QSizeF stage : {QSizeF(1125, 2436), QSizeF(1242, 2208), QSizeF(1180, 820), QSizeF(2048, 1536)})
        EXPECT_EQ(ApplicationPreloaderView::pictureFor(false, stage), ApplicationPreloaderView::Img) << stage.height();
}

TEST_F(SplashAndStatisticsTest, EveryPackagedSplashPictureExists)
{
    // pictureFor() opens no file, so a picture absent from the package would go unnoticed there;
    // this looks for each file.
    for (const QString& picture : {ApplicationPreloaderView::Img, ApplicationPreloaderView::ImgMobile,
                                   ApplicationPreloaderView::PreloaderIX, ApplicationPreloaderView::Preloader6S})
        EXPECT_TRUE(QFileInfo::exists(ApplicationPreloaderView::picturePath(picture))) << picture.toStdString();
}

TEST_F(SplashAndStatisticsTest, SplashFitsTheStageTenMillisecondsAfterEntering)
{
    ApplicationPreloaderView* splash = splashOn(QSizeF(1125, 2436), true);
    EXPECT_EQ(splash->shownPicture(), ApplicationPreloaderView::PreloaderIX);
    EXPECT_EQ(splash->numChildren(), 1);
    // One millisecond before the fit the scale is still 1; the next millisecond brings it.
    Clock::instance().advance(9);
    EXPECT_DOUBLE_EQ(splash->scaleX(), 1);
    Clock::instance().advance(1);
    EXPECT_NEAR(splash->width(), 1125, 1e-9);
    EXPECT_NEAR(splash->height(), 2436, 1e-9);
    EXPECT_EQ(root->getChildAt(0), splash);
}

// On a stage of another shape the picture is scaled evenly to cover it,
// centred, so the round logo stays round: at the tablet window (1180 x 820)
// the 4:3 picture overhangs above and below, never at the sides.
TEST_F(SplashAndStatisticsTest, SplashCoversAStageOfAnotherShapeWithoutDistortion)
{
    struct Case
    {
        QSizeF stage;
        bool smartphone;
    } cases[] = {{{1180, 820}, false}, {{1000, 1000}, false}, {{390, 844}, true}, {{600, 844}, true}};
    // At 1180 x 820 a 4:3 picture is scaled to 1180 x 885. The 65 units too many are split evenly,
    // 32.5 above and 32.5 below.
    for (const Case& c : cases) {
        ApplicationPreloaderView* splash = splashOn(c.stage, c.smartphone);
        Clock::instance().advance(ApplicationPreloaderView::FIT_DELAY);
        EXPECT_DOUBLE_EQ(splash->scaleX(), splash->scaleY()) << c.stage.width();
        EXPECT_GE(splash->width(), c.stage.width() - 1e-9) << c.stage.width();
        EXPECT_GE(splash->height(), c.stage.height() - 1e-9) << c.stage.width();
        // One side has to match the stage exactly. Together with the two checks above this means
        // the picture covers the stage and is no larger than needed.
        EXPECT_TRUE(std::abs(splash->width() - c.stage.width()) < 1e-9
                    || std::abs(splash->height() - c.stage.height()) < 1e-9) << c.stage.width();
        EXPECT_NEAR(splash->x() + splash->width() / 2, c.stage.width() / 2, 1e-9) << c.stage.width();
        EXPECT_NEAR(splash->y() + splash->height() / 2, c.stage.height() / 2, 1e-9) << c.stage.width();
        // Takes the splash away, so the next case starts with an empty root.
        root->removeChildren();
    }
}

// The picture decodes off the UI thread at the size it is shown; the
// splash's place and size do not change when its pixels arrive.
TEST_F(SplashAndStatisticsTest, DecodedPictureTakesThePlaceKnownFromTheFileHeader)
{
    ApplicationPreloaderView* splash = splashOn(QSizeF(390, 844), true);
    Clock::instance().advance(ApplicationPreloaderView::FIT_DELAY);
    // Measured after the fit and before the wait, so it is the size known without the pixels.
    const QSizeF before(splash->width(), splash->height());
    // The decode runs on another thread, which the test clock does not drive, so it has to be
    // waited for.
    splash->waitForPicture();
    ASSERT_TRUE(splash->isPictureShown());
    // Half a unit leaves room for rounding to whole pixels.
    EXPECT_NEAR(splash->width(), before.width(), 0.5);
    EXPECT_NEAR(splash->height(), before.height(), 0.5);
    const QImage drawn = splash->renderToImage(1.0);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_NE(drawn.pixel(drawn.width() / 2, 10), QColor(Qt::transparent).rgba()) << "the picture's pixels are drawn";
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
    // A child added later normally lies above its earlier siblings, so the overlay needs a higher
    // z value to stay in front.
    EXPECT_GT(overlay->zValue(), later->zValue()) << "above what the app adds afterwards";
}

TEST_F(SplashAndStatisticsTest, StatisticsCountFramesPerSecondAndFrameTime)
{
    StatisticsOverlay overlay(60);
    // 61 frames of 20 ms make 1220 ms, so more than a full second has been counted; 1000 / 20
    // gives the 50 frames per second.
    Clock::instance().advanceFrames(61, 20);
    EXPECT_EQ(overlay.lastFrameMilliseconds(), 20);
    EXPECT_EQ(overlay.framesPerSecond(), 50);
    EXPECT_GT(overlay.memoryMegabytes(), 0);
    EXPECT_GE(overlay.peakMemoryMegabytes(), overlay.memoryMegabytes());
}
