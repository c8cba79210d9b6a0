// The player's controls as the screen controller builds them, in a window:
// the cue dots' tints and growth, the tooltip of a tapped dot, the controls
// layer that a tap on the picture brings, the volume controls of desktop
// mode and the layout on the design stage.
#include "shell/ShellHarness.h"

#include "content/DecisionBox.h"
#include "content/DecisionView.h"
#include "content/HSlider.h"
#include "content/OverlayView.h"
#include "content/PlayPauseButton.h"
#include "content/TestClips.h"
#include "content/SubTitleModel.h"
#include "content/ToolTipView.h"
#include "content/VSlider.h"
#include "content/VideoSkipEvent.h"
#include "content/VideoModel.h"
#include "content/VideoPlayerView.h"
#include "content/VideoSurface.h"
#include "content/VolumeButton.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/components/HitArea.h"
#include "shell/components/SelectableTintCircle.h"
#include "shell/components/SliderEvent.h"
#include "shell/components/TextOverlay.h"
#include "shell/components/ToggleEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "support/WindowPointer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using N = NavigationEvent;

// Fixture for one slider with two stops, at 10 and 20. The shell is declared first, so it is built
// before the slider and destroyed after it.
class CueDots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The later stop goes in first. The test then finds 10 at dot(0), so dots are indexed by
        // their value and not by the order in which they were added.
        slider->addCuePoint(20);
        slider->addCuePoint(10);
    }
    SelectableTintCircle& dot(int i) const { return *slider->cueDot(i); }
    // Tinted and grown states of both dots after the value was set.
    void expectDots(bool tinted0, bool tinted1, bool grown0, bool grown1, const char* step) const
    {
        // tinted() and selected() are independent: at 11 the first dot has both, at 14 only the
        // tint is left. The step text tells which row of the table failed.
        EXPECT_EQ(dot(0).tinted(), tinted0) << step;
        EXPECT_EQ(dot(1).tinted(), tinted1) << step;
        EXPECT_EQ(dot(0).selected(), grown0) << step;
        EXPECT_EQ(dot(1).selected(), grown1) << step;
    }

    ShellHarness shell;
    std::unique_ptr<HSlider> slider = GenericSlider::create<HSlider>(100.0);
};

// All rows run on the same slider, so each one starts from the state the row before it left.
// Reordering or removing a row changes what the later rows should expect.
TEST_F(CueDots, PassedDotsTakeTheTintAndTheDotsAroundTheNextStopGrow)
{
    EXPECT_EQ(dot(0).value(), 10);
    struct Step
    {
        double value;
        // Calls unlock() before the value is set. A slider that was held on a stop needs this to
        // get beyond it: 10.5 stays on 10, and the 11 after an unlock goes through.
        bool unlockFirst;
        bool tinted0, tinted1, grown0, grown1;
        const char* what;
    };
    // Nearness counts on both sides of a stop: 8 lies 2 before 10 and 11 lies 1 after it, so the
    // dot is grown, while at 14 the distance is 4 and it has shrunk. Going back from 25 to 15
    // takes the tint from the dot at 20 only, and going on to 5 leaves the first dot tinted
    // although 5 lies before 10.
    const Step steps[] = {
        {5, false, false, false, false, false, "5: far from every dot"},
        {8, false, false, false, true, false, "8: less than 3 before the stop at 10"},
        {10.5, false, false, false, true, false, "held on 10: not passed yet"},
        {11, true, true, false, true, false, "let through: 10 passed and still near"},
        {14, false, true, false, false, false, "14: 10 left behind"},
        {21, false, true, false, false, true, "held on 20"},
        {25, true, true, true, false, false, "beyond the last: every dot tinted"},
        {15, false, true, false, false, false, "jump back to 15: 20 ahead again"},
        {5, false, true, false, false, false, "jump back before 10: the tints stay"},
    };
    for (const Step& step : steps) {
        if (step.unlockFirst)
            slider->unlock();
        slider->setValue(step.value);
        expectDots(step.tinted0, step.tinted1, step.grown0, step.grown1, step.what);
    }
    // The colour changes through a tween on the test clock, so the full duration has to pass
    // before the final tints can be compared. The last row left the first dot tinted and the
    // second plain, which gives one sample of each colour.
    Clock::instance().advance(SelectableTintCircle::TINT_TWEEN_DURATION);
    const DisplayObject& tintedDot = dot(0);
    const DisplayObject& plainDot = dot(1);
    const auto& brand = WhiteLabelContext::instance();
    // rgb() leaves the alpha out on both sides, so only the colour itself is compared.
    EXPECT_EQ(tintedDot.tint().rgb(), QColor(QRgb(brand.getColor("@colors/sliderForegroundColor"))).rgb());
    EXPECT_EQ(plainDot.tint().rgb(), QColor(QRgb(brand.getColor("@colors/sliderCuePointColor"))).rgb());
}

