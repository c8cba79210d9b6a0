/*
 * Drives registration, login, password change and logout through the command sequences against a
 * FakeBackend, then checks response events, stored files and the models. The fixture's helpers
 * send one request, wait for its response and return the event type, so a test reads as a chain of
 * expected responses. Tests that loop over cases mostly build a new context on the same backend:
 * storage and models start empty while the server state carries over. The wait takes the first
 * matching event in the recorded list, so the list has to be cleared between two requests of the
 * same kind.
 */
#include "EventLoopWait.h"
#include "FakeBackend.h"
#include "SessionTestContext.h"

#include "security/BackendErrorEvent.h"
#include "services/QuorbService.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/UserDataModel.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The session sequences against a backend server on the loopback address.
namespace {

const QString USER = QStringLiteral("Max Mustermann");
// Storage file names start with the login name in lower case, its space turned into an underscore,
// plus a closing underscore. Has to change together with USER.
const QString PREFIX = QStringLiteral("max_mustermann_");
const QString INVITE = QStringLiteral("K7#pQ2xZ9w");
const QString PASSWORD = QStringLiteral("Sonnenblume#2024");
const QString NEW_PASSWORD = QStringLiteral("Kastanienbaum!77");
const QString RECORD = QStringLiteral(R"({"FirstName":"Max","LastName":"Mustermann","DateOfBirth":"01.04.1980",)"
                                      R"("BeforeTax":4200,"EmpSubgroup":"21","PolicyCode":"9400"})");

using SessionResponses::CHANGE;
using SessionResponses::LOGIN;
using SessionResponses::PERSIST;

// Reads the brand texts, which the SessionTestContext constructor loads, so call it only once a
// context exists.
QString text(const char* id)
{
    return WhiteLabelContext::instance().getString(QString::fromLatin1(id));
}

// Members are public because the case tables reach them through a ServerSessionTest reference,
// which protected access would not allow from a derived test class.
class ServerSessionTest : public ::testing::Test
{
public:
    ServerSessionTest() : ctx(backend.baseUrl()) { backend.addUser(USER, INVITE, RECORD); }

    QString registerUser(const QString& name = USER, const QString& password = PASSWORD)
    {
        // Users other than USER need the invite code "invite-" plus their name, and a test must
        // add them to the backend with exactly that code.
        ctx.registerUser(name, name == USER ? INVITE : QStringLiteral("invite-") + name, password);
        const QString response = ctx.awaitResponse(PERSIST);
        // Callers that need the events of the registration itself must use ctx.registerUser
        // instead, because the list is emptied here.
        ctx.clearEvents();
        return response;
    }
    // Does not clear the recorded events. After an earlier login in the same context the caller
    // must do so, or the old response is returned at once.
    QString login(const QString& password = PASSWORD, const QString& name = USER)
    {
        ctx.login(name, password);
        return ctx.awaitResponse(LOGIN);
    }
    QString changePassword(const QString& current, const QString& fresh)
    {
        // Clearing before the request and not after it leaves the events of the change readable
        // for the caller.
        ctx.clearEvents();
        ctx.changePassword(current, fresh);
        return ctx.awaitResponse(CHANGE);
    }
    // Returns void because ASSERT_EQ requires it; a failed assertion leaves this helper only, and
    // the calling test goes on.
    void logout()
    {
        ctx.clearEvents();
        ctx.logout();
        ASSERT_EQ(ctx.awaitResponse({SecurityEvent::LOGOUT_RESPONSE}), SecurityEvent::LOGOUT_RESPONSE);
        ctx.clearEvents();
    }
    // A logged-in session whose progress file exists.
    void registeredWithProgress()
    {
        ASSERT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
        ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        // The logout is the step that saves the progress, so the second login starts with a
        // progress file in place.
        logout();
        ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        ASSERT_TRUE(ctx.hasFile(PREFIX + "progress"));
        ctx.clearEvents();
    }

    // Declared before ctx, because ctx takes its URL during construction and its destructor still
    // waits for running sequences, which may need the server.
    FakeBackend backend;
    SessionTestContext ctx;
};

}

