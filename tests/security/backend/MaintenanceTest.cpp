/*
 * Tests the path from version texts and notice windows up to the maintenance check that precedes a
 * login. The lower tests call the parser and value types directly; the others run a command
 * against a LoopbackServer and compare its result, the local file, the alerts and the recorded
 * events. The sync command brings the file into local storage and the check command reads it from
 * there, so the check tests write that file themselves and need no download. The last two tests
 * start from a login and cover both steps together.
 */
#include "EventLoopWait.h"
#include "LoopbackServer.h"
#include "SessionTestContext.h"

#include "security/CheckMaintenanceFileCommand.h"
#include "security/MaintenanceNotification.h"
#include "security/SyncMaintenanceFileCommand.h"
#include "security/VersionNumber.h"
#include "shell/ApplicationModel.h"
#include "shell/SecurityEvent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString FILE_NAME = QStringLiteral("maintenance.json");

// A file that can't be opened reads as an empty array, so a comparison with an empty expected
// value also passes when no file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Ties a server to a session context whose maintenance URL points at it. The server is declared
// first, so it is ready before the context and outlives it.
struct MaintenanceFixture
{
    MaintenanceFixture()
    {
        // The version windows in the cases are measured against this value: a notice with
        // versionTo 1.4.1 misses, one from 1.4.2 to 1.4.2 applies.
        QCoreApplication::setApplicationVersion("1.4.2");
        ctx.injector.get<ApplicationModel>().setMaintenanceUrl(server.baseUrl() + "/maintenance/velmora/maintenance.json");
    }

    // Executes a command and turns the event loop until it completes. The result stays empty if
    // the wait runs out, and an empty optional equals neither true nor false, so the caller's
    // comparison fails as well.
    template <class C> std::optional<bool> run()
    {
        std::optional<bool> result;
        auto command = std::make_unique<C>();
        command->addCompletionListener([&](bool ok) { result = ok; });
        ctx.commands->execute(std::move(command), nullptr);
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result;
    }
    void serve(const QByteArray& body, int status = 200)
    {
        server.route("GET", "/maintenance/velmora/maintenance.json", {status, body});
    }
    QString localPath() const { return ctx.storagePath(FILE_NAME); }

    LoopbackServer server;
    SessionTestContext ctx;
};

QByteArray notices(const QByteArray& list)
{
    return R"({"fileVersion":1,"notifications":)" + list + "}";
}

}

// Three parts count, the second and third padded to three digits and leading zeros dropped:
// "1.10.3" gives 1, 010, 003 and so "1010003". Padding never cuts, so "1.1000" gives 1, 1000, 000.
// A fourth part is ignored, a part that isn't a plain number gives no digits, and an empty text
// gives "0".
TEST(VersionNumberTest, VersionTextsBecomeNumbers)
{
    struct Case { const char* text; const char* digits; };
    const Case cases[] = {
        {"1.2.3", "1002003"}, {"1.2", "1002000"}, {"10", "10000000"}, {"1.10.3", "1010003"},
        {"1.1000", "11000000"}, {"0.0.1", "1"}, {"1.2.3.4", "1002003"},
        {"99999999999999999999.999.999", "99999999999999999999999999"}, {"1.x", ""}, {"", "0"}, {"-1.2", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionNumber::fromText(c.text).digits(), c.digits) << c.text;
}

// Order follows the joined digits, not the parts: "2.0" is 2000000 and "1.1000" is 11000000, so
// 2.0 is the smaller. Twenty nines already exceed a 64-bit integer, which is why the digits are
// kept as text.
TEST(VersionNumberTest, ComparesWithoutOverflow)
{
    const auto v = [](const char* text) { return VersionNumber::fromText(text); };
    EXPECT_TRUE(v("1.2") <= v("1.2.0") && v("1.2.0") <= v("1.2"));
    EXPECT_TRUE(v("2.0") <= v("1.1000"));
    EXPECT_FALSE(v("1.1000") <= v("2.0"));
    EXPECT_TRUE(v("1.4.2") <= v("99999999999999999999.0"));
    EXPECT_FALSE(v("99999999999999999999.0") <= VersionNumber(MaintenanceNotification::DEFAULT_VERSION_TO));
    // A version without digits is neither below nor above another; the comparison is false on both
    // sides.
    EXPECT_FALSE(v("1.x") <= v("2.0"));
    EXPECT_FALSE(v("1.0") <= v("1.x"));
}

// Both ends of the version and date windows belong to them: with dateTo 2000, the time 2000
// matches and 2001 doesn't. A notice with no limits set applies to the running version now.
TEST(MaintenanceNotificationTest, WindowsAreInclusive)
{
    MaintenanceNotification notice("m");
    notice.setVersionFrom(VersionNumber::fromText("1.4.0"));
    notice.setVersionTo(VersionNumber::fromText("1.4.2"));
    notice.setDateFrom(1000);
    notice.setDateTo(2000);
    const VersionNumber version = VersionNumber::fromText("1.4.2");

    EXPECT_TRUE(notice.appliesTo(version, 2000)) << "dateTo equal to now still matches";
    EXPECT_TRUE(notice.appliesTo(version, 1000));
    EXPECT_FALSE(notice.appliesTo(version, 2001));
    EXPECT_FALSE(notice.appliesTo(VersionNumber::fromText("1.4.3"), 1500));
    EXPECT_TRUE(MaintenanceNotification("any").appliesTo(version, double(QDateTime::currentMSecsSinceEpoch())));
}

// The flag follows JavaScript's idea of truth: a non-empty string locks even if it reads "false",
// and so does an empty array, while 0, an empty string and null don't.
TEST(MaintenanceNotificationTest, LockedByTruthValue)
{
    struct Case { const char* locked; bool expected; };
    const Case cases[] = {{"true", true}, {"false", false}, {"\"false\"", true}, {"0", false}, {"1", true},
                          {"\"\"", false}, {"null", false}, {"\"no\"", true}, {"[]", true}};
    for (const auto& c : cases) {
        const auto parsed = CheckMaintenanceFileCommand::parseNotifications(
            notices(QByteArray(R"([{"message":"m","locked":)") + c.locked + "}]"));
        // The size is checked before front() is used, which would be undefined on an empty list.
        ASSERT_TRUE(parsed && parsed->size() == 1) << c.locked;
        EXPECT_EQ(parsed->front().locked(), c.expected) << c.locked;
    }
    const auto missing = CheckMaintenanceFileCommand::parseNotifications(notices(R"([{"message":null}])"));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->front().locked());
    EXPECT_EQ(missing->front().message(), "");
}

