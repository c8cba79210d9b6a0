/*
 * Drives the sequence that follows a successful login through a real application context and
 * checks the events and model state it leaves. The fixture fills in the demo user, and login()
 * sends the success event and then ticks the clock, after which the harness's `heard` list shows
 * what was sent and in what order. The harness's backend answers every call with a failure, so a
 * test decides whether the menu step can succeed by copying the menu file into the packaged folder
 * or leaving it out. Clean runs, a repeated login, a failed menu and an unusable record are
 * covered.
 */
#include "PackagedFolder.h"
#include "ShellHarness.h"

#include "calculator/pdf/PDFDataModel.h"
#include "content/AssetSyncEvent.h"
#include "content/ReplacementMapModel.h"
#include "platform/ErrorReporter.h"
#include "services/QuorbService.h"
#include "shell/APIDataModel.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/CommandConfig.h"
#include "shell/CredentialsModel.h"
#include "shell/NavigationEvent.h"
#include "shell/PostDecryptionSetupMacro.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/ViewController.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/LargeDashboardItem.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "wizard/WizardDataProvider.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Turns the "nwdemo" entry of the asset file back into JSON text, the form setDecryptedData() is
// given. An entry that is not found comes out as the text of an empty object, so such a problem
// shows up later, in the checks on the loaded data.
QString demoRecord()
{
    QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/demo-users.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject users = QJsonDocument::fromJson(file.readAll()).object();
    return QString::fromUtf8(QJsonDocument(users.value("nwdemo").toObject()).toJson());
}

class PostLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the harness is built, so errors raised while it is built are collected
        // too. The returned handler is kept for TearDown.
        previousReporter = ErrorReporter::setHandler([this](const QString& text) { errors << text; });
        shell = std::make_unique<ShellHarness>();
        // The service is added just where the subsystem registrations have not mapped it already.
        if (!shell->injector().hasMapping<QuorbService>())
            shell->injector().mapSingleton<QuorbService>();
        // The harness leaves the command map empty; without this call the login event would start
        // no sequence.
        CommandConfig::configure(shell->context().commandMap(), quorbSubsystems());
        // heardTypes() lists recorded types only. These four are the base that the exact list
        // comparison below relies on, so recording another type here can change its result.
        for (const QString& type : {ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE, ApplicationMessageEvent::SHOW_ALERT,
                                    AssetSyncEvent::ASSETS_CHECK_FAILED, AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED})
            shell->record(type);
        shell->get<CredentialsModel>().setLoginName(QStringLiteral("nwdemo"));
        shell->get<UserDataModel>().setDecryptedData(demoRecord());
    }
    void TearDown() override
    {
        // The harness goes while the collecting handler is still in place. The handler captures
        // this fixture, so it has to be replaced before the fixture is destroyed.
        shell.reset();
        ErrorReporter::setHandler(previousReporter);
    }
    // The sequence's file reads finish on the next tick of the clock.
    void login() const
    {
        shell->send(SecurityEvent(SecurityEvent::LOGIN_SUCCESS_RESPONSE, true));
        Clock::instance().advance(0);
    }

    PackagedFolder packaged;
    std::unique_ptr<ShellHarness> shell;
    ErrorReporter::Handler previousReporter;
    QStringList errors;
};