TEST_F(ServerSessionTest, RegisterAndLogInOnline)
{
    ASSERT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    const auto* upload = backend.server.last("PUT", "/v1/user");
    ASSERT_TRUE(upload);
    // Comparing the whole key list means that anything uploaded beside the public key, such as a
    // password, would fail the test.
    EXPECT_EQ(QJsonDocument::fromJson(upload->body).object().keys(), QStringList{"publicKey"});
    // The local file only has to begin with the key the server holds, which leaves room for
    // further content behind it.
    EXPECT_TRUE(ctx.files().value(PREFIX + "public").startsWith(backend.publicKeyOf(USER).trimmed().toUtf8()));

    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    // Both sides are parsed first, so key order and spacing do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(ctx.userData().decryptedData().toUtf8()),
              QJsonDocument::fromJson(RECORD.toUtf8()));
    EXPECT_TRUE(ctx.credentials().loginValidated());
    EXPECT_EQ(backend.server.count("GET", "/v1/user/data"), 1);
}

TEST_F(ServerSessionTest, OfflineLoginNeedsNoServerAndWrongPasswordsFail)
{
    ASSERT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    const QString record = ctx.userData().decryptedData();
    logout();
    // Only the status object says offline; the server keeps listening, so a request sent by
    // mistake would still be counted below.
    ctx.online.online = false;
    const size_t requests = backend.server.requests().size();

    EXPECT_EQ(login("Falsch#Passwort1"), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_FALSE(ctx.credentials().loginValidated());
    // Without this the next login() would find the failure recorded just above and return it.
    ctx.clearEvents();
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    EXPECT_EQ(ctx.userData().decryptedData(), record);
    EXPECT_FALSE(ctx.credentials().passwordExpired());
    EXPECT_EQ(backend.server.requests().size(), requests);
}

TEST_F(ServerSessionTest, PasswordAgeByServerTime)
{
    // The last two cases sit on either side of the limit: 7775999 is still accepted and 7776000
    // counts as expired.
    struct Case { qint64 age; bool expired; };
    const qint64 registeredAt = backend.serverTime;
    for (const Case& c : {Case{1, false}, Case{7775999, false}, Case{7776000, true}}) {
        SessionTestContext fresh(backend.baseUrl());
        // Undoes the shift of the previous round. Otherwise the third case would register at an
        // age of 7775999 and log in at 7776000, a difference of 1, and never reach the limit.
        backend.serverTime = registeredAt;
        fresh.registerUser(USER, INVITE, PASSWORD);
        ASSERT_EQ(fresh.awaitResponse(PERSIST), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
        backend.serverTime = registeredAt + c.age;

        fresh.login(USER, PASSWORD);

        ASSERT_EQ(fresh.awaitResponse(LOGIN), SecurityEvent::LOGIN_SUCCESS_RESPONSE) << c.age;
        EXPECT_EQ(fresh.credentials().passwordExpired(), c.expired) << c.age;
    }
}

TEST_F(ServerSessionTest, RecordStatusesOfTheLogin)
{
    // errorEvents is the complete expected list in order, and an empty alert means that no alert
    // may be shown.
    struct Case { int status; QStringList errorEvents; bool filesKept; QString alert; };
    const Case cases[] = {
        {401, {BackendErrorEvent::BACKEND_ERROR}, true, {}},
        {404, {BackendErrorEvent::BACKEND_ERROR, BackendErrorEvent::UNKNOWN_USER}, false, text("@strings/inactiveUserError")},
        {418, {BackendErrorEvent::BACKEND_ERROR, BackendErrorEvent::PENDING_ENCRYPTION}, true, {}},
    };
    for (const auto& c : cases) {
        SessionTestContext fresh(backend.baseUrl());
        // Lifts the status forced in the previous round before the user registers again.
        backend.userDataStatus = 0;
        fresh.registerUser(USER, INVITE, PASSWORD);
        ASSERT_EQ(fresh.awaitResponse(PERSIST), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
        fresh.clearEvents();
        backend.userDataStatus = c.status;

        fresh.login(USER, PASSWORD);

        ASSERT_EQ(fresh.awaitResponse(LOGIN), SecurityEvent::LOGIN_FAIL_RESPONSE) << c.status;
        QStringList errors;
        for (const QString& e : fresh.events) {
            // The recorded list also holds login and alert events, so the error events are picked
            // out by their prefix.
            if (e.startsWith("BackendErrorEvent."))
                errors << e;
        }
        EXPECT_EQ(errors, c.errorEvents) << c.status;
        // Positions in the list stand for time: for 404, UNKNOWN_USER must come before the failed
        // login.
        EXPECT_LT(fresh.events.indexOf(errors.last()), fresh.events.indexOf(SecurityEvent::LOGIN_FAIL_RESPONSE))
            << "the user's files are handled before the login fails";
        // UNKNOWN_USER starts ClearUserMacro in the context, and 404 is the one case that raises
        // it and is expected to lose the private key file.
        EXPECT_EQ(fresh.hasFile(PREFIX + "private"), c.filesKept) << c.status;
        EXPECT_EQ(fresh.takeAlerts(), c.alert.isEmpty() ? QStringList() : QStringList{c.alert}) << c.status;
    }
}

TEST_F(ServerSessionTest, UnknownNameOnThisDeviceFailsWithoutAskingTheBackend)
{
    // Nobody has registered in this storage folder. The empty request list also covers the
    // maintenance check with which each login begins.
    EXPECT_EQ(login(PASSWORD, "Erika Musterfrau"), SecurityEvent::LOGIN_FAIL_RESPONSE);
    EXPECT_TRUE(backend.server.requests().empty());
}

TEST_F(ServerSessionTest, OfflineRegistrationWritesNothingAndTellsTheUser)
{
    ctx.online.online = false;

    EXPECT_EQ(registerUser(), SecurityEvent::PERSIST_USER_FAIL_RESPONSE);

    EXPECT_TRUE(ctx.files().isEmpty());
    // The context fetches a token before it sends the request, so the check is on the key upload
    // alone and not on an empty request list.
    EXPECT_EQ(backend.server.count("PUT", "/v1/user"), 0);
}

TEST_F(ServerSessionTest, FailedRegistrationAlertFollowsTheResponse)
{
    ctx.online.online = false;
    // Calls the context directly, since the fixture's helper would clear the events compared
    // below.
    ctx.registerUser(USER, INVITE, PASSWORD);
    ctx.awaitResponse(PERSIST);

    EXPECT_EQ(ctx.events, (QStringList{SecurityEvent::PERSIST_USER_FAIL_RESPONSE, ApplicationMessageEvent::SHOW_ALERT}));
}

TEST_F(ServerSessionTest, ReRegistrationDropsWhatTheNewKeysCannotRead)
{
    // In both cases the record file has to go, while the progress file stays only if the password
    // is the same as before.
    struct Case { QString password; bool progressKept; };
    for (const Case& c : {Case{NEW_PASSWORD, false}, Case{PASSWORD, true}}) {
        SessionTestContext fresh(backend.baseUrl());
        fresh.registerUser(USER, INVITE, PASSWORD);
        ASSERT_EQ(fresh.awaitResponse(PERSIST), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
        fresh.login(USER, PASSWORD);
        ASSERT_EQ(fresh.awaitResponse(LOGIN), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        fresh.logout();
        ASSERT_EQ(fresh.awaitResponse({SecurityEvent::LOGOUT_RESPONSE}), SecurityEvent::LOGOUT_RESPONSE);
        const QByteArray oldPrivate = fresh.files().value(PREFIX + "private");
        // Drops the first registration's success, which the next wait would otherwise take for the
        // second one's.
        fresh.clearEvents();

        fresh.registerUser(USER, INVITE, c.password);
        ASSERT_EQ(fresh.awaitResponse(PERSIST), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);

        // The private key file must change even in the case that registers again with the same
        // password.
        EXPECT_NE(fresh.files().value(PREFIX + "private"), oldPrivate);
        EXPECT_FALSE(fresh.hasFile(PREFIX + "userdata"));
        EXPECT_EQ(fresh.hasFile(PREFIX + "progress"), c.progressKept);
        fresh.clearEvents();
        fresh.login(USER, c.password);
        EXPECT_EQ(fresh.awaitResponse(LOGIN), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    }
}

TEST_F(ServerSessionTest, FailedPasswordChangesRestoreEveryFileByteForByte)
{
    // arrange brings about the failure after the snapshot is taken, and typed is what the user
    // enters as the current password.
    struct Case { const char* what; std::function<void(ServerSessionTest&)> arrange; QString typed; };
    const Case cases[] = {
        {"wrong current password", [](ServerSessionTest&) {}, QStringLiteral("Falsch#Passwort1")},
        {"offline (fails at the server time)", [](ServerSessionTest& t) { t.ctx.online.online = false; }, PASSWORD},
        {"public key refused", [](ServerSessionTest& t) { t.backend.publicKeyStatus = 500; }, PASSWORD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registeredWithProgress();
        const auto before = ctx.files();
        const QString sessionKey = ctx.credentials().derivedKey();
        c.arrange(*this);

        ASSERT_EQ(changePassword(c.typed, NEW_PASSWORD), SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);

        // The map includes the backup subfolder, so a leftover backup would show up as additional
        // entries.
        EXPECT_EQ(ctx.files(), before) << "files and timestamp as before, no backup left";
        EXPECT_EQ(ctx.credentials().derivedKey(), sessionKey) << "the session keeps the key of its files";
        // All rounds share ctx and backend, so whatever arrange changed is put back before the
        // next login and registration.
        ctx.online.online = true;
        backend.publicKeyStatus = 201;
        // Taken from the running service, then compared after a logout and a login with the old
        // password, which shows that the restored keys still read what is saved.
        const QString progress = ctx.injector.get<QuorbService>().progressData();
        logout();
        ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
        EXPECT_EQ(ctx.userData().decryptedProgressData(), progress);
        logout();
        // Removes the storage folder itself, so it has to be created again before the next round
        // can register.
        QDir(ctx.storagePath()).removeRecursively();
        QDir().mkpath(ctx.storagePath());
        ctx.clearEvents();
    }
}

TEST_F(ServerSessionTest, OnceTheNewKeyIsStoredAFailureKeepsTheNewFiles)
{
    registeredWithProgress();
    const QByteArray oldPublic = ctx.files().value(PREFIX + "public");
    // Saving the progress fails: a folder stands where its file goes.
    const QString blocker = ctx.storagePath(PREFIX + "progress");
    // The hook plants the obstacle in the middle of the change, when the key reaches the backend.
    // Planted earlier, it would replace the progress file before the change has begun.
    backend.onPublicKey = [&] {
        QFile::remove(blocker);
        // The inner folder keeps the obstacle from being empty, so a plain folder removal cannot
        // clear it away.
        QDir().mkpath(blocker + "/in-the-way");
    };

    ASSERT_EQ(changePassword(PASSWORD, NEW_PASSWORD), SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);

    EXPECT_NE(ctx.files().value(PREFIX + "public"), oldPublic);
    // The local public key matches the backend's, so both sides are on the new pair although the
    // change was reported as failed.
    EXPECT_TRUE(ctx.files().value(PREFIX + "public").startsWith(backend.publicKeyOf(USER).trimmed().toUtf8()));
    EXPECT_FALSE(QDir(ctx.storagePath("backup")).exists());
    const QString progress = ctx.injector.get<QuorbService>().progressData();
    // Clears the way so that the logout can save the progress, which the login with the new
    // password then has to read.
    QDir(blocker).removeRecursively();
    logout();
    EXPECT_EQ(login(PASSWORD), SecurityEvent::LOGIN_FAIL_RESPONSE);
    ctx.clearEvents();
    ASSERT_EQ(login(NEW_PASSWORD), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    EXPECT_EQ(ctx.userData().decryptedProgressData(), progress);
}

TEST_F(ServerSessionTest, SecondUserNeverGetsTheFirstUsersRecord)
{
    const QString other = QStringLiteral("Erika Musterfrau");
    const QString otherRecord = QStringLiteral(R"({"FirstName":"Erika","BeforeTax":3900})");
    backend.addUser(other, "invite-" + other, otherRecord);
    ASSERT_EQ(registerUser(), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    // Both users have the same password, so the password alone cannot keep their records apart.
    ASSERT_EQ(registerUser(other), SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE);
    // The first user's session runs in the same context beforehand, so its models have already
    // held the other record when the second user logs in.
    ASSERT_EQ(login(), SecurityEvent::LOGIN_SUCCESS_RESPONSE);
    logout();

    ASSERT_EQ(login(PASSWORD, other), SecurityEvent::LOGIN_SUCCESS_RESPONSE);

    EXPECT_EQ(QJsonDocument::fromJson(ctx.userData().decryptedData().toUtf8()),
              QJsonDocument::fromJson(otherRecord.toUtf8()));
}

// The backend has taken the new public key, then saving the new key files
// fails: the old keys can no longer read the record, so they are not put back.
TEST_F(ServerSessionTest, AcceptedNewKeyIsNeverUndoneByALaterFailure)
{
    registeredWithProgress();
    const QByteArray oldPrivate = ctx.files().value(PREFIX + "private");
    const QString sessionKey = ctx.credentials().derivedKey();
    // Here the obstacle stands where the private key file goes, so saving the keys fails and not
    // the progress.
    const QString blocker = ctx.storagePath(PREFIX + "private");
    backend.onPublicKey = [&] {
        QFile::remove(blocker);
        QDir().mkpath(blocker + "/in-the-way");
    };

    ASSERT_EQ(changePassword(PASSWORD, NEW_PASSWORD), SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);

    EXPECT_NE(ctx.credentials().derivedKey(), sessionKey) << "the session keeps the accepted new key";
    // files() lists no folders, so the blocked path yields an empty array; the check fails only if
    // the old bytes come back.
    EXPECT_NE(ctx.files().value(PREFIX + "private"), oldPrivate) << "the old private key is not restored";
    EXPECT_FALSE(QDir(ctx.storagePath("backup")).exists());
}

// A backup folder left behind by an interrupted change, with files of old
// keys of this and of another user, is never restored over current files.
TEST_F(ServerSessionTest, LeftoverBackupIsNeverRestoredOverCurrentFiles)
{
    registeredWithProgress();
    QDir().mkpath(ctx.storagePath("backup"));
    const QString otherPrefix = QStringLiteral("erika_");
    // One stale file belongs to the user who changes the password and one to a user who takes no
    // part in it.
    for (const QString& name : {PREFIX + "progress", otherPrefix + "progress"}) {
        QFile stale(ctx.storagePath("backup/" + name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("stale progress of old keys");
    }
    {
        // The block closes the file, so its bytes are on disk before the snapshot reads them.
        QFile current(ctx.storagePath(otherPrefix + "progress"));
        ASSERT_TRUE(current.open(QIODevice::WriteOnly));
        current.write("erika's current progress");
    }
    // Leaves out the backup folder, whose content the change may replace or remove. erase()
    // already returns the next entry, so the iterator advances only for entries that are kept.
    auto currentFiles = [this] {
        auto files = ctx.files();
        for (auto it = files.begin(); it != files.end();)
            it = it.key().startsWith("backup") ? files.erase(it) : std::next(it);
        return files;
    };
    const auto before = currentFiles();

    // A wrong current password leads to the failure response, which is the event that starts the
    // restore sequence.
    ASSERT_EQ(changePassword(QStringLiteral("Falsch#Passwort1"), NEW_PASSWORD),
              SecurityEvent::CHANGE_PASSWORD_FAIL_RESPONSE);

    EXPECT_EQ(currentFiles(), before);
}

// The session ends even when the progress cannot be saved: no key or record
// stays in memory.
TEST_F(ServerSessionTest, LogoutEndsTheSessionWhenTheProgressCannotBeSaved)
{
    registeredWithProgress();
    const QString blocker = ctx.storagePath(PREFIX + "progress");
    QFile::remove(blocker);
    // The progress file must be removed first, since a folder cannot be created at the path of an
    // existing file.
    QDir().mkpath(blocker + "/in-the-way");

    // The helper itself asserts that the logout response arrives despite the obstacle.
    logout();

    EXPECT_TRUE(ctx.credentials().derivedKey().isEmpty());
    EXPECT_TRUE(ctx.credentials().privateKey().isEmpty());
    EXPECT_TRUE(ctx.userData().decryptedData().isEmpty());
    EXPECT_FALSE(ctx.credentials().loginValidated());
}
