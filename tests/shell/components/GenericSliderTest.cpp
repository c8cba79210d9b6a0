/*
 * Drives GenericSlider through a small horizontal subclass and checks its events, geometry and
 * bounds. The subclass turns a pointer position into a normalised value, and its size and position
 * hooks read _normValue back to place the filled part and the grabber. The fixture listens for the
 * grab and slide events and stores them with the value the slider showed at that moment.
 * Announcements and the grabber's growth depend on the Clock, so tests advance it between pointer
 * steps.
 */
#include "shell/components/GenericSlider.h"

#include "BrandStageFixture.h"
#include "PointerDriver.h"
#include "platform/PointerEvent.h"
#include "shell/components/SliderEvent.h"

#include <cmath>

namespace {

// A horizontal slider as the app's own are built: track and filled part
// inset by one grabber radius, the grabber's centre on the track.
class HorizontalSlider : public GenericSlider
{
public:
    using GenericSlider::GenericSlider;
    static constexpr double TRACK_HEIGHT = 10;

    QStringList calls;
    int removed = 0;
    DisplayObject* background() const { return _background; }
    DisplayObject* foreground() const { return _foreground; }

protected:
    double orientedWidth() const override { return _size; }
    double orientedHeight() const override { return TRACK_HEIGHT; }
    // Not clamped: a normalised value of 1.5 draws a filled part of 300 on a track of 200.
    double progressWidth() const override { return _size * _normValue; }
    double progressHeight() const override { return TRACK_HEIGHT; }
    double calcNormValue(const PointerEvent& event, unsigned radius) override
    {
        // The track starts one radius in from the slider's edge, so the radius is taken off first:
        // a local x of 55 with radius 15 gives (55 - 15) / 200 = 0.2. The clamp holds dragging
        // within 0 to 1; values set from code do not pass through here.
        const double x = mapFromScene(event.stagePos()).x();
        return std::clamp((x - radius) / _size, 0.0, 1.0);
    }
    void positionGrabber(DisplayObject* grabber, unsigned radius) override
    {
        grabber->setPos(radius + _size * _normValue, radius);
    }
    void positionForeground(DisplayObject* foreground, unsigned radius) override
    {
        // Half the track height is taken off so that the track's middle lies on the grabber's
        // centre: 15 - 5 = 10 at the top edge.
        foreground->setPos(radius, radius - TRACK_HEIGHT / 2);
    }
    void positionBackground(DisplayObject* background, unsigned radius) override
    {
        background->setPos(radius, radius - TRACK_HEIGHT / 2);
    }
    void setColors() override
    {
        // The call is noted before the base step runs, so the list shows the order in which the
        // hooks are entered.
        calls << "setColors";
        GenericSlider::setColors();
    }
    void createUI() override
    {
        calls << "createUI";
        GenericSlider::createUI();
    }
    void positionUI() override
    {
        calls << "positionUI";
        GenericSlider::positionUI();
    }
    // Only counts; the test of leaving the stage reads it to see that the hook ran once.
    void removeElements() override { ++removed; }
};

// The value is copied while the listener runs, since the slider may have moved on by the time a
// test looks.
struct Heard
{
    QString type;
    double value;
};

} // namespace

class GenericSliderTest : public BrandStageFixture
{
protected:
    void SetUp() override
    {
        BrandStageFixture::SetUp();
        slider = show(GenericSlider::create<HorizontalSlider>(200.0));
        slider->setPos(100, 100);
        for (const QString& type : {SliderEvent::GRAB_START, SliderEvent::SLIDED, SliderEvent::GRAB_END})
            slider->addEventListener(type, [this](const Event& e) { heard.push_back({e.type(), slider->value()}); });
        // The clock of a running app is well past zero.
        Clock::instance().advance(1000);
    }
    // A point on the track at the given share of its length, on the stage.
    QPointF trackPoint(double share) const { return slider->mapToScene(QPointF(15 + 200 * share, 15)); }
    // The grabber's own origin is its centre, matching positionGrabber, so a press here hits it at
    // any value.
    QPointF grabberCentre() const { return slider->grabber()->mapToScene(QPointF(0, 0)); }
    QStringList types() const
    {
        QStringList t;
        for (const Heard& h : heard)
            t << h.type;
        return t;
    }

