/*
 * Tests the commands that fetch the wiki and page lists from a CMS and the one that loads the
 * packaged menu. The list commands take their address from APIDataModel and store the answer there
 * under their own key. They complete with true even when the fetch fails, so the stored value is
 * what tells the cases apart. The time-out runs on the shared Clock, which the tests move by hand,
 * while network traffic needs the real event loop.
 */
#include "EventLoopWait.h"
#include "LoopbackServer.h"
#include "SessionTestContext.h"

#include "platform/Clock.h"
#include "security/LoadMenuDataCommand.h"
#include "security/LocatePagePathsCommand.h"
#include "security/LocateWikiPathsCommand.h"
#include "shell/APIDataModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Clock is one object for the whole process, so it is reset on both sides: a test that moved it
// must not affect the next.
struct ListFixture
{
    ListFixture()
    {
        Clock::instance().reset();
        ctx.injector.get<APIDataModel>().setPaths({{"wiki-cats", server.baseUrl() + "/wp-json/api/cats"},
                                                   {"page-cats", server.baseUrl() + "/wp-json/api/pages"}});
    }
    ~ListFixture() { Clock::instance().reset(); }

    // The command's result, filled in when it completes.
    template <class C> std::shared_ptr<std::optional<bool>> run()
    {
        // Shared with the listener, since the command may complete after run() has returned. The
        // caller can therefore act in between, such as moving the clock while the request is open.
        auto result = std::make_shared<std::optional<bool>>();
        auto command = std::make_unique<C>();
        command->addCompletionListener([result](bool ok) { *result = ok; });
        ctx.commands->execute(std::move(command), nullptr);
        return result;
    }
    // A key that was never stored gives an undefined value, which differs from a stored empty
    // list.
    QJsonValue stored(const char* key) { return ctx.injector.get<APIDataModel>().paths().value(key); }

    LoopbackServer server;
    SessionTestContext ctx;
};

}

// A usable list or object is stored as it came. Everything else becomes an empty array, including
// an empty object and a valid list sent with status 503, so readers find a list in each of these
// cases.
TEST(RemoteContentListsTest, AnswersBecomeTheStoredLists)
{
    const QByteArray list = R"([{"title":"Altersrente","url":"https://cms.example.test/a"}])";
    const QByteArray object = R"({"7":{"title":"Impressum","url":"https://cms.example.test/i"}})";
    struct Case { const char* what; int status; QByteArray body; QJsonValue expected; };
    const Case cases[] = {
        {"list", 200, list, QJsonDocument::fromJson(list).array()},
        {"object", 200, object, QJsonDocument::fromJson(object).object()},
        {"empty list", 200, "[]", QJsonArray()},
        {"empty object", 200, "{}", QJsonArray()},
        {"not JSON", 200, "<html>", QJsonArray()},
        {"entry not an object", 200, R"([1,2])", QJsonArray()},
        {"server error", 503, list, QJsonArray()},
    };
    for (const auto& c : cases) {
        ListFixture f;
        f.server.route("GET", "/wp-json/api/cats", {c.status, c.body});
        const auto result = f.run<LocateWikiPathsCommand>();

        ASSERT_TRUE(waitUntil([&] { return result->has_value(); })) << c.what;
        EXPECT_EQ(*result, true) << c.what;
        EXPECT_EQ(f.stored("wikiPaths"), c.expected) << c.what;
        // last() can be used without a null check because the command has completed, so its
        // request was recorded. The CMS must not receive the session's authorization.
        EXPECT_TRUE(f.server.last("GET", "/wp-json/api/cats")->header("Authorization").isEmpty());
    }
}

TEST(RemoteContentListsTest, PageListGoesUnderItsOwnKey)
{
    ListFixture f;
    const QByteArray list = R"([{"title":"Datenschutz","url":"https://cms.example.test/d"}])";
    f.server.route("GET", "/wp-json/api/pages", {200, list});
    const auto result = f.run<LocatePagePathsCommand>();

    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_EQ(f.stored("pagePaths"), QJsonDocument::fromJson(list).array());
    // Undefined, not empty: the page command must leave the wiki key untouched.
    EXPECT_TRUE(f.stored("wikiPaths").isUndefined());
}

TEST(RemoteContentListsTest, UnreachableCmsGivesAnEmptyList)
{
    ListFixture f;
    QString dead;
    {
        // The server lives only in this block. Its port was really in use and is closed at the
        // end, so the later connection is refused at once instead of waiting for a time-out.
        LoopbackServer gone;
        dead = gone.baseUrl();
    }
    f.ctx.injector.get<APIDataModel>().setPaths({{"wiki-cats", dead + "/wp-json/api/cats"}});
    const auto result = f.run<LocateWikiPathsCommand>();

    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_EQ(*result, true);
    EXPECT_EQ(f.stored("wikiPaths"), QJsonArray());
}

