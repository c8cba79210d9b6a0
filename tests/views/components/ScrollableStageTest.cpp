// The picture carousel: endless wrap both ways, swipe distances and the
// automatic advance on the clock.
#include "shell/components/BrandStageFixture.h"
#include "shell/components/PointerDriver.h"

#include "views/components/dashboard/ScrollableStage.h"

namespace {

constexpr qreal W = 600;
constexpr qreal H = 300;

// The dot sizes are class-wide and a phone carousel changes them: each test
// leaves them as it found them, however it ends.
class DotSizes
{
public:
    DotSizes()
        : _circle(ScrollableStage::CIRCLE_SIZE), _margin(ScrollableStage::ITEM_X_MARGIN),
          _bottom(ScrollableStage::MARGIN_BOTTOM)
    {
    }
    // Runs when the fixture is destroyed, so also after an ASSERT has left the test early.
    ~DotSizes()
    {
        ScrollableStage::CIRCLE_SIZE = _circle;
        ScrollableStage::ITEM_X_MARGIN = _margin;
        ScrollableStage::MARGIN_BOTTOM = _bottom;
    }
    // A copy would write the sizes back a second time, at its own end.
    DotSizes(const DotSizes&) = delete;
    DotSizes& operator=(const DotSizes&) = delete;

private:
    qreal _circle;
    qreal _margin;
    qreal _bottom;
};

class CarouselTest : public BrandStageFixture
{
protected:
    // A member, so the sizes are saved before the test body can call make(true), which changes
    // them.
    DotSizes dotSizes;
    ScrollableStage* make(bool phone = false)
    {
        carousel = show(std::make_unique<ScrollableStage>(W, H, phone));
        pointer = std::make_unique<PointerDriver>(*stage);
        return carousel;
    }
    static void endOfSlide() { Clock::instance().advance(1000); }
    // A drag from x0 to x1 across the middle in steps of 10 pixels, each
    // `msPerStep` after the one before.
    void swipe(qreal x0, qreal x1, qint64 msPerStep)
    {
        const qreal y = H / 2;
        pointer->press({x0, y});
        const qreal direction = x1 > x0 ? 1 : -1;
        // Moves stop at the last step of 10 that does not pass x1, and the release then lands on
        // x1 itself: 400 to 275 moves as far as 280, in 12 steps.
        for (qreal x = x0 + direction * 10; direction * (x1 - x) >= 0; x += direction * 10) {
            Clock::instance().advance(msPerStep);
            pointer->move({x, y});
        }
        pointer->release({x1, y});
        endOfSlide();
    }
    // Strip position of the picture shown, in dp.
    qreal w() const { return carousel->visibleWidth() / carousel->scaleX(); }