TEST(VolumeButtonIcon, FollowsTheVolumeInThreeSteps)
{
    ShellHarness shell;
    VolumeButton button;
    const struct
    {
        // The middle step includes its upper bound: 0.5 still gives level 1 and 0.51 gives 2. Even
        // 0.01 is above the lowest level, which is kept for silence.
        double volume;
        int level;
    } cases[] = {{1, 2}, {0.51, 2}, {0.5, 1}, {0.01, 1}, {0, 0}};
    for (const auto& c : cases) {
        button.setVolume(c.volume);
        EXPECT_EQ(button.iconLevel(), c.level) << c.volume;
    }
}

TEST(PlayerTimeText, WritesWholeMinutesAndSeconds)
{
    const struct
    {
        // Fractions are cut off and not rounded, so 59.99 stays at 00:59. Minutes run on past the
        // hour: 3725 is 62 * 60 + 5 and reads 62:05. A value that is not a number is written as
        // zero.
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {59.99, "00:59"}, {600, "10:00"},
                 {75.9, "01:15"}, {3725, "62:05"}, {std::numeric_limits<double>::quiet_NaN(), "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(VideoPlayerView::timeText(c.seconds), c.text) << c.seconds;
}

// Callers place the tooltip by its origin alone, so the arrow tip has to stay at (0, 0) whatever
// the alignment. The bubble therefore ends at y = 0 and starts, is centred or ends at x = 0.
TEST(ToolTipBubble, ItsArrowTipLiesAtTheOrigin)
{
    ShellHarness shell;
    ToolTipView tip;
    tip.setText(QStringLiteral("Ihre Eckdaten"));
    for (int align : {ToolTipView::ALIGN_LEFT, ToolTipView::ALIGN_CENTER, ToolTipView::ALIGN_RIGHT}) {
        tip.setAlign(align);
        // The bubble's bounds are in its own coordinates. Mapping them into the tooltip's makes
        // them comparable with the origin.
        const QRectF bubble = tip.mapRectFromItem(tip.bubble(), tip.bubble()->contentBounds());
        EXPECT_NEAR(bubble.bottom(), 0, 0.5) << align;
        if (align == ToolTipView::ALIGN_LEFT)
            EXPECT_NEAR(bubble.left(), 0, 0.5);
        else if (align == ToolTipView::ALIGN_RIGHT)
            EXPECT_NEAR(bubble.right(), 0, 1);
        else
            EXPECT_NEAR(bubble.center().x(), 0, 1);
    }
}

// The same view is filled twice, so the second pass also shows that the layout is worked out anew
// for each decision and does not keep the positions of the short question.
TEST(DecisionStop, ALongQuestionPushesTheBoxesDownAndEachBoxKeepsItsHeight)
{
    ShellHarness shell;
    DecisionView view;
    DecisionModel decision;
    decision.description = QStringLiteral("Weiter?");
    decision.leftHeadline = QStringLiteral("Ja");
    decision.rightHeadline = QStringLiteral("Nein");
    decision.rightSubline = QStringLiteral("Eine Unterzeile,\ndie drei Zeilen\nbraucht");
    view.setDecision(decision);
    const double shortY = view.leftBox().y();
    EXPECT_EQ(view.rightBox().y(), shortY);
    // Only the right box has a subline, of three lines. It grows alone, while the tops of both
    // boxes stay level.
    EXPECT_GT(view.rightBox().boxHeight(), view.leftBox().boxHeight());
    decision.description = QString(QStringLiteral("Eine Frage, die nicht in eine Zeile passt. ")).repeated(6);
    view.setDecision(decision);
    EXPECT_GT(view.leftBox().y(), shortY + 40);
    EXPECT_EQ(view.leftBox().x() + DecisionView::BOX_WIDTH + DecisionView::BOX_SPACER, view.rightBox().x());
}

TEST(OverlayStop, ATapBesideTheBoxClosesItATapOnTheBoxOrTheLegendDoesNot)
{
    ShellHarness shell{QSizeF(1180, 820)};
    StageView window{&shell.stage()};
    window.resize(1180, 820);
    window.show();
    WindowPointer pointer{window};
    // The root owns the view from here on; the reference stays usable as long as the view is its
    // child.
    auto& view = *shell.root().addChild(std::make_unique<OverlayView>(VideoPlayerView::TEXT_OVERLAY_BASE_WIDTH));
    view.setAutoAlpha(1);
    view.layout(1180, 820);
    int resumed = 0;
    // Declared after the counter, so it is destroyed before the counter that its callback refers
    // to.
    ListenerScope listeners;
    listeners.listen(view, VideoSkipEvent::RESUME, [&](const Event&) { ++resumed; });

    OverlayModel alone;
    alone.text01 = QStringLiteral("Ihre Regelaltersgrenze: 67 Jahre und 0 Monaten");
    view.setOverlay(alone);
    EXPECT_FALSE(view.legend().isVisible());
    EXPECT_NEAR(view.textBox().height(),
                2 * OverlayView::MARGIN + view.paragraph(0).height(), 0.5)
        << "one paragraph: 30 + its height + 30";
    view.setOverlay(OverlayModel());
    EXPECT_EQ(view.overlay().text01, alone.text01) << "no first paragraph: not taken";

    OverlayModel full = alone;
    full.text02 = QStringLiteral("Ihr Rentenbeginn: 01.08.2063");
    full.legend = QStringLiteral("Berechnet aus Ihrem Geburtsdatum.");
    view.setOverlay(full);
    ASSERT_TRUE(view.legend().isVisible());
    ASSERT_TRUE(pointer.tap(view.textBox()));
    ASSERT_TRUE(pointer.tap(view.legend()));
    EXPECT_EQ(resumed, 0);
    // The window's corner lies beside both the box and the legend. Press and release at the same
    // point make up the tap, and the counter going from 0 to 1 shows that it sends RESUME exactly
    // once.
    pointer.press(QPoint(5, 5));
    pointer.release(QPoint(5, 5));
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(view.paragraph(0).text().isEmpty());
    EXPECT_EQ(view.legend().text(), full.legend) << "the legend stays until the next overlay";
}

// The player on the stage with a short clip, paused at its start: a tap on
// the picture reaches the player as it does while a video plays.
class PlayerControls : public ::testing::Test
{
protected:
    // The clip is made before a record names it, and the record is in the model before the screens
    // start. If the clip can't be made, the failed assertion keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(TestClips::makeClip(CLIP, 20));
        VideoDataModel video;
        video.id = VideoModel::VIDEO_SURVIVORS_PENSION;
        video.fileName = CLIP;
        shell.get<VideoModel>().addVideo(video);
        window.resize(1180, 820);
        window.show();
        shell.startScreensAfterBoot();
        shell.get<VideoModel>().setNextId(VideoClipEvent::NO_VIDEO);
    }
    // Runs while the window, the shell and the player still exist, so events that a test left in
    // the queue reach living objects.
    void TearDown() override { QCoreApplication::processEvents(); }
    // Virtual, so that the helpers below work on whichever player the fixture uses; DesktopPlayer
    // returns its own. The cast is unchecked and relies on the player target being registered with
    // this view type.
    virtual VideoPlayerView& player() const
    {
        return *static_cast<VideoPlayerView*>(shell.get<ViewController>().viewOf(N::TARGET_PLAYER));
    }
    // PLAY has to come before the switch: it names the video, and showing the player starts it.
    void startPaused()
    {
        shell.send(VideoClipEvent(VideoClipEvent::PLAY, VideoModel::VIDEO_SURVIVORS_PENSION));
        shell.send(N::switchTo(N::TARGET_PLAYER, N::REF_PLAYER));
        waitForPicture();
    }
    void waitForPicture()
    {
        QElapsedTimer timer;
        timer.start();
        // Decoding runs in real time, so this waits on a real timer and not on the test clock.
        // Each pass handles events for at most 10 ms, and after 15 seconds the loop gives up.
        while (!(player().isPlaying() && player().surface()->hasFrame()) && timer.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(player().surface()->hasFrame()) << "no picture";
        // Reached only with a frame on the surface. Pausing keeps the playback position still
        // while the tests move the clock, and the event pass after it delivers what the pause has
        // queued.
        player().pause();
        QCoreApplication::processEvents();
    }
    DecisionModel decision(double time, const QString& tooltip) const
    {
        DecisionModel d;
        d.timecode = time;
        d.tooltip = tooltip;
        return d;
    }
    void tapPicture() { ASSERT_TRUE(pointer.tap(*player().surface())); }
    // The tap toggles, so this must be called while the controls are hidden; otherwise it would
    // hide them. Running the animation to its end puts the controls at their resting place before
    // a test taps or measures them.
    void showControls()
    {
        tapPicture();
        Clock::instance().advance(VideoPlayerView::CONTROL_ANIMATION_DURATION);
    }

    static inline const QString CLIP = QStringLiteral("Hinterbliebenenrente_Main_C.mp4");
    // The order of these members matters: the window is built on the shell's stage and the pointer
    // on the window. They are destroyed in reverse, so none outlives what it refers to.
    TestClips::OwnStorage storage;
    ShellHarness shell{QSizeF(1180, 820)};
    StageView window{&shell.stage()};
    WindowPointer pointer{window};
};

TEST_F(PlayerControls, ATapOnThePictureBringsTheControlsWhichHideThreeSecondsAfterIt)
{
    startPaused();
    EXPECT_FALSE(player().controlsShown());
    tapPicture();
    EXPECT_TRUE(player().controlsShown());
    Clock::instance().advance(VideoPlayerView::CONTROL_ANIMATION_DURATION);
    EXPECT_DOUBLE_EQ(player().uiOffset(), 1);
    // A value equal to its own floor is a whole number: at rest the controls stand on a full
    // pixel.
    EXPECT_EQ(player().controls().y(), std::floor(player().controls().y()));
    // The animation's time has already been spent, so this brings the clock to one millisecond
    // before the hide delay ends, counted from the tap. The next advance crosses that point and
    // runs the whole hiding animation.
    Clock::instance().advance(VideoPlayerView::CONTROL_HIDE_DELAY - VideoPlayerView::CONTROL_ANIMATION_DURATION - 1);
    EXPECT_DOUBLE_EQ(player().uiOffset(), 1);
    Clock::instance().advance(1 + VideoPlayerView::CONTROL_ANIMATION_DURATION);
    EXPECT_FALSE(player().controlsShown());
    EXPECT_DOUBLE_EQ(player().uiOffset(), 0);

    // Shown, a tap on the picture hides them at once.
    showControls();
    tapPicture();
    Clock::instance().advance(VideoPlayerView::CONTROL_ANIMATION_DURATION);
    EXPECT_FALSE(player().controlsShown());
}

TEST_F(PlayerControls, AReleaseOnAControlLeavesTheControlsShown)
{
    startPaused();
    showControls();
    pointer.tap(player().playPauseButton());
    // The tap in showControls() left a hide delay running. After two full delays the controls are
    // still there, so a release on a control calls the hiding off; merely restarting the delay
    // would have hidden them by now.
    Clock::instance().advance(2 * VideoPlayerView::CONTROL_HIDE_DELAY);
    EXPECT_TRUE(player().controlsShown());
}

TEST_F(PlayerControls, ATappedDotShowsItsStopsTooltipForASecondAndAHalf)
{
    startPaused();
    // The stops are added as 10, 15 and 2, but the dots are sorted by time: dot 0 is the stop at
    // 2, dot 1 the one at 10 and dot 2 the one at 15.
    player().addDecision(decision(10, QStringLiteral("Ihre Eckdaten")));
    player().addDecision(decision(15, QString()));
    player().addDecision(decision(2, QStringLiteral("Eine sehr lange Erklärung, die weit über den Anfang des "
                                                    "Fortschrittsbalkens hinausreicht, links an den Rand des "
                                                    "Bildes stößt und deshalb ihren Pfeil nach links rückt")));
    showControls();
    HSlider& slider = player().progressSlider();
    ToolTipView& tip = player().toolTip();

    ASSERT_TRUE(pointer.tap(*slider.cueDot(2)));
    EXPECT_FALSE(tip.isVisible()) << "a stop without a tooltip shows none";

    ASSERT_TRUE(pointer.tap(*slider.cueDot(1)));
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.text(), "Ihre Eckdaten");
    EXPECT_EQ(tip.align(), ToolTipView::ALIGN_CENTER);
    // Both origins are mapped to the stage because the dot and the tooltip have different parents.
    // The tooltip's origin is the tip of its arrow, so this compares the arrow with the dot.
    const QPointF dotOnStage = slider.cueDot(1)->mapToScene(QPointF());
    const QPointF tipOnStage = tip.mapToScene(QPointF());
    EXPECT_NEAR(tipOnStage.x(), dotOnStage.x(), 1);
    EXPECT_NEAR(tipOnStage.y(), dotOnStage.y() - VideoPlayerView::TOOLTIP_Y_OFFSET * tip.scaleX(), 1);
    Clock::instance().advance(VideoPlayerView::HIDE_TOOLTIP_DELAY - 1);
    EXPECT_TRUE(tip.isVisible());
    Clock::instance().advance(1);
    EXPECT_FALSE(tip.isVisible());

    ASSERT_TRUE(pointer.tap(*slider.cueDot(0)));
    EXPECT_EQ(tip.align(), ToolTipView::ALIGN_LEFT) << "near the left edge the arrow moves to the left end";
}

// The whole track takes the mouse, not only the grabber: a click on it,
// also a little beside the thin bar, moves the playback there and a drag
// along it follows the pointer; the strip that takes them is no thinner than
// the least hit area.
TEST_F(PlayerControls, AClickOrADragOnTheTrackMovesThePlaybackThere)
{
    startPaused();
    showControls();
    HSlider& slider = player().progressSlider();
    // With a maximum of 0 each expected value below would be 0 too, and the comparisons would
    // prove nothing.
    ASSERT_GT(slider.max(), 0);
    EXPECT_GE(pointer.windowRect(*slider.track()).height(), HitArea::MIN_SIZE);
    // Half the slider's height without its scale, which is the inset of the grabber's centre at
    // both ends. The travel s is the unscaled width less both insets, so a share of 0 lies at x =
    // r and a share of 1 at r + s.
    const double r = slider.height() / (2 * slider.scaleY());
    const double s = slider.width() / slider.scaleX() - 2 * r;
    auto along = [&](double share, int dy = 0) {
        return window.mapFromScene(slider.mapToScene(QPointF(r + share * s, r))) + QPoint(0, dy);
    };
    // The value that two stage units of travel stand for, as a tolerance for rounding to whole
    // window pixels. With a maximum of 20 and a travel of 1000 units it would be 20 * 2 / 1000 =
    // 0.04.
    const double twoPixels = slider.max() * 2 / (s * slider.scaleX());
    const struct
    {
        double share;
        int dy;
    } clicks[] = {{0.25, 0}, {0.6, 10}, {0.4, -10}};
    for (const auto& c : clicks) {
        pointer.press(along(c.share, c.dy));
        pointer.release(along(c.share, c.dy));
        EXPECT_NEAR(slider.value(), c.share * slider.max(), twoPixels) << c.share << " " << c.dy;
        EXPECT_FALSE(slider.isPressed());
    }
    pointer.drag(along(0.1), along(0.75), 10, 16);
    EXPECT_NEAR(slider.value(), 0.75 * slider.max(), twoPixels) << "the drag follows the pointer";
    EXPECT_FALSE(player().isPlaying()) << "a paused video stays paused";
}

TEST_F(PlayerControls, TheLogoFadesInAtThePicturesRightEdgeAndTheCloseButtonHidesIt)
{
    startPaused();
    DisplayObject& logo = player().logo();
    Clock::instance().advance(VideoPlayerView::LOGO_FADE_DELAY + VideoPlayerView::LOGO_FADE_DURATION);
    ASSERT_TRUE(logo.isVisible());
    EXPECT_DOUBLE_EQ(logo.alpha(), 1);
    const QRect picture = player().surface()->viewPort();
    EXPECT_LT(logo.x() + logo.width(), picture.x() + picture.width() + 1) << "inside the picture's right edge";
    // The check before this one only bounds the logo on the right; this one makes sure that it
    // stands in the right half of the stage.
    EXPECT_GT(logo.x(), shell.stage().stageWidth() / 2);
    ASSERT_TRUE(pointer.tap(player().closeButton()));
    EXPECT_FALSE(logo.isVisible());
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD));
}