// One entry that isn't an object rejects the whole list instead of being skipped.
TEST(MaintenanceNotificationTest, FilesThatAreNotNoticeListsFailAsAWhole)
{
    for (const QByteArray& text : {QByteArray("{}"), QByteArray(R"({"notifications":{}})"), QByteArray("[1]"),
                                  QByteArray("nope"), QByteArray(R"({"notifications":["m"]})")})
        EXPECT_FALSE(CheckMaintenanceFileCommand::parseNotifications(text).has_value()) << text.constData();
}

// The result tells whether the sync went through, not whether the file changed: local version 2
// with download version 1 gives true and keeps version 2. A missing version on either side also
// keeps the local file, and broken JSON on either side gives false.
TEST(SyncMaintenanceFileTest, KeepsTheNewestFileVersion)
{
    const QByteArray v1 = R"({"fileVersion":1,"notifications":[]})";
    const QByteArray v2 = R"({"fileVersion":2,"notifications":[{"message":"neu"}]})";
    const QByteArray v1other = R"({"fileVersion":1,"notifications":[{"message":"anders"}]})";
    const QByteArray noVersion = R"({"notifications":[]})";
    struct Case { const char* what; QByteArray local; QByteArray download; int status; bool result; QByteArray kept; };
    const Case cases[] = {
        {"first download", {}, v1, 200, true, v1},
        {"newer version", v1, v2, 200, true, v2},
        {"same version", v1, v1other, 200, true, v1},
        {"older version", v2, v1, 200, true, v2},
        {"local without version", noVersion, v2, 200, true, noVersion},
        {"download without version", v1, noVersion, 200, true, v1},
        {"download not JSON", v1, "<html>", 200, false, v1},
        {"download fails", v1, v2, 404, false, v1},
        {"local not JSON", "garbage", v2, 200, false, "garbage"},
    };
    for (const auto& c : cases) {
        MaintenanceFixture f;
        // A null array stands for no local file at all, as in the first case.
        if (!c.local.isNull())
            writeFile(f.localPath(), c.local);
        f.serve(c.download, c.status);

        EXPECT_EQ(f.run<SyncMaintenanceFileCommand>(), c.result) << c.what;
        EXPECT_EQ(readFile(f.localPath()), c.kept) << c.what;
    }
}

TEST(SyncMaintenanceFileTest, OfflineSkipsTheDownload)
{
    MaintenanceFixture f;
    f.ctx.online.online = false;
    f.serve(R"({"fileVersion":1,"notifications":[]})");

    EXPECT_EQ(f.run<SyncMaintenanceFileCommand>(), false);
    EXPECT_TRUE(f.server.requests().empty());
    EXPECT_FALSE(QFile::exists(f.localPath()));
}

