#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"

#include <gtest/gtest.h>

TEST(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalled)
{
    EventDispatcher dispatcher;
    QStringList calls;
    ListenerId second = 0;
    dispatcher.addEventListener("ping", [&](const Event&) {
        calls << "first";
        dispatcher.removeEventListener(second);
    });
    second = dispatcher.addEventListener("ping", [&](const Event&) { calls << "second"; });
    dispatcher.dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, QStringList{"first"});
}

TEST(EventDispatcherTest, ListenerAddedDuringDispatchHearsOnlyTheNextEvent)
{
    EventDispatcher dispatcher;
    int late = 0;
    bool added = false;
    dispatcher.addEventListener("ping", [&](const Event&) {
        if (!added) {
            added = true;
            dispatcher.addEventListener("ping", [&](const Event&) { ++late; });
        }
    });
    dispatcher.dispatchEvent(Event("ping"));
    EXPECT_EQ(late, 0);
    dispatcher.dispatchEvent(Event("ping"));
    EXPECT_EQ(late, 1);
}

TEST(EventDispatcherTest, PriorityOrdersListenersAndTypesAreSeparate)
{
    EventDispatcher dispatcher;
    QStringList calls;
    dispatcher.addEventListener("a", [&](const Event&) { calls << "low"; });
    dispatcher.addEventListener("a", [&](const Event&) { calls << "high"; }, 10);
    dispatcher.addEventListener("b", [&](const Event&) { calls << "other"; });
    dispatcher.dispatchEvent(Event("a"));
    EXPECT_EQ(calls, (QStringList{"high", "low"}));
}

TEST(EventDispatcherTest, ListenerScopeRemovesItsListenersAndSurvivesTheDispatcher)
{
    int heard = 0;
    EventDispatcher dispatcher;
    {
        ListenerScope scope;
        scope.listen(dispatcher, "ping", [&](const Event&) { ++heard; });
        dispatcher.dispatchEvent(Event("ping"));
    }
    dispatcher.dispatchEvent(Event("ping"));
    EXPECT_EQ(heard, 1);

    ListenerScope outliving;
    {
        EventDispatcher shortLived;
        outliving.listen(shortLived, "ping", [](const Event&) {});
    }
    outliving.clear(); // must not touch the destroyed dispatcher
}

TEST(EventDispatcherTest, BubblingEventsReachParentsUnlessStopped)
{
    DisplayObject root;
    auto* middle = root.addChild(std::make_unique<DisplayObject>());
    auto* leaf = middle->addChild(std::make_unique<DisplayObject>());
    QStringList heard;
    root.addEventListener("bubble", [&](const Event& e) {
        heard << "root";
        EXPECT_EQ(e.target(), leaf);
        EXPECT_EQ(e.currentTarget(), &root);
    });
    middle->addEventListener("flat", [&](const Event&) { heard << "middle-flat"; });
    leaf->dispatchEvent(Event("bubble", true));
    leaf->dispatchEvent(Event("flat", false));
    EXPECT_EQ(heard, QStringList{"root"});

    middle->addEventListener("bubble", [&](const Event& e) { e.stopPropagation(); });
    heard.clear();
    leaf->dispatchEvent(Event("bubble", true));
    EXPECT_TRUE(heard.isEmpty());
}