TEST_F(PlayerControls, WithoutDesktopModeThereIsNoVolumeButton)
{
    startPaused();
    showControls();
    EXPECT_FALSE(player().volumeButton().isVisible());
    // Play/pause takes the place that the hidden volume button would have, so no gap is left.
    EXPECT_EQ(player().playPauseButton().x(), player().volumeButton().x());
    EXPECT_FALSE(player().volumeSlider().isVisible());
}

// A subtitle of one line sits where the layout puts it; a longer one wraps
// inside its box, which grows upwards: clear of the time text and inside the
// window, with the controls shown or hidden.
TEST_F(PlayerControls, ALongSubtitleWrapsAndGrowsUpwardsClearOfTheTimeText)
{
    // No PLAY is sent first: the test hands the playback times to the player itself and needs no
    // clip.
    shell.send(N::switchTo(N::TARGET_PLAYER, N::REF_PLAYER));
    const qreal h = shell.stage().stageHeight();
    const QString oneLine = "Kurz.";
    const QString manyLines = QString("Ihre gesetzliche Rente reicht im Alter oft nicht aus, um den Lebensstandard "
                                      "zu halten. ").repeated(3);
    qreal oneLineHeight = 0;
    // The short text has to come first, because its box height is the measure for the long one.
    for (const QString& text : {oneLine, manyLines}) {
        SubTitleModel subTitle;
        subTitle.timecode = 1;
        subTitle.duration = 30;
        subTitle.text = text;
        subTitle.enabled = true;
        player().clear();
        player().addSubTitle(subTitle);
        // The subtitle runs from 1 to 31. Going from 0.5 to 1.5 crosses its start, as running
        // playback would.
        player().handleProgress(0.5, false);
        player().handleProgress(1.5, false);
        ASSERT_EQ(player().subtitleText(), text);
        for (const bool shown : {true, false}) {
            if (shown)
                player().showControls();
            else
                player().hideControls();
            Clock::instance().advance(VideoPlayerView::CONTROL_ANIMATION_DURATION);
            const TextOverlay& box = player().subtitleBox();
            // The upper edge of the time text, which stands a fixed distance above the progress
            // slider. It is derived from the controls' current y, so it moves with them when they
            // are shown or hidden.
            const qreal timeY = player().controls().y() + player().progressSlider().y() -
                                DimensionsUtil::instance().dpToPx(VideoPlayerView::CURRENT_TIME_SPACER);
            const qreal bottom = box.y() + box.height();
            EXPECT_LT(bottom, timeY) << text.size() << (shown ? " shown" : " hidden");
            EXPECT_LE(bottom, h);
            EXPECT_GE(box.y(), 0);
            EXPECT_LE(box.textField()->width(), VideoPlayerView::TEXT_OVERLAY_BASE_WIDTH - 2 * TextOverlay::PADDING);
            if (text == oneLine) {
                oneLineHeight = box.height();
                // The smaller of two distances counts: one follows the screen's density, the other
                // shrinks with the stage height. On a stage half as high as BASE_HEIGHT the second
                // is half the spacer.
                const qreal spacer = std::min(DimensionsUtil::instance().dpToPx(VideoPlayerView::TEXT_OVERLAY_SPACER_HEIGHT),
                                              VideoPlayerView::TEXT_OVERLAY_SPACER_HEIGHT * h / VideoPlayerView::BASE_HEIGHT);
                EXPECT_NEAR(box.y(), timeY - spacer, 1) << "as laid out";
            } else {
                EXPECT_GT(box.height(), 2 * oneLineHeight) << "wrapped to several lines";
            }
        }
    }
}

