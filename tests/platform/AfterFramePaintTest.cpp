// Work that waits for a scene's next painted frame.
#include "platform/AfterFramePaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace {

// Turns the event loop until `done` holds or a second has passed.
template <class Done> bool turnUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A scene on a shown view; the view has painted its first frame.
struct ShownScene
{
    QGraphicsScene scene{0, 0, 100, 100};
    QGraphicsView view{&scene};
    ShownScene()
    {
        view.resize(100, 100);
        view.show();
        QCoreApplication::processEvents();
    }
};

TEST(AfterFramePaint, ASceneWithoutAViewRunsTheCallAtOnce)
{
    QGraphicsScene scene;
    int calls = 0;
    const AfterFramePaint watch(scene, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watch.isPending());
}

TEST(AfterFramePaint, TheCallWaitsForTheNextFrameAndRunsOnce)
{
    ShownScene shown;
    int calls = 0;
    AfterFramePaint watch(shown.scene, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(watch.isPending());

    shown.scene.addRect(10, 10, 20, 20);
    ASSERT_TRUE(turnUntil([&calls] { return calls > 0; }));
    EXPECT_FALSE(watch.isPending());

    shown.scene.addRect(40, 40, 20, 20);
    shown.view.viewport()->repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(AfterFramePaint, AskedForEarlierTheCallRunsOnceAndNotAgainAfterTheFrame)
{
    ShownScene shown;
    int calls = 0;
    AfterFramePaint watch(shown.scene, [&calls] { ++calls; });
    watch.runNow();
    EXPECT_EQ(calls, 1);
    shown.view.viewport()->repaint();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    watch.runNow();
    EXPECT_EQ(calls, 1);
}

TEST(AfterFramePaint, AWatchDestroyedBeforeTheFrameDropsItsCall)
{
    ShownScene shown;
    int calls = 0;
    {
        const AfterFramePaint watch(shown.scene, [&calls] { ++calls; });
        shown.view.viewport()->repaint();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

} // namespace
