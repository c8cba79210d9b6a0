#include "services/ServiceTestSupport.h"

#include "platform/ErrorReporter.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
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
        ErrorReporter::setHandler(previousHandler);
        ServiceTest::TearDown();
    }

    // Runs the command; answers its completion, or nothing when it never completed.
    std::optional<bool> run()
    {
        InitializeQuorbServiceCommand command;
        std::optional<bool> result;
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
    QuorbService earlier;
    earlier.setup(text(singleRecord()));
    earlier.setSalary(5555);
    userData->setDecryptedData(text(singleRecord()));
    userData->setDecryptedProgressData(earlier.progressData());

    EXPECT_EQ(run(), std::optional<bool>(true));
    EXPECT_EQ(quorbService->salary(), 5555);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(InitializeQuorbServiceCommandTest, FailedSetupCompletesWithFailureAndReportsTheError)
{
    userData->setDecryptedData(QStringLiteral("{broken"));
    EXPECT_EQ(run(), std::optional<bool>(false));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains("no JSON")) << reported[0].toStdString();
    EXPECT_THROW(quorbService->coreData(), std::runtime_error);
}
} // namespace