TEST_F(PlayerControls, OnTheDesignStageTheTrackTakesItsShareAndTheSubtitleBoxItsWidth)
{
    shell.send(N::switchTo(N::TARGET_PLAYER, N::REF_PLAYER));
    shell.stage().setStageSize(QSizeF(2048, 1536));
    HSlider& slider = player().progressSlider();
    const double r = DimensionsUtil::instance().dpToPx(VideoPlayerView::GRABBER_RADIUS);
    // The slider is wider than its track by one grabber radius at each end. The track is centred
    // on the stage: 462 + 1124 + 462 = 2048.
    const double track = slider.width() - 2 * r;
    EXPECT_NEAR(track, 1124, 0.5);
    EXPECT_NEAR(slider.x() + r, 462, 1) << "placed on a whole pixel";
    EXPECT_NEAR(player().subtitleBox().scaleX(), track / 1123, 1e-9);

    // With density factor 1.
    const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(DimensionsUtil::BASELINE_DPI, false));
    shell.stage().setStageSize(QSizeF(1024, 768));
    EXPECT_EQ(player().closeButton().pos(), QPointF(51, 46));
    DimensionsUtil::replaceInstance(previous);
}

// Desktop mode, as a screen controller that asks for it would build it.
class DesktopPlayer : public PlayerControls
{
protected:
    VideoPlayerView& player() const override { return *desktop; }
    // Hides the base version instead of overriding it, so tests of this fixture get this one. It
    // puts the view on the root and starts the file directly, without the view controller, and
    // must run before player() is used.
    void startPaused()
    {
        desktop = shell.root().addChild(std::make_unique<VideoPlayerView>(true));
        desktop->play(QDir(TestClips::videoFolder()).filePath(CLIP));
        waitForPicture();
    }