// Redirects stay on the CMS's own origin: one to another port of the same
// host is another server and is refused, so its list is never stored.
TEST(RemoteContentListsTest, RedirectIsFollowedOnlyWithinTheSameOrigin)
{
    const QByteArray list = R"([{"title":"Altersrente","url":"https://cms.example.test/a"}])";
    LoopbackServer other;
    other.route("GET", "/wp-json/api/cats", {200, list});
    struct Case { const char* what; bool sameOrigin; QJsonValue expected; };
    const Case cases[] = {
        {"same origin", true, QJsonDocument::fromJson(list).array()},
        {"other port", false, QJsonArray()},
    };
    for (const auto& c : cases) {
        ListFixture f;
        f.server.route("GET", "/moved/cats", {200, list});
        const QString target = c.sameOrigin ? f.server.baseUrl() + "/moved/cats" : other.baseUrl() + "/wp-json/api/cats";
        // The fields are status, body, content type, hold and location; hold is false, so the
        // redirect goes out at once.
        f.server.route("GET", "/wp-json/api/cats", {302, {}, "text/plain", false, target.toUtf8()});
        const auto result = f.run<LocateWikiPathsCommand>();

        ASSERT_TRUE(waitUntil([&] { return result->has_value(); })) << c.what;
        EXPECT_EQ(*result, true) << c.what;
        EXPECT_EQ(f.stored("wikiPaths"), c.expected) << c.what;
    }
    // Counted after both cases: the refused redirect isn't merely dropped on arrival, no request
    // reaches the other server.
    EXPECT_EQ(other.count("GET", "/wp-json/api/cats"), 0);
}

TEST(RemoteContentListsTest, LateAnswerReplacesTheListStoredAtTheTimeOut)
{
    ListFixture f;
    const QByteArray list = R"([{"title":"Altersrente","url":"https://cms.example.test/a"}])";
    f.server.route("GET", "/wp-json/api/cats", LoopbackServer::Reply{200, list, "application/json", true});
    const auto result = f.run<LocateWikiPathsCommand>();
    // The request must have reached the server before the clock moves, or the time-out could
    // strike before there is an answer to hold back.
    ASSERT_TRUE(waitUntil([&] { return f.server.heldCount() == 1; }));

    // Stops one millisecond short to pin the limit: no result yet, and the next millisecond
    // completes the command with an empty list.
    Clock::instance().advance(LocateRemotePathsCommand::TIMEOUT_MS - 1);
    EXPECT_FALSE(result->has_value());
    Clock::instance().advance(1);
    EXPECT_EQ(*result, true);
    EXPECT_EQ(f.stored("wikiPaths"), QJsonArray());

    f.server.releaseHeld();
    // The command is already complete, so its result can't signal the late answer; the stored list
    // is watched instead.
    ASSERT_TRUE(waitUntil([&] { return !f.stored("wikiPaths").toArray().isEmpty(); }));
    EXPECT_EQ(f.stored("wikiPaths"), QJsonDocument::fromJson(list).array());
    EXPECT_EQ(f.ctx.commands->runningCount(), 0);
}

TEST(LoadMenuDataTest, PackagedMenuIsUsed)
{
    SessionTestContext ctx;
    std::optional<bool> result;
    auto command = std::make_unique<LoadMenuDataCommand>();
    command->addCompletionListener([&](bool ok) { result = ok; });
    ctx.commands->execute(std::move(command), nullptr);

    // Checked without waiting, so the command must complete within execute(). ASSERT also stops
    // the test before an empty menu is read.
    ASSERT_EQ(result, true);
    const QJsonArray items = ctx.injector.get<APIDataModel>().menu()["items"].toArray();
    ASSERT_EQ(items.size(), 10);
    QStringList labels;
    for (const auto& item : items)
        labels << item.toObject().value("label").toString();
    // The order matters as well as the names, because the checks below pick entries by position,
    // counted from 0: 1 is Rentenlexikon, 2 Beratungsvideos and 9 Ausloggen.
    EXPECT_EQ(labels, (QStringList{"Start", "Rentenlexikon", "Beratungsvideos", "Meine Berechnungen",
                                   "Berechnungsgrundlagen", "Nutzungshinweise", "Impressum / Kontakt",
                                   "Datenschutzerklärung", "Passwort ändern", "Ausloggen"}));
    EXPECT_EQ(items[1].toObject().value("children").toArray().size(), 6);
    EXPECT_EQ(items[2].toObject().value("children").toArray().size(), 5);
    const auto uri = [](const QJsonValue& node) { return node.toObject().value("uri").toString(); };
    for (const auto& page : items[1].toObject().value("children").toArray())
        EXPECT_TRUE(uri(page).startsWith("https://")) << uri(page).toStdString();
    EXPECT_EQ(uri(items[2].toObject().value("children").toArray()[4]), "app://videos/4");
    EXPECT_EQ(uri(items[9]), "app://logout");
}

// Null content leaves the menu file out; the other is JSON cut off inside its list. Both must
// complete with false.
TEST(LoadMenuDataTest, MissingOrBrokenPackagedMenuFails)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("{\"items\": [")}) {
        QTemporaryDir assets;
        QDir(assets.path()).mkpath("velmora");
        if (!content.isNull()) {
            // The file object ends with this block, which flushes and closes it before the command
            // reads the menu.
            QFile menu(assets.filePath("velmora/menu.json"));
            ASSERT_TRUE(menu.open(QIODevice::WriteOnly));
            menu.write(content);
        }
        const QByteArray saved = qgetenv("QUORB_ASSET_DIR");
        SessionTestContext ctx;
        // Set after the context is built, so the context still starts with the usual assets and
        // the command sees the temporary folder.
        qputenv("QUORB_ASSET_DIR", assets.path().toUtf8());
        std::optional<bool> result;
        auto command = std::make_unique<LoadMenuDataCommand>();
        command->addCompletionListener([&](bool ok) { result = ok; });
        ctx.commands->execute(std::move(command), nullptr);
        // Put back before the check, because the variable belongs to the whole process and later
        // tests read their assets through it.
        qputenv("QUORB_ASSET_DIR", saved);

        EXPECT_EQ(result, false) << (content.isNull() ? "missing" : "broken");
    }
}