// The backend reports itself unavailable, so both access checks end in their failed events, yet
// neither holds back the completion, which comes last.
TEST_F(PostLogin, AllStepsSucceedingSendSetupCompleteAfterTheAccessChecks)
{
    // loadMenu() of the harness's backend answers with code 500, which leaves the packaged copy as
    // the source of the menu.
    packaged.copy(APIDataModel::MENU_DATA_FILENAME);
    login();
    EXPECT_EQ(shell->heardTypes(), (QStringList{AssetSyncEvent::ASSETS_CHECK_FAILED,
                                                AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED,
                                                ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE}));
    EXPECT_TRUE(shell->heard.back()->bubbles());
    // Compares addresses: the wizard has to hold the injector's own instance and not a second
    // service.
    EXPECT_EQ(WizardDataProvider::getInstance().quorbService(), &shell->get<QuorbService>());
    EXPECT_TRUE(shell->get<APIDataModel>().menu().contains("items"));
    const auto& map = shell->get<ReplacementMapModel>().map();
    // The size covers the whole replacement map, so adding or dropping a replacement changes this
    // number.
    EXPECT_EQ(map.size(), 23);
    EXPECT_EQ(map.value("@optPensionGap2@"), "true");
    EXPECT_FALSE(shell->get<PDFDataModel>().pdfGenerated());
    EXPECT_TRUE(shell->get<PDFDataModel>().file().endsWith("pdf.pdf"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The login screen switches to the dashboard on the same event that starts
// the sequence, after it: the dashboard is on the stage before the sequence
// completes, its carousel and tiles transparent, and they fade in.
TEST_F(PostLogin, DashboardShownOnTheLoginEventFadesInWhenTheSetupCompletes)
{
    packaged.copy(APIDataModel::MENU_DATA_FILENAME);
    shell->injector().mapValue(std::make_shared<ViewController>(shell->injector(), true));
    shell->get<ViewController>().init();
    shell->send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    // Local to the test, so its listener leaves the bus before TearDown destroys the harness. It
    // is registered after the command map's listener from SetUp, which gives the order described
    // above.
    ListenerScope loginScreen;
    loginScreen.listen(shell->bus(), SecurityEvent::LOGIN_SUCCESS_RESPONSE,
                       [this](const Event&) { shell->send(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD)); });
    auto* dashboard =
        dynamic_cast<DashboardView*>(shell->get<ViewController>().viewOf(NavigationEvent::TARGET_DASHBOARD));
    ASSERT_NE(dashboard, nullptr);

    // login() is not used here: its clock tick would let the file reads finish before the
    // transparent state has been checked.
    shell->send(SecurityEvent(SecurityEvent::LOGIN_SUCCESS_RESPONSE, true));
    EXPECT_TRUE(dashboard->isOnStage());
    ASSERT_NE(dashboard->largeTile(), nullptr);
    EXPECT_DOUBLE_EQ(dashboard->largeTile()->alpha(), 0.0);
    // Long enough for the file reads and the fade that follows the completion.
    Clock::instance().advance(2000);
    EXPECT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE), 1);
    EXPECT_FALSE(dashboard->firstStart());
    EXPECT_DOUBLE_EQ(dashboard->largeTile()->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(dashboard->carousel()->alpha(), 1.0);
}

TEST_F(PostLogin, EveryLoginRunsTheSequenceAgainWithTheSameService)
{
    packaged.copy(APIDataModel::MENU_DATA_FILENAME);
    login();
    // Undoes what the first run left behind, so the last check can pass only if the second run
    // hands the service over again.
    WizardDataProvider::getInstance().setQuorbService(nullptr);
    shell->get<QuorbService>().clear();
    login();
    EXPECT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE), 2);
    EXPECT_EQ(WizardDataProvider::getInstance().quorbService(), &shell->get<QuorbService>());
}