    // Owned by the shell's root and null until startPaused() has run.
    VideoPlayerView* desktop = nullptr;
};

TEST_F(DesktopPlayer, TheVolumeButtonShowsTheSliderWhichSetsTheVolume)
{
    startPaused();
    showControls();
    VolumeButton& button = player().volumeButton();
    VSlider& slider = player().volumeSlider();
    ASSERT_TRUE(button.isVisible());
    EXPECT_LT(player().playPauseButton().x() + player().playPauseButton().width(), button.x())
        << "play/pause stands left of the volume button";
    EXPECT_FALSE(slider.isVisible());

    ASSERT_TRUE(pointer.tap(button));
    Clock::instance().advance(VideoPlayerView::VOLUME_SLIDER_TWEEN_DURATION);
    EXPECT_TRUE(button.toggled());
    EXPECT_DOUBLE_EQ(slider.alpha(), 1);
    EXPECT_LT(slider.y() + slider.height(), button.y() + 1) << "right above the button";

    // Setting the value alone does not stand for a drag, so the event that a drag would send is
    // dispatched by hand. The value goes first because the event is built without one. At 0.3 the
    // icon is on its middle level, which ends at 0.5.
    slider.setValue(0.3);
    slider.dispatchEvent(SliderEvent(SliderEvent::SLIDED));
    EXPECT_DOUBLE_EQ(player().volume(), 0.3);
    EXPECT_EQ(button.iconLevel(), 1);

    ASSERT_TRUE(pointer.tap(button));
    Clock::instance().advance(VideoPlayerView::VOLUME_SLIDER_TWEEN_DURATION);
    EXPECT_FALSE(slider.isVisible());
}

} // namespace
