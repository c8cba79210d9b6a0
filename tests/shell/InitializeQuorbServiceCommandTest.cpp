/*
 * Runs the command that sets up the service from the user's decrypted data and checks its result,
 * the service's state and where errors go. The command finds the service and the user model
 * through the injector, so tests fill the model first, then call run() and look at the same
 * service object. The error handler is replaced for each test to record what would have been
 * raised.
 */
#include "services/ServiceTestSupport.h"

#include "platform/ErrorReporter.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "shell/ApplicationModel.h"
#include "shell/Debug.h"
#include "shell/InitializeQuorbServiceCommand.h"
#include "shell/UserDataModel.h"

namespace {
using namespace servicetest;

class InitializeQuorbServiceCommandTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        injector.mapValue(quorbService);
        injector.mapValue(userData);
        previousHandler = ErrorReporter::setHandler([this](const QString& text) { reported.append(text); });
    }
    void TearDown() override
    {
        // The recording handler captures this fixture, so it must be gone before the fixture is
        // destroyed.
        ErrorReporter::setHandler(previousHandler);
        ServiceTest::TearDown();
    }

    // Runs the command; answers its completion, or nothing when it never completed.
    std::optional<bool> run()
    {
        InitializeQuorbServiceCommand command;
        std::optional<bool> result;
        // The listener is added before execute and writes to a local variable, so a completion
        // counts only if it comes before execute returns.
        command.addCompletionListener([&](bool success) { result = success; });
        command.configure(injector, bus, nullptr);
        command.execute();
        return result;
    }

    Injector injector;
    EventBus bus;
    std::shared_ptr<QuorbService> quorbService = std::make_shared<QuorbService>();
    std::shared_ptr<UserDataModel> userData = std::make_shared<UserDataModel>();
    ErrorReporter::Handler previousHandler;
    QStringList reported;
};

TEST_F(InitializeQuorbServiceCommandTest, SetsTheServiceUpFromTheDecryptedRecordAndProgress)
{
    // A separate service produces the progress, so 5555 can reach the tested one only through the
    // stored progress data.
    QuorbService earlier;
    earlier.setup(text(singleRecord()));
    earlier.setSalary(5555);
    userData->setDecryptedData(text(singleRecord()));
    userData->setDecryptedProgressData(earlier.progressData());

    EXPECT_EQ(run(), std::optional<bool>(true));
    EXPECT_EQ(quorbService->salary(), 5555);
    EXPECT_TRUE(reported.isEmpty());
}

// The error is logged, not raised as an "Error" alert: the failed post-login
// sequence gives the user its own single alert.
TEST_F(InitializeQuorbServiceCommandTest, FailedSetupCompletesWithFailureAndLogsTheError)
{
    ApplicationModel::DebugLoggingEnabled = true;
    Debug::reset(0); // nothing listens on port 0: lines stay in the buffer
    userData->setDecryptedData(QStringLiteral("{broken"));
    EXPECT_EQ(run(), std::optional<bool>(false));
    // The lines are copied before the reset below, and logging is switched off again because the
    // switch is shared with other tests.
    const QStringList lines = Debug::bufferedLines();
    ApplicationModel::DebugLoggingEnabled = false;
    Debug::reset();
    EXPECT_TRUE(reported.isEmpty()) << reported.join("\n").toStdString();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().contains("no JSON")) << lines.last().toStdString();
    EXPECT_THROW(quorbService->coreData(), std::runtime_error);
}
} // namespace