    HorizontalSlider* slider = nullptr;
    std::vector<Heard> heard;
};

TEST_F(GenericSliderTest, HooksRunInTheSubclassWhileTheSliderIsSetUp)
{
    // A virtual call made inside a base class constructor would not reach the subclass, so this
    // list also proves that the hooks run once the whole object exists.
    EXPECT_EQ(slider->calls, (QStringList{"setColors", "createUI", "positionUI"}));
    EXPECT_EQ(slider->background()->width(), 200);
    // The track of 200 plus one grabber radius of 15 at both ends.
    EXPECT_DOUBLE_EQ(slider->width(), 230);
    EXPECT_DOUBLE_EQ(slider->height(), 40);
}

TEST_F(GenericSliderTest, AnnouncesAtMostOncePer75MsAndTheLastValueOnRelease)
{
    PointerDriver pointer(*stage);
    pointer.press(grabberCentre());
    pointer.move(trackPoint(0.2)); // 0 ms: announced at once
    Clock::instance().advance(40);
    pointer.move(trackPoint(0.4)); // 40 ms: drawn, not announced
    // The default range is 0 to 100, so a share of 0.4 reads as 40 and puts the grabber at 15 +
    // 200 * 0.4, although no event has been sent for it.
    EXPECT_DOUBLE_EQ(slider->value(), 40);
    EXPECT_EQ(slider->grabber()->x(), 15 + 80);
    Clock::instance().advance(40);
    pointer.move(trackPoint(0.6)); // 80 ms: announced
    Clock::instance().advance(30);
    pointer.move(trackPoint(0.7)); // 110 ms: within 75 ms of the last announcement
    pointer.release(trackPoint(0.7));

    // The third SLIDED comes from the release: 70 was drawn only 30 ms after 60 was announced, so
    // it was held back and is sent just before GRAB_END.
    ASSERT_EQ(types(), (QStringList{SliderEvent::GRAB_START, SliderEvent::SLIDED, SliderEvent::SLIDED,
                                    SliderEvent::SLIDED, SliderEvent::GRAB_END}));
    EXPECT_DOUBLE_EQ(heard[1].value, 20);
    EXPECT_DOUBLE_EQ(heard[2].value, 60);
    EXPECT_DOUBLE_EQ(heard[3].value, 70) << "the release brings the shown value to the owners";
}

TEST_F(GenericSliderTest, ReleaseAfterAnAnnouncedValueSendsOnlyGrabEnd)
{
    PointerDriver pointer(*stage);
    pointer.press(grabberCentre());
    // This move is announced at once, which leaves nothing pending for the release to send.
    pointer.move(trackPoint(0.5));
    Clock::instance().advance(10);
    pointer.release(trackPoint(0.5));
    EXPECT_EQ(types(), (QStringList{SliderEvent::GRAB_START, SliderEvent::SLIDED, SliderEvent::GRAB_END}));

    heard.clear();
    pointer.press(grabberCentre());
    pointer.release(grabberCentre());
    EXPECT_EQ(types(), (QStringList{SliderEvent::GRAB_START, SliderEvent::GRAB_END})) << "a press without a move";
}

TEST_F(GenericSliderTest, GrabberGrowsWhileHeldAndShrinksOnAReleaseOutsideTheSlider)
{
    PointerDriver pointer(*stage);
    pointer.press(grabberCentre());
    Clock::instance().advance(GenericSlider::GRABBER_TWEEN_DURATION);
    // The held grabber grows from a radius of 15 to 20, done by scale and not by a new drawing.
    EXPECT_DOUBLE_EQ(slider->grabber()->scaleX(), 20.0 / 15);
    EXPECT_TRUE(slider->isPressed());

    // Far outside the slider, yet the grab goes on: the drag is followed across the stage until
    // the release, wherever that happens.
    pointer.move(QPointF(900, 700));
    EXPECT_DOUBLE_EQ(slider->normValue(), 1) << "the pointer path stays within the track";
    pointer.release(QPointF(900, 700));
    Clock::instance().advance(GenericSlider::GRABBER_TWEEN_DURATION);
    EXPECT_DOUBLE_EQ(slider->grabber()->scaleX(), 1);
    EXPECT_FALSE(slider->isPressed());
    EXPECT_EQ(types().last(), SliderEvent::GRAB_END);
}

