#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/Mediator.h"
#include "platform/MediatorMap.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

namespace {

class SampleView : public DisplayObject
{
};

struct Heard
{
    QList<const void*> mediators;
    int created = 0;
    int removed = 0;
};

class SampleMediator : public Mediator
{
public:
    void onRegister() override
    {
        ++inject<Heard>().created;
        addContextListener("news", [this](const Event&) { inject<Heard>().mediators << this; });
    }
    void onRemove() override { ++inject<Heard>().removed; }
};

} // namespace

TEST(MediatorMapTest, ViewReenteringTheStageGetsANewMediatorAndTheOldOneGoesDeaf)
{
    Stage stage;
    EventBus bus;
    Injector injector;
    injector.mapSingleton<Heard>();
    MediatorMap map(stage, bus, injector);
    map.mapView<SampleView, SampleMediator>();

    auto* root = new DisplayObject; // owned by the stage
    stage.setRoot(root);
    auto* view = root->addChild(std::make_unique<SampleView>());
    const Mediator* first = map.mediatorOf(view);
    ASSERT_NE(first, nullptr);
    bus.dispatchEvent(Event("news"));

    root->removeChild(view);
    EXPECT_EQ(map.mediatorOf(view), nullptr);
    bus.dispatchEvent(Event("news"));

    root->addChild(view);
    const Mediator* second = map.mediatorOf(view);
    ASSERT_NE(second, nullptr);
    bus.dispatchEvent(Event("news"));

    Heard& heard = injector.get<Heard>();
    EXPECT_EQ(heard.created, 2);
    EXPECT_EQ(heard.removed, 1);
    ASSERT_EQ(heard.mediators.size(), 2);
    EXPECT_EQ(heard.mediators[0], first);
    EXPECT_EQ(heard.mediators[1], second);
}

TEST(MediatorMapTest, ChildrenOfAnAddedSubtreeGetMediatorsAndUnmappedClassesDoNot)
{
    Stage stage;
    EventBus bus;
    Injector injector;
    injector.mapSingleton<Heard>();
    MediatorMap map(stage, bus, injector);
    map.mapView<SampleView, SampleMediator>();

    auto subtree = std::make_unique<DisplayObject>();
    auto* nested = subtree->addChild(std::make_unique<SampleView>());
    auto* plain = subtree->addChild(std::make_unique<DisplayObject>());
    EXPECT_FALSE(nested->isOnStage());

    auto* root = new DisplayObject;
    stage.setRoot(root);
    root->addChild(std::move(subtree));
    EXPECT_TRUE(nested->isOnStage());
    EXPECT_NE(map.mediatorOf(nested), nullptr);
    EXPECT_EQ(map.mediatorOf(plain), nullptr);

    delete nested; // destruction counts as leaving
    EXPECT_EQ(injector.get<Heard>().removed, 1);
}
