/*
 * Runs the session steps (registering, logging in and out, working offline, changing the password)
 * and checks the events, credentials, decrypted data and stored files they leave behind. Session
 * requests go through SessionTestContext and are followed by awaitResponse, so a test continues
 * only once the outcome is in. In the fixture tests registerDemo usually comes first, because the
 * later logins need the account it creates. The last test builds a context with other arguments
 * and expects the key material in the backend's file instead.
 */
#include "EventLoopWait.h"
#include "SessionTestContext.h"

#include "security/AbstractBackendService.h"
#include "security/BackendSettings.h"
#include "services/QuorbService.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The whole session road on the built-in demo backend: the REST client is
// aimed at an address where nothing listens, so any request to a server
// would fail the road.
namespace {

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");
const QString NEW_PASSWORD = QStringLiteral("Kastanienbaum!77");
using SessionResponses::CHANGE;
using SessionResponses::LOGIN;
using SessionResponses::PERSIST;

QString inviteCode()
{
    return BackendSettings().demoInviteCode;
}

class DemoBackendSessionTest : public ::testing::Test
{
protected:
    // Returns the outcome instead of checking it, so callers assert on it. The events are cleared
    // after the response has been saved, which lets a following login start with an empty event
    // list.
    QString registerDemo(const QString& name = QStringLiteral("nwdemo"))
    {
        ctx.registerUser(name, inviteCode(), PASSWORD);
        const QString response = ctx.awaitResponse(PERSIST);
        ctx.clearEvents();
        return response;
    }
    // Leaves the recorded events in place so that a test can inspect them. A test that logs in a
    // second time clears them first, to keep the earlier login's events out of the list.
    QString login(const QString& name, const QString& password)
    {
        ctx.login(name, password);
        const QString response = ctx.awaitResponse(LOGIN);
        return response;
    }

    SessionTestContext ctx;
};

}