TEST(CheckMaintenanceFileTest, FirstMatchingNoticeDecides)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Times are milliseconds: the past lies 100 seconds back and the future about 28 hours ahead,
    // far enough that the run time of the test doesn't matter.
    const QByteArray past = QByteArray::number(now - 100000);
    const QByteArray future = QByteArray::number(now + 100000000);
    struct Case { const char* what; QByteArray list; bool allowed; QStringList alerts; };
    // Notices outside their window are passed over, and the first that applies settles the
    // outcome: an open first notice lets the login go on although the second one locks.
    const Case cases[] = {
        {"no notices", "[]", true, {}},
        {"open notice", R"([{"message":"Wartung heute Abend"}])", true, {"Wartung heute Abend"}},
        {"locking notice", R"([{"message":"Gesperrt","locked":true}])", false, {"Gesperrt"}},
        {"first of two wins", R"([{"message":"Erste"},{"message":"Zweite","locked":true}])", true, {"Erste"}},
        {"version window misses", R"([{"message":"Alt","versionTo":"1.4.1","locked":true}])", true, {}},
        {"version window holds", R"([{"message":"Genau","versionFrom":"1.4.2","versionTo":"1.4.2","locked":true}])",
         false, {"Genau"}},
        {"date window passed", R"([{"message":"Vorbei","dateTo":)" + past + R"(,"locked":true}])", true, {}},
        {"date window holds", R"([{"message":"Jetzt","dateFrom":)" + past + R"(,"dateTo":)" + future + "}]", true,
         {"Jetzt"}},
        {"markup stays text", R"([{"message":"<b>Hinweis</b>"}])", true, {"<b>Hinweis</b>"}},
    };
    for (const auto& c : cases) {
        MaintenanceFixture f;
        // Swapped before run(), which executes through ctx.commands. Nothing is mapped on the new
        // map here, so the test can count the login request by itself.
        f.ctx.commands.reset(new CommandMap(f.ctx.bus, f.ctx.injector));
        writeFile(f.localPath(), notices(c.list));

        EXPECT_EQ(f.run<CheckMaintenanceFileCommand>(), c.allowed) << c.what;
        EXPECT_EQ(f.ctx.count(SecurityEvent::LOGIN_REQUEST), c.allowed ? 1 : 0) << c.what;
        EXPECT_EQ(f.ctx.takeAlerts(), c.alerts) << c.what;
    }
}

// A null content leaves the file out; the other two are no JSON and JSON without a notice list.
// None of them may block the login or raise an alert.
TEST(CheckMaintenanceFileTest, UnreadableOrMissingFileLetsTheLoginGoOn)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("garbage"), QByteArray(R"({"fileVersion":3})")}) {
        MaintenanceFixture f;
        f.ctx.commands.reset(new CommandMap(f.ctx.bus, f.ctx.injector));
        if (!content.isNull())
            writeFile(f.localPath(), content);

        EXPECT_EQ(f.run<CheckMaintenanceFileCommand>(), true);
        EXPECT_EQ(f.ctx.count(SecurityEvent::LOGIN_REQUEST), 1);
        EXPECT_TRUE(f.ctx.takeAlerts().isEmpty());
    }
}

// The context keeps its own command map here, so the login sets off the whole chain. The exact
// event list shows that no login request was sent.
TEST(MaintenanceMacroTest, LockingNoticeStopsTheLoginButTheResponseComes)
{
    MaintenanceFixture f;
    f.serve(notices(R"([{"message":"Die App wird gewartet.","locked":true}])"));

    f.ctx.login("nwdemo", "Sonnenblume#2024");
    ASSERT_TRUE(f.ctx.waitForEvent(SecurityEvent::CHECK_MAINTENANCE_RESPONSE));

    EXPECT_EQ(f.ctx.events, QStringList{SecurityEvent::CHECK_MAINTENANCE_RESPONSE});
    EXPECT_EQ(f.ctx.takeAlerts(), QStringList{"Die App wird gewartet."});
    EXPECT_EQ(f.ctx.commands->runningCount(), 0);
}

// The download fails with 503 and no local file exists, yet the login goes on. Its failure event
// is awaited as the end of the chain, by which time the two earlier events are in place.
TEST(MaintenanceMacroTest, LoginStartsBeforeTheResponse)
{
    MaintenanceFixture f;
    f.serve("", 503);

    f.ctx.login("unknown user", "Sonnenblume#2024");
    ASSERT_TRUE(f.ctx.waitForEvent(SecurityEvent::LOGIN_FAIL_RESPONSE));

    ASSERT_GE(f.ctx.events.size(), 2);
    EXPECT_EQ(f.ctx.events[0], SecurityEvent::LOGIN_REQUEST);
    EXPECT_EQ(f.ctx.events[1], SecurityEvent::CHECK_MAINTENANCE_RESPONSE);
}
