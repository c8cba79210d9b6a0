/*
 * Plays drags on a list and checks where its content's y ends up. A test calls make() first, since
 * drag() needs the pointer that make() creates on the stage. drag() presses and moves but leaves
 * the release to the test, so the position can be read while the pointer is still down. Throws and
 * returns run on the shared Clock, which settle() moves on by a second so that they can end.
 */
#include "shell/components/PointerDriver.h"
#include "shell/components/StageFixture.h"

#include "platform/PointerEvent.h"
#include "views/components/ScrollableList.h"

namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 400;

// A list on the stage at (0, 0) around a filled content of the given height.
class ScrollableListTest : public StageFixture
{
protected:
    void make(qreal contentHeight, int offset = 0, int negOffset = 0)
    {
        content = new DisplayObject; // the list takes it in
        content->graphics().beginFill(0x336699);
        content->graphics().drawRect(0, 0, WIDTH, contentHeight);
        content->graphics().endFill();
        list = show(std::make_unique<ScrollableList>(content, offset, negOffset, WIDTH, HEIGHT));
        pointer = std::make_unique<PointerDriver>(*stage);
    }
    // A drag from y0 to y1 at x 100 in steps of `step` pixels, `msPerStep` apart.
    void drag(qreal y0, qreal y1, qreal step = 10, qint64 msPerStep = 16)
    {
        pointer->press({100, y0});
        const qreal direction = y1 > y0 ? 1 : -1;
        // Stops at the last whole step that does not pass y1: 390 to 100 by 40 ends at 110. With
        // y0 equal to y1 the first step is already past it, so there is a press and no move.
        for (qreal y = y0 + direction * step; direction * (y1 - y) >= 0; y += direction * step) {
            Clock::instance().advance(msPerStep);
            pointer->move({100, y});
        }
    }
    void settle() { Clock::instance().advance(1000); }

    DisplayObject* content = nullptr;
    ScrollableList* list = nullptr;
    std::unique_ptr<PointerDriver> pointer;
};

TEST_F(ScrollableListTest, ShortContentMovesHalfAndComesBack)
{
    make(200);
    drag(100, 200);
    EXPECT_DOUBLE_EQ(content->y(), 50);
    pointer->release({100, 200});
    settle();
    EXPECT_DOUBLE_EQ(content->y(), 0);

    drag(300, 200);
    EXPECT_DOUBLE_EQ(content->y(), -50) << "upwards as well: the overlap is 0";
    pointer->release({100, 200});
    settle();
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(ScrollableListTest, TallContentFollowsInsideItsLimitsAndHalfBeyond)
{
    make(1000);
    drag(350, 250);
    EXPECT_DOUBLE_EQ(content->y(), -100);
    pointer->release({100, 250});
    settle();
    EXPECT_LT(content->y(), -100) << "a throw glides on in its direction";
    EXPECT_GE(content->y(), -600);

    // Starts at the lower limit, 400 - 1000 = -600. Dragging 100 further up adds half of that,
    // which gives -650.
    list->setScrollY(-600);
    drag(300, 200, 10, 60);
    EXPECT_DOUBLE_EQ(content->y(), -650) << "past the lower limit half as far";
    pointer->release({100, 200});
    settle();
    EXPECT_DOUBLE_EQ(content->y(), -600);
}

TEST_F(ScrollableListTest, NegOffsetLetsTheContentRiseFurther)
{
    make(500, 0, 100);
    EXPECT_EQ(list->boundsHeight(), 300);
    // Bounds of 300 put the limit at 300 - 500 = -200. With the full height of 400 it would be
    // -100, and this position would lie beyond it.
    list->setScrollY(-200);
    pointer->press({100, 250});
    Clock::instance().advance(100);
    pointer->release({100, 250});
    settle();
    EXPECT_DOUBLE_EQ(content->y(), -200) << "the content's end may rise to the bounds' lower edge";
}

TEST_F(ScrollableListTest, PointerLeavingTheBoundsEndsTheDragWithoutAClick)
{
    make(1000, 0, 100);
    int clicks = 0;
    // Declared after the counter, so it is destroyed before the variable its lambda refers to.
    ListenerScope listeners;
    listeners.listen(*content, PointerEvent::CLICK, [&](const Event&) { ++clicks; });
    drag(250, 290);
    EXPECT_TRUE(list->isDragging());
    Clock::instance().advance(16);
    pointer->move({100, 310}); // below the bounds (300), still inside the window
    EXPECT_FALSE(list->isDragging());
    const qreal y = content->y();
    pointer->move({100, 200});
    EXPECT_DOUBLE_EQ(content->y(), y) << "later moves are not followed";
    pointer->release({100, 200});
    EXPECT_EQ(clicks, 0);

    drag(100, 100);
    pointer->release({100, 100});
    EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(ScrollableListTest, PressDuringAThrowStopsTheContent)
{
    make(1000);
    drag(390, 100, 40, 16);
    pointer->release({100, 100});
    Clock::instance().advance(100);
    // Read while the throw is still running: if the press did not stop it, the second in settle()
    // would carry the content on from here.
    const qreal y = content->y();
    ASSERT_TRUE(list->isThrowing());
    pointer->press({100, 200});
    EXPECT_FALSE(list->isThrowing());
    settle();
    EXPECT_DOUBLE_EQ(content->y(), y);
}

TEST_F(ScrollableListTest, DisabledListIgnoresPresses)
{
    make(1000);
    list->setEnabled(false);
    drag(300, 100);
    pointer->release({100, 100});
    settle();
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(ScrollableListTest, WindowClipsTheContent)
{
    make(1000, 20);
    EXPECT_TRUE(list->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    // The offset of 20 shortens the window from 400 to 380, while its origin stays at 0.
    EXPECT_EQ(list->boundingRect(), QRectF(0, 0, WIDTH, HEIGHT - 20));
}

} // namespace
