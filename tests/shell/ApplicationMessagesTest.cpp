/*
 * Checks the two ways a text reaches the user in an AlertWindow: an ApplicationMessageEvent that
 * the controller hears on the bus, and a ShowAlertCommand given the id of a string resource. The
 * fixture hands its stage to DialogUtil and maps one event bus for both. Open dialogs outlast a
 * test unless they are closed, so they are cleared on the way in and on the way out.
 */
#include "shell/AlertWindow.h"
#include "shell/ApplicationMessageController.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/DialogUtil.h"
#include "shell/ShowAlertCommand.h"

#include "components/BrandStageFixture.h"
#include "components/OpenDialogs.h"
#include "platform/EventBus.h"
#include "platform/Injector.h"
#include "platform/TextField.h"
#include "shell/ApplicationError.h"

class ApplicationMessagesTest : public BrandStageFixture
{
protected:
    void SetUp() override
    {
        // The stage belongs to the base fixture, so the base is set up before DialogUtil gets the
        // pointer.
        BrandStageFixture::SetUp();
        closeAllDialogs(); // left open by earlier tests
        DialogUtil::init(stage.get());
        injector.mapValue(std::make_shared<EventBus>());
    }
    void TearDown() override
    {
        closeAllDialogs();
        // Takes back the raw stage pointer before the base fixture is torn down.
        DialogUtil::init(nullptr);
        BrandStageFixture::TearDown();
    }
    EventBus& bus() { return injector.get<EventBus>(); }
    std::unique_ptr<ShowAlertCommand> showAlertCommand(const QString& messageId)
    {
        // Returned configured but not executed, so that a test can look at the command and the
        // dialogs after execute, or catch what it throws.
        auto command = std::make_unique<ShowAlertCommand>();
        command->configure(injector, bus(), nullptr, {{ShowAlertCommand::MESSAGE_ID, messageId}});
        return command;
    }
    Injector injector;
};

TEST_F(ApplicationMessagesTest, BusMessageIsShownInAnAlertTitledHinweis)
{
    injector.mapSingleton<ApplicationMessageController>();
    // Only init makes the controller listen, so the dispatch has to come after it.
    injector.get<ApplicationMessageController>().init();
    const QString text = QStringLiteral("Der Download konnte nicht abgeschlossen werden.");
    bus().dispatchEvent(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT, text));

    const auto open = openDialogs<AlertWindow>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->titleField()->text(), "Hinweis");
    EXPECT_EQ(open.first()->messageField()->text(), text);
}

TEST_F(ApplicationMessagesTest, ControllerHearsNothingBeforeInit)
{
    ApplicationMessageController controller(bus());
    bus().dispatchEvent(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT, QStringLiteral("x")));
    EXPECT_TRUE(openDialogs<AlertWindow>().isEmpty());
}

TEST_F(ApplicationMessagesTest, MessageEventCopiesKeepTypeAndMessage)
{
    const ApplicationMessageEvent event(ApplicationMessageEvent::SHOW_ALERT, QStringLiteral("Text"));
    EXPECT_EQ(event.type(), "ApplicationMessageEvent.showAlert");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    const auto copy = event.clone();
    EXPECT_EQ(copy->type(), event.type());
    // The cast needs the derived class, so clone has to copy the whole event and not just its base
    // part.
    EXPECT_EQ(copy->as<ApplicationMessageEvent>()->message(), "Text");
    EXPECT_TRUE(ApplicationMessageEvent(ApplicationMessageEvent::SHOW_ALERT).message().isNull());
}

TEST_F(ApplicationMessagesTest, ShowAlertCommandCompletesBeforeTheUserClosesTheAlert)
{
    auto command = showAlertCommand(QStringLiteral("@strings/inactiveUserError"));
    command->execute();
    // The command does not wait for the user: it is complete when execute returns, with the window
    // still open.
    EXPECT_TRUE(command->isCompleted());
    EXPECT_TRUE(command->succeeded());
    const auto open = openDialogs<AlertWindow>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_TRUE(open.first()->window()->isVisible());
    // The expected texts are looked up in the same resources, so the wording may change without
    // touching this test.
    EXPECT_EQ(open.first()->titleField()->text(), resources().getString("@strings/dialogHintTitle"));
    EXPECT_EQ(open.first()->messageField()->text(), resources().getString("@strings/inactiveUserError"));
}

TEST_F(ApplicationMessagesTest, ShowAlertCommandWithAnUnknownIdRaisesTheResourceError)
{
    auto command = showAlertCommand(QStringLiteral("@strings/noSuchMessage"));
    try {
        command->execute();
        // Reached only when execute returns normally; the check of the code in the handler would
        // then be skipped without notice.
        FAIL() << "no error";
    } catch (const ApplicationError& error) {
        EXPECT_EQ(error.code(), ApplicationError::ERROR_UNKNOWN_RESOURCE_POSTFIX);
    }
    // The error leaves execute before the command completes and before a window opens, so a failed
    // lookup leaves neither behind.
    EXPECT_FALSE(command->isCompleted());
    EXPECT_TRUE(openDialogs<AlertWindow>().isEmpty());
}
