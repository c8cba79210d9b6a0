/*
 * Checks that a command wrapping a failing step reports success, and does so only after that step
 * has ended; the step parks itself in a static pointer so that the test can fail it by hand.
 */
#include "platform/AsyncCommand.h"
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "security/TolerantCommand.h"

#include <gtest/gtest.h>

namespace {

class FailingLater : public AsyncCommand
{
public:
    void execute() override { s_pending = this; }
    // Non-owning: the command must still be alive when the test calls fail through it.
    static inline FailingLater* s_pending = nullptr;
    void fail() { complete(false); }
};

}

TEST(TolerantCommandTest, SucceedsOnceItsStepHasFailed)
{
    EventBus bus;
    Injector injector;
    CommandMap map(bus, injector);
    std::optional<bool> result;
    auto command = std::make_unique<TolerantCommand<FailingLater>>();
    command->addCompletionListener([&](bool ok) { result = ok; });

    map.execute(std::move(command), nullptr);
    EXPECT_FALSE(result.has_value()) << "it waits for its step";
    ASSERT_TRUE(FailingLater::s_pending);
    FailingLater::s_pending->fail();

    EXPECT_EQ(result, true);
}