// Neither the backend nor the package has a menu: the later steps still run,
// the completion is not sent and the user is told; the record was set up, so
// the logged-in screens are told to show what loaded.
TEST_F(PostLogin, FailedMenuStepWithholdsSetupCompleteAndAlertsTheUser)
{
    // Recorded in addition to the fixture's types. A type that is not recorded counts 0 whether it
    // was sent or not, so the zero for the logout request needs this.
    shell->record(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE);
    shell->record(SecurityEvent::LOGOUT_REQUEST);
    login();
    ASSERT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE), 1);
    EXPECT_EQ(shell->count(SecurityEvent::LOGOUT_REQUEST), 0) << "the session goes on";
    // With the two access events heard first, the alert stands at index 2 and the incomplete event
    // at index 3.
    EXPECT_EQ(shell->heardTypes().indexOf(ApplicationMessageEvent::SHOW_ALERT),
              shell->heardTypes().indexOf(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE) - 1)
        << "the alert first";
    ASSERT_EQ(shell->heardTypes().back(), ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE);
    // Takes the incomplete event off the list, so that back() is the alert when it is read below.
    shell->heard.pop_back();
    EXPECT_EQ(shell->count(AssetSyncEvent::ASSETS_CHECK_FAILED), 1);
    EXPECT_EQ(shell->count(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED), 1);
    EXPECT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE), 0);
    ASSERT_EQ(shell->count(ApplicationMessageEvent::SHOW_ALERT), 1);
    const auto* alert = shell->heard.back()->as<ApplicationMessageEvent>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), WhiteLabelContext::instance().getString(PostDecryptionSetupMacro::FAILURE_MESSAGE_ID));
    // If both ids resolved to one common text, the check above would pass on its own; this one
    // would then fail.
    EXPECT_NE(alert->message(), WhiteLabelContext::instance().getString(QStringLiteral("@strings/pendingEncryptionDialogHintText")));
}

// Nothing the logged-in screens show can be had without the record: after
// the alert the session ends as by a logout, and the login form returns.
TEST_F(PostLogin, RecordThatCannotBeSetUpEndsTheSequenceWithoutSetupComplete)
{
    packaged.copy(APIDataModel::MENU_DATA_FILENAME);
    // Replaces the demo record from SetUp with text that is not JSON.
    shell->get<UserDataModel>().setDecryptedData(QStringLiteral("not a record"));
    // Recorded to give the zero count below a meaning.
    shell->record(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE);
    shell->record(SecurityEvent::LOGOUT_REQUEST);
    shell->record(SecurityEvent::LOGOUT_RESPONSE);
    shell->injector().mapValue(std::make_shared<ViewController>(shell->injector(), true));
    shell->get<ViewController>().init();
    shell->send(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true));
    // Puts the dashboard up first, so that ending on the login screen is a real change made by the
    // logout.
    shell->send(NavigationEvent::switchTo(NavigationEvent::TARGET_DASHBOARD));
    login();
    // Leaves time for the logout request to be answered and for the screen to change.
    Clock::instance().advance(100);
    EXPECT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_INCOMPLETE), 0);
    ASSERT_EQ(shell->count(SecurityEvent::LOGOUT_REQUEST), 1);
    EXPECT_GT(shell->heardTypes().indexOf(SecurityEvent::LOGOUT_REQUEST),
              shell->heardTypes().indexOf(ApplicationMessageEvent::SHOW_ALERT));
    EXPECT_EQ(shell->count(SecurityEvent::LOGOUT_RESPONSE), 1);
    // currentView() is signed, with -1 for no screen, while the targets are unsigned, hence the
    // cast.
    EXPECT_EQ(shell->get<ViewController>().currentView(), qint32(NavigationEvent::TARGET_LOGIN));
    EXPECT_TRUE(shell->get<UserDataModel>().decryptedData().isEmpty()) << "no record stays in memory";
    EXPECT_EQ(shell->count(ApplicationEvent::POST_DECRYPTION_SETUP_COMPLETE), 0);
    ASSERT_EQ(shell->count(ApplicationMessageEvent::SHOW_ALERT), 1);
    // The video check comes after the failed record step and still runs.
    EXPECT_EQ(shell->count(AssetSyncEvent::VIDEO_SYNC_CHECK_FAILED), 1);
    EXPECT_TRUE(errors.isEmpty()) << "no second alert: " << errors.join("\n").toStdString();
    // The logout events follow the alert here, so it is looked up by its index instead of being
    // taken from the end.
    const auto* alert = shell->heard[size_t(shell->heardTypes().indexOf(ApplicationMessageEvent::SHOW_ALERT))]
                            ->as<ApplicationMessageEvent>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), WhiteLabelContext::instance().getString(QStringLiteral("@strings/postLoginSetupErrorText")));
}

} // namespace