TEST_F(GenericSliderTest, PressOnTheTrackAwayFromTheGrabberDoesNothing)
{
    PointerDriver pointer(*stage);
    // The slider stands at 0, so the grabber's centre is at x 15 while this press lands at 15 +
    // 200 * 0.8 = 175.
    pointer.press(trackPoint(0.8));
    pointer.move(trackPoint(0.9));
    pointer.release(trackPoint(0.9));
    EXPECT_DOUBLE_EQ(slider->value(), 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GenericSliderTest, CodeMayPlaceTheGrabberBeyondTheTrack)
{
    // With the range 0 to 100 this gives 150 / 100 = 1.5; only pointer input is held to the track.
    slider->setValue(150);
    EXPECT_DOUBLE_EQ(slider->normValue(), 1.5);
    EXPECT_DOUBLE_EQ(slider->foreground()->width(), 300);
    EXPECT_EQ(slider->background()->width(), 200);
}

TEST_F(GenericSliderTest, MinAloneWaitsForTheNextRedrawWhileMaxRedrawsAtOnce)
{
    slider->setValue(50);
    // The normalised value stays at 0.5 and the value is worked out from it: 50 + 0.5 * (100 - 50)
    // = 75.
    slider->setMin(50);
    EXPECT_DOUBLE_EQ(slider->foreground()->width(), 100) << "nothing redrawn yet";
    EXPECT_DOUBLE_EQ(slider->value(), 75) << "the value follows the new bound";
    // Still 0.5, now over 50 to 150: 50 + 0.5 * 100 = 100. The filled part stays at 200 * 0.5.
    slider->setMax(150);
    EXPECT_DOUBLE_EQ(slider->foreground()->width(), 100);
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    EXPECT_EQ(slider->grabber()->x(), 15 + 100);
}

TEST_F(GenericSliderTest, EqualBoundsKeepTheGrabberAtTheStart)
{
    auto* flat = show(GenericSlider::create<HorizontalSlider>(200.0, 40.0, 40.0));
    // With both bounds at 40 the range is zero, and a plain (40 - 40) / 0 would be NaN and spread
    // into widths and positions. The normalised value is 0 instead, so value() gives 40 whatever
    // is set.
    flat->setValue(40);
    EXPECT_DOUBLE_EQ(flat->normValue(), 0);
    EXPECT_DOUBLE_EQ(flat->value(), 40);
    flat->setValue(90);
    EXPECT_FALSE(std::isnan(flat->normValue()));
    EXPECT_DOUBLE_EQ(flat->value(), 40);
}

TEST_F(GenericSliderTest, ListensOnlyWhileOnTheStageAndWhileMouseEnabled)
{
    slider->setMouseEnabled(false);
    PointerDriver pointer(*stage);
    pointer.press(grabberCentre());
    pointer.release(grabberCentre());
    EXPECT_TRUE(heard.empty());

    slider->setMouseEnabled(true);
    // The pointer is used again below, so this relies on removeChild leaving the slider alive.
    root->removeChild(slider);
    EXPECT_EQ(slider->removed, 1);
    // Sent straight to the grabber, because a detached slider cannot be reached through the stage;
    // silence shows that its listener is gone.
    slider->grabber()->dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN, {}, {}));
    EXPECT_TRUE(heard.empty());

    root->addChild(slider);
    // Back on the stage, the slider listens again without further setup, and one press gives
    // exactly one GRAB_START, so no listener was added twice.
    pointer.press(grabberCentre());
    EXPECT_EQ(types(), QStringList{SliderEvent::GRAB_START});
}

TEST(SliderEventTest, CarriesItsCuePointAndBubblesOnlyWhenAsked)
{
    const SliderEvent plain(SliderEvent::SLIDED);
    EXPECT_EQ(plain.type(), "SliderEvent.slided");
    EXPECT_DOUBLE_EQ(plain.cuePoint(), 0);
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    const SliderEvent click(SliderEvent::CUE_POINT_CLICK, 12.5, true);
    // The copy must keep the subclass and its cue point, or the cast below would not find 12.5.
    const auto copy = click.clone();
    EXPECT_EQ(copy->type(), "SliderEvent.cuePointClick");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_DOUBLE_EQ(copy->as<SliderEvent>()->cuePoint(), 12.5);
}