    ScrollableStage* carousel = nullptr;
    std::unique_ptr<PointerDriver> pointer;
};

TEST_F(CarouselTest, NextWrapsFromTheSixthToTheFirstAndPreviousBack)
{
    make();
    for (int i = 1; i <= 5; ++i) {
        carousel->next();
        endOfSlide();
        EXPECT_EQ(carousel->currentID(), i);
        EXPECT_EQ(carousel->markedDot(), i);
    }
    // On the sixth picture the first has already moved from 0 to 6 * w(), so the next slide can
    // run on in the same direction. After that slide the strip and the first picture are both back
    // at 0.
    EXPECT_DOUBLE_EQ(carousel->holderX(0), 6 * w()) << "the first picture waits right of the sixth";
    carousel->next();
    endOfSlide();
    EXPECT_EQ(carousel->currentID(), 0);
    EXPECT_DOUBLE_EQ(carousel->stripX(), 0);
    EXPECT_DOUBLE_EQ(carousel->holderX(0), 0);
    EXPECT_DOUBLE_EQ(carousel->holderX(5), -w()) << "the sixth waits left of the first";

    carousel->previous();
    endOfSlide();
    EXPECT_EQ(carousel->currentID(), 5);
    EXPECT_EQ(carousel->markedDot(), 5);
    EXPECT_DOUBLE_EQ(carousel->stripX(), -5 * w());
    EXPECT_DOUBLE_EQ(carousel->holderX(5), 5 * w());
}

TEST_F(CarouselTest, SavedIndexOutsideTheStripShowsTheFirstOrTheSixth)
{
    make();
    carousel->setCurrentID(6);
    EXPECT_EQ(carousel->currentID(), 0);
    carousel->setCurrentID(-1);
    EXPECT_EQ(carousel->currentID(), 5);
    carousel->setCurrentID(3);
    // Read without advancing the clock: setting the index places the strip at once, with no slide.
    EXPECT_DOUBLE_EQ(carousel->stripX(), -3 * w());
}

TEST_F(CarouselTest, SwipesSlideBeyondTheirDistanceAndSnapBackBelow)
{
    struct Case
    {
        qreal from;
        qreal to;
        qint64 msPerStep;
        int index;
    };
    // Slow drags count from 500 pixels, quick flicks (under 200 ms) from 125.
    for (const Case& c : {Case{590, 290, 100, 0}, Case{590, 80, 100, 1}, Case{60, 570, 100, 5},
                          Case{400, 270, 10, 1}, Case{200, 330, 10, 5}, Case{400, 275, 10, 0}}) {
        // Every case starts on a new carousel at the first picture. The old one leaves the stage
        // first, so that it cannot take the press.
        root->removeChildren();
        make();
        // A press on whole pixels, and the strip moves a dp per stage pixel.
        swipe(c.from, c.to, c.msPerStep);
        // At 10 ms a step, 130 pixels take 130 ms and slide, while 125 pixels with 120 ms of moves
        // snap back. At 100 ms a step, 300 pixels snap back and 510 slide. Going back from the
        // first picture gives index 5.
        EXPECT_EQ(carousel->currentID(), c.index) << c.from << " to " << c.to;
        EXPECT_FALSE(carousel->moving());
        EXPECT_TRUE(carousel->listening());
    }
}

TEST_F(CarouselTest, AutomaticAdvanceRunsOnTheClockUntilDisabledOrDisposed)
{
    make();
    carousel->enableAutomaticScrolling();
    Clock::instance().advance(20000);
    EXPECT_EQ(carousel->currentID(), 0) << "without a timer nothing advances";

    carousel->setupAutomaticScrolling(8000);
    carousel->enableAutomaticScrolling();
    // One millisecond short of the period, then the one that completes it: the slide starts at
    // 8000 and not before.
    Clock::instance().advance(7999);
    EXPECT_EQ(carousel->currentID(), 0);
    Clock::instance().advance(1);
    EXPECT_TRUE(carousel->moving());
    EXPECT_FALSE(carousel->listening()) << "no touch during a slide";
    Clock::instance().advance(1000);
    EXPECT_EQ(carousel->currentID(), 1);
    EXPECT_TRUE(carousel->listening());
    Clock::instance().advance(8000);
    // Ends 18000 after the timer was enabled, past the second slide and well before a third could
    // start at 24000.
    endOfSlide();
    EXPECT_EQ(carousel->currentID(), 2);

    carousel->disableAutomaticScrolling();
    Clock::instance().advance(30000);
    EXPECT_EQ(carousel->currentID(), 2);
    carousel->enableAutomaticScrolling();
    carousel->dispose();
    Clock::instance().advance(30000);
    EXPECT_EQ(carousel->currentID(), 2) << "a disposed carousel keeps no timer";
}

TEST_F(CarouselTest, PressPausesTheAdvanceAndReleaseWaitsAFullPeriod)
{
    make();
    carousel->setupAutomaticScrolling(8000);
    carousel->enableAutomaticScrolling();
    Clock::instance().advance(7000);
    pointer->press({300, 150});
    Clock::instance().advance(5000);
    EXPECT_EQ(carousel->currentID(), 0);
    pointer->release({300, 150});
    // 7000 had passed before the press. A count that merely went on would advance after another
    // 1000, so 7999 without a slide shows that it starts again.
    Clock::instance().advance(7999);
    EXPECT_FALSE(carousel->moving());
    Clock::instance().advance(1001);
    EXPECT_EQ(carousel->currentID(), 1);
}

TEST_F(CarouselTest, PressDuringASlideIsIgnored)
{
    make();
    carousel->setupAutomaticScrolling(8000);
    carousel->enableAutomaticScrolling();
    Clock::instance().advance(8000 + 300);
    ASSERT_TRUE(carousel->moving());
    // The swipe takes 400 ms and then a second to settle, so the check falls at 9700, past the
    // running slide and before the next advance is due.
    swipe(500, 100, 10);
    EXPECT_EQ(carousel->currentID(), 1) << "only the automatic slide counted";
}

TEST_F(CarouselTest, PhoneDotsSitAboveTheWidthFittedPicture)
{
    make(true);
    EXPECT_EQ(ScrollableStage::MARGIN_BOTTOM, 30);
    EXPECT_EQ(ScrollableStage::CIRCLE_SIZE, 8);
    const qreal visible = carousel->visibleHeight() / carousel->scaleY();
    EXPECT_DOUBLE_EQ(carousel->dotsY(), visible - 30);
    // Six dots 30 apart span 150, and 2 * 8 for the circle size makes 166.
    EXPECT_DOUBLE_EQ(carousel->dotsWidth(), 5 * 30 + 2 * 8);
}

} // namespace