TEST_F(DemoBackendSessionTest, DemoUserRegistersAndLogsInWithoutAnyServer)
{
    ASSERT_EQ(registerDemo(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    EXPECT_TRUE(ctx.credentials().initialized());
    EXPECT_TRUE(ctx.credentials().password().isEmpty()) << "the registration forgets the password";
    // Each part becomes a file name behind the login name, for example nwdemo_public. The streamed
    // part names the missing file when an expectation fails.
    for (const char* part : {"public", "private", "refreshToken", "timestamp"})
        EXPECT_TRUE(ctx.hasFile(QStringLiteral("nwdemo_") + part)) << part;
    EXPECT_TRUE(ctx.hasFile("nwdemo_backend_encrypted_data"));

    EXPECT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    // This works only because registerDemo cleared the registration's events; otherwise the first
    // entry would belong to the registration.
    EXPECT_EQ(ctx.events.first(), SecurityEvent::LOGIN_REQUEST) << "the maintenance check starts the login";
    EXPECT_EQ(ctx.count(SecurityEvent::CHECK_MAINTENANCE_RESPONSE), 1);
    EXPECT_TRUE(ctx.credentials().loginValidated());
    // Text that is not valid JSON parses to an empty object, whose fields read as 0 and "", so a
    // broken record fails the expectations below instead of crashing.
    const QJsonObject record = QJsonDocument::fromJson(ctx.userData().decryptedData().toUtf8()).object();
    EXPECT_EQ(record["BeforeTax"].toDouble(), 3360);
    EXPECT_EQ(record["EmpSubgroup"].toString(), "21");
    EXPECT_TRUE(ctx.hasFile("nwdemo_userdata"));
}

TEST_F(DemoBackendSessionTest, InviteCodeMustBeTheDemoOne)
{
    ctx.credentials().setLoginName("nwdemo");
    std::optional<unsigned> code;
    // Calls the service directly, without the event loop. The optional stays empty if the callback
    // has not run by the time the call returns, so the comparison with 401 catches a late answer
    // as well as a wrong status.
    ctx.injector.get<AbstractBackendService>().getToken("nwdemo", "WrongCode1!", [&](const BackendResponseModel& r) {
        code = r.code;
    });
    EXPECT_EQ(code, 401u) << "the demo backend answers before the call returns";
}

TEST_F(DemoBackendSessionTest, TestCaseRecordsArriveDecrypted)
{
    ASSERT_EQ(registerDemo("testcase05"), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login("testcase05", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    const QJsonObject record = QJsonDocument::fromJson(ctx.userData().decryptedData().toUtf8()).object();
    EXPECT_EQ(record["LastName"].toString(), "No. 05");
    EXPECT_EQ(record["Children"].toArray().size(), 1);
}

TEST_F(DemoBackendSessionTest, WrongPasswordFailsTheLogin)
{
    ASSERT_EQ(registerDemo(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);

    // The account was registered with PASSWORD just before, so the failure comes from the password
    // and not from an unknown user.
    EXPECT_EQ(login("nwdemo", "Falsch#Passwort1"), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_FALSE(ctx.credentials().loginValidated());
}

TEST_F(DemoBackendSessionTest, OfflineLoginUsesTheStoredRecord)
{
    ASSERT_EQ(registerDemo(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    // Copied before the logout, which leaves decryptedData null.
    const QString record = ctx.userData().decryptedData();
    ctx.logout();
    ASSERT_EQ(ctx.awaitResponse({SecurityEvent::LOGOUT_RESPONSE}), SecurityEvent::LOGOUT_RESPONSE);
    ctx.clearEvents();
    // Goes offline only now, because the first login has to run online to leave the record that
    // the second one reads.
    ctx.online.online = false;

    EXPECT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_EQ(ctx.userData().decryptedData(), record);
    EXPECT_FALSE(ctx.credentials().passwordExpired());
}

TEST_F(DemoBackendSessionTest, LogoutKeepsTheProgressForTheNextLogin)
{
    ASSERT_EQ(registerDemo(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    auto& service = ctx.injector.get<QuorbService>();
    const QString progress = service.progressData();
    // Without this check, two empty strings would satisfy the comparison at the end of the test.
    ASSERT_FALSE(progress.isEmpty());

    ctx.logout();
    ASSERT_EQ(ctx.awaitResponse({SecurityEvent::LOGOUT_RESPONSE}), SecurityEvent::LOGOUT_RESPONSE);
    EXPECT_TRUE(ctx.credentials().derivedKey().isEmpty());
    // isNull is stricter than isEmpty: an empty but non-null string would fail here. The logout
    // drops the key and the data, while the login name and the progress file stay.
    EXPECT_TRUE(ctx.userData().decryptedData().isNull());
    EXPECT_EQ(ctx.credentials().loginName(), "nwdemo");
    ASSERT_TRUE(ctx.hasFile("nwdemo_progress"));
    ctx.clearEvents();

    ASSERT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_EQ(ctx.userData().decryptedProgressData(), progress);
}

TEST_F(DemoBackendSessionTest, PasswordChangeEndsTheSessionAndTheNewPasswordLogsIn)
{
    ASSERT_EQ(registerDemo(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    ctx.clearEvents();

    ctx.changePassword(PASSWORD, NEW_PASSWORD);
    ASSERT_EQ(ctx.awaitResponse(CHANGE), SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE);

    // A successful login leaves this file behind, so its absence here shows that the password
    // change removed it.
    EXPECT_FALSE(ctx.hasFile("nwdemo_userdata")) << "the next login fetches the record for the new key";
    EXPECT_FALSE(QDir(ctx.storagePath("backup")).exists());
    EXPECT_TRUE(ctx.credentials().derivedKey().isEmpty());
    EXPECT_FALSE(ctx.credentials().loginValidated());
    ctx.clearEvents();
    // The old password is tried first, so the login after it also shows that a failed attempt does
    // not block the next one.
    EXPECT_EQ(login("nwdemo", PASSWORD), SecurityEvent::LOGIN_FAIL_RESPONSE);
    ctx.clearEvents();
    EXPECT_EQ(login("nwdemo", NEW_PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
}

// A plain TEST, since the fixture default-constructs its context and this case needs other
// constructor arguments.
TEST(MultiDeviceSessionTest, CredentialsLiveOnTheBackendInstead)
{
    SessionTestContext ctx(QStringLiteral("http://127.0.0.1:9"), true);
    ctx.registerUser("nwdemo2", inviteCode(), PASSWORD);
    ASSERT_EQ(ctx.awaitResponse(PERSIST), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    EXPECT_TRUE(ctx.credentials().initialized());
    EXPECT_FALSE(ctx.hasFile("nwdemo2_private")) << "nothing but the backend's own file is written";
    QFile stored(ctx.storagePath("nwdemo2_backend_encrypted_data"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // keys() returns the names in sorted order, so the expected list has to be alphabetical.
    // Comparing the whole list also fails on an additional key, not just on a missing one.
    EXPECT_EQ(QJsonDocument::fromJson(stored.readAll()).object().keys(),
              (QStringList{"encryptedPrivateKey", "encryptedRefreshTokenKey", "oneTimePassword", "publicKey",
                           "publicKeyTimestamp"}));
    ctx.clearEvents();

    ctx.login("nwdemo2", PASSWORD);
    ASSERT_EQ(ctx.awaitResponse(LOGIN), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    // The record differs from the one for nwdemo, where the same field is 3360.
    EXPECT_EQ(QJsonDocument::fromJson(ctx.userData().decryptedData().toUtf8()).object()["BeforeTax"].toDouble(), 19938);
    ctx.clearEvents();

    ctx.changePassword(PASSWORD, NEW_PASSWORD);
    ASSERT_EQ(ctx.awaitResponse(CHANGE), SecurityEvent::CHANGE_PASSWORD_SUCCESS_RESPONSE);
    ctx.clearEvents();
    ctx.login("nwdemo2", NEW_PASSWORD);
    EXPECT_EQ(ctx.awaitResponse(LOGIN), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
}
