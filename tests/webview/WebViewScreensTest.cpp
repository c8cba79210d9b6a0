// The two web-view screens as the app builds them, in a window, loading
// pages from a loopback server. What the system browser gets is caught by
// the platform's own URL handlers (BrowserRecorder).
#include "platform/Clock.h"
#include "platform/StageView.h"
#include "security/backend/LoopbackServer.h"
#include "shell/APIDataModel.h"
#include "shell/DimensionsUtil.h"
#include "shell/LoadLocalHTMLFilesCommand.h"
#include "shell/NavigationEvent.h"
#include "shell/PackagedFiles.h"
#include "shell/ShellHarness.h"
#include "support/WindowPointer.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/HeaderView.h"
#include "webview/GenericWebView.h"
#include "webview/LocalWebviewView.h"
#include "webview/MenuSlide.h"
#include "webview/WebViewBridge.h"
#include "webview/BrowserRecorder.h"
#include "webview/WebPage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

using namespace webpage;

// As members are destroyed in reverse order, the server outlives the harness and its screens,
// which may still be loading from it.
class WebViewScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(390, 844);
        window.show();
        harness.startScreensAfterBoot();
        // The outside page is on the same server as the glossary. Its request count therefore
        // tells whether the web view opened a page that was meant for the browser.
        const QByteArray outside = (server.baseUrl() + "/aussen.html").toUtf8();
        const QByteArray escaped = QUrl::toPercentEncoding(QString::fromUtf8(outside));
        // The first four links put a web, file or script address into the query of the page's own
        // address; the last two lead to a file and to a message directly.
        server.route("GET", "/glossar.html",
                     {200,
                      html("Renten-Basiswissen",
                           "<h1>Renten-Basiswissen</h1>"
                           "<a id=\"named\" href=\"?" + escaped + "&\">named</a>"
                           "<a id=\"unnamed\" href=\"?https%3A%2F%2Fwww.example.org%2F&\">unnamed</a>"
                           "<a id=\"fileQuery\" href=\"?file:///etc/passwd&\">file</a>"
                           "<a id=\"scriptQuery\" href=\"?javascript:alert(1)&\">script</a>"
                           "<a id=\"file\" href=\"file:///etc/passwd\">file</a>"
                           "<a id=\"message\" href=\"tuoba:[SWVData]e30=\">message</a>"),
                      "text/html"});
        server.route("GET", "/aussen.html", {200, html("Aussen", "<p>outside</p>"), "text/html"});
        // The page sends its message by setting its own location 50 ms after the script runs. If
        // the view followed that address, the page would be lost.
        server.route("GET", "/nachricht.html",
                     {200,
                      html("Nachricht", "<script>setTimeout(function () {"
                                        " window.location.href = 'tuoba:[SWVData]' + btoa('{\"method\":\"x\"}');"
                                        " }, 50);</script>"),
                      "text/html"});
        glossary = server.baseUrl() + "/glossar.html";
        outsideAddress = QString::fromUtf8(outside);
        // The menu names the glossary page and the outside page.
        QJsonArray children{QJsonObject{{"label", "Renten-Basiswissen"}, {"uri", glossary}},
                            QJsonObject{{"label", "Aussen"}, {"uri", outsideAddress}}};
        api().setMenu(QJsonObject{
            {"items", QJsonArray{QJsonObject{{"label", "Rentenlexikon"}, {"uri", "app://wiki"}, {"children", children}}}}});
    }
    void TearDown() override { QCoreApplication::processEvents(); }

    APIDataModel& api() const { return harness.get<APIDataModel>(); }
    // The type has to match the screen registered under the id, since the cast's result is used
    // without a check.
    template <class V> V& screen(quint32 id) const
    {
        return *dynamic_cast<V*>(harness.get<ViewController>().viewOf(id));
    }
    GenericWebView& remote() const { return screen<GenericWebView>(N::TARGET_WEBVIEW_WIKI); }
    LocalWebviewView& local() const { return screen<LocalWebviewView>(N::TARGET_LOCAL_WEBVIEW); }

    // The path comes first, because the switch is what makes the screen load it.
    void showRemote(const QString& path)
    {
        api().setCurrentWikiPath(path);
        harness.send(N::switchTo(N::TARGET_WEBVIEW_WIKI));
    }

    LoopbackServer server;
    ShellHarness harness;
    StageView window{&harness.stage()};
    BrowserRecorder browser;
    QString glossary;
    QString outsideAddress;
};

// Leaving the screen drops its bridge and coming back makes a new one, so the page is fetched
// twice, each time with a different random value in the query.
TEST_F(WebViewScreensTest, TheMenusGlossaryPageLoadsFreshOnEveryVisit)
{
    showRemote(glossary);
    WebViewBridge* first = remote().bridge();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(loaded(*first), "Renten-Basiswissen");
    EXPECT_TRUE(first->attached());

    // From here on the first bridge must not be used: the screen has given it up.
    harness.send(N::switchTo(N::TARGET_LOCAL_WEBVIEW));
    EXPECT_EQ(remote().bridge(), nullptr);
    showRemote(glossary);
    ASSERT_NE(remote().bridge(), nullptr);
    EXPECT_EQ(loaded(*remote().bridge()), "Renten-Basiswissen");

    // Exactly two requests: the second visit was not served from a cache, and neither visit loaded
    // the page twice.
    ASSERT_EQ(server.count("GET", "/glossar.html"), 2);
    const QString first_rnd = server.requests()[0].query.queryItemValue("rnd");
    const QString second_rnd = server.last("GET", "/glossar.html")->query.queryItemValue("rnd");
    EXPECT_FALSE(first_rnd.isEmpty());
    EXPECT_NE(first_rnd, second_rnd);
}

TEST_F(WebViewScreensTest, AnAddressWithAQueryGetsTheRandomValueJoinedWithAnAmpersand)
{
    // The checks end at the value's first digit, 0, because the digits after it differ from call
    // to call.
    EXPECT_TRUE(GenericWebView::cacheBusted("https://h/p.html").startsWith("https://h/p.html?rnd=0"));
    EXPECT_TRUE(GenericWebView::cacheBusted("https://h/p.html?a=1").startsWith("https://h/p.html?a=1&rnd=0"));

    // The server has to receive both parameters. A second "?" instead of "&" would make the random
    // value part of "thema", and the comparison with "rente" would fail.
    showRemote(glossary + "?thema=rente");
    EXPECT_EQ(loaded(*remote().bridge()), "Renten-Basiswissen");
    const LoopbackServer::Request* request = server.last("GET", "/glossar.html");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->query.queryItemValue("thema"), "rente");
    EXPECT_FALSE(request->query.queryItemValue("rnd").isEmpty());
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(WebViewScreensTest, TheWebViewStartsBelowTheHeaderAcrossTheStage)
{
    showRemote(glossary);
    WebViewBridge& bridge = *remote().bridge();
    // The header takes a sixth of the stage height plus twice the truncated margin. With a factor
    // of 1 that would be 140.67 + 32 = 172.67, rounded to 173. The checks allow one pixel, as the
    // view may round differently.
    const int top = int(std::lround(844.0 / 6 + 2 * std::trunc(16 * DimensionsUtil::instance().getFactor())));
    EXPECT_NEAR(bridge.viewPort().y(), top, 1);
    EXPECT_EQ(bridge.viewPort().x(), 0);
    EXPECT_EQ(bridge.viewPort().width(), 390);
    // QRect::bottom() is top + height - 1, so 1 is added to get the edge, which has to meet the
    // stage's lower end.
    EXPECT_NEAR(bridge.viewPort().bottom() + 1, 844, 1);
    EXPECT_EQ(bridge.nativeView()->geometry(), bridge.viewPort());
}

TEST_F(WebViewScreensTest, APageThatSendsAMessageStaysWhereItWas)
{
    showRemote(server.baseUrl() + "/nachricht.html");
    WebViewBridge& bridge = *remote().bridge();
    EXPECT_EQ(loaded(bridge), "Nachricht");
    const QUrl before = bridge.page()->url();
    // Much longer than the page's 50 ms delay, so the message has been sent by the time the
    // address is compared.
    wait(500);
    EXPECT_EQ(bridge.page()->url(), before);
    EXPECT_EQ(bridge.page()->title(), "Nachricht");
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(WebViewScreensTest, LinksToOtherSchemesOpenNothing)
{
    showRemote(glossary);
    WebViewBridge& bridge = *remote().bridge();
    ASSERT_EQ(loaded(bridge), "Renten-Basiswissen");
    // The pause after each click lets its effect show before the next one. The clicks share one
    // visit, so the links have to be still there after each of them.
    for (const char* id : {"fileQuery", "scriptQuery", "file", "message"}) {
        click(bridge, id);
        wait(300);
    }
    EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.join(", ").toStdString();
    EXPECT_FALSE(server.requests().empty());
}

// "named" is in the menu and "unnamed" is not, but both go to the browser: an address carried in a
// query is handed over even if the web view could have opened it itself.
TEST_F(WebViewScreensTest, AnOutsideAddressInALinksQueryOpensInTheSystemBrowserAndThePageGoesOn)
{
    for (const auto& [id, expected] : {std::pair{"unnamed", QStringLiteral("https://www.example.org/")},
                                       std::pair{"named", outsideAddress}}) {
        // Cleared in each round, since the check below expects a list with exactly one address.
        browser.opened.clear();
        showRemote(glossary);
        WebViewBridge& bridge = *remote().bridge();
        ASSERT_EQ(loaded(bridge), "Renten-Basiswissen");
        // Taken before the click, so that the one further request can be told from those of the
        // visits.
        const int before = server.count("GET", "/glossar.html");

        click(bridge, id);
        ASSERT_TRUE(waitFor([&] { return !browser.opened.isEmpty(); })) << id;
        EXPECT_EQ(browser.opened, QStringList{expected}) << id;
        // The web view goes to the clicked address as well: its own page with the query.
        EXPECT_TRUE(waitFor([&] { return server.count("GET", "/glossar.html") == before + 1; })) << id;
        // The menu names this page, so the view would be allowed to open it; the count shows that
        // it went to the browser alone.
        EXPECT_EQ(server.count("GET", "/aussen.html"), 0) << id;
    }
}

TEST_F(WebViewScreensTest, TheLocalWebViewShowsEachPackagedPageWithThePageScript)
{
    for (const LoadLocalHTMLFilesCommand::Page& page : LoadLocalHTMLFilesCommand::pages()) {
        QFile file(PackagedFiles::brandFile(page.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.file.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // Text and id are both set before the switch, because the screen looks the page up by its
        // id when it is shown.
        api().setLocalHTMLFile(page.id, text);
        api().setLocalHTMLFileID(page.id);
        harness.send(N::switchTo(N::TARGET_LOCAL_WEBVIEW));
        WebViewBridge& bridge = *local().bridge();
        loaded(bridge);
        // Cuts out the first heading: "a<h1>T</h1>b" becomes "T</h1>b" with the first call and "T"
        // with the second.
        const QString heading = text.section("<h1>", 1).section("</h1>", 0, 0);
        // The heading is read once the document is whole, not while it is still parsed.
        const QString readHeading = "document.readyState === 'complete' && document.querySelector('h1') "
                                    "? document.querySelector('h1').textContent : null";
        // Lives outside the lambda so that the last text read is still there after the wait. If
        // the wait runs out, the comparison below fails with that text, which is why the result of
        // waitFor is not checked.
        QString shown;
        waitFor([&] { return !(shown = run(bridge, readHeading)).isEmpty(); });
        EXPECT_EQ(shown, heading) << page.id.toStdString();
        // The function comes from the page script, so finding it shows that the script was put
        // into the packaged page.
        EXPECT_EQ(run(bridge, "typeof WebViewBridge.getFilePath"), "function");
        // Leaves the screen, so that the next page is shown by a new visit and not on top of this
        // one.
        harness.send(N::switchTo(N::TARGET_DASHBOARD));
    }
}

// Both links have the same form and differ in the address carried in the query: the web address
// goes out, the file address does not.
TEST_F(WebViewScreensTest, APackagedPageHandsOnlyWebAddressesToTheSystemBrowser)
{
    api().setLocalHTMLFile("links", QString::fromUtf8(html("Links", "<a id=\"web\" href=\"https://h.example/?https%3A%2F%2Fwww.example.org%2Fhilfe&\">web</a>"
                                                                    "<a id=\"file\" href=\"https://h.example/?file:///etc/passwd&\">file</a>")));
    api().setLocalHTMLFileID("links");
    // Each click also takes the page away, so each comes on a fresh visit.
    const auto clickOnAFreshVisit = [this](const QString& id) {
        harness.send(N::switchTo(N::TARGET_DASHBOARD));
        harness.send(N::switchTo(N::TARGET_LOCAL_WEBVIEW));
        WebViewBridge& bridge = *local().bridge();
        // A failed ASSERT returns from the lambda alone; the test goes on after the call and
        // reports its own checks too.
        ASSERT_EQ(loaded(bridge), "Links");
        click(bridge, id);
    };
    // This one comes first: the browser's list has to be still empty when it is checked, and the
    // other link would have filled it.
    clickOnAFreshVisit("file");
    wait(300);
    EXPECT_TRUE(browser.opened.isEmpty());
    clickOnAFreshVisit("web");
    ASSERT_TRUE(waitFor([&] { return !browser.opened.isEmpty(); }));
    EXPECT_EQ(browser.opened, QStringList{"https://www.example.org/hilfe"});
}

// An id without a stored text must still give a working view; a document that has no body counts
// as empty as well.
TEST_F(WebViewScreensTest, AnUnknownPageIdShowsAnEmptyPage)
{
    api().setLocalHTMLFileID("gibtesnicht");
    harness.send(N::switchTo(N::TARGET_LOCAL_WEBVIEW));
    WebViewBridge& bridge = *local().bridge();
    loaded(bridge);
    EXPECT_EQ(run(bridge, "document.body ? document.body.textContent : ''"), "");
}

// The slide runs on the stage's clock and not in real time, so the test moves the clock past its
// end and reads where the native view has come to rest.
TEST_F(WebViewScreensTest, TheWebViewSlidesAsideWithTheMenuAndBack)
{
    showRemote(glossary);
    WebViewBridge& bridge = *remote().bridge();
    harness.send(N(N::SHOW_MAIN_MENU));
    // 16 ms more than the slide lasts, so that it has ended and the view is not caught on its way.
    Clock::instance().advance(MenuSlide::durationMs() + 16);
    // The widget stands on whole pixels: a quarter of 390 is 97.5, which lround takes to 98.
    EXPECT_EQ(bridge.nativeView()->geometry().x(), int(std::lround(remote().slideDistance())));
    // The harness builds the tablet layout: a quarter of the stage width.
    EXPECT_NEAR(remote().slideDistance(), 390 / 4.0, 0.01);

    // Clicking a menu item closes the menu, and the view has to come back to the left edge
    // exactly.
    harness.send(N(N::MENU_ITEM_CLICKED));
    Clock::instance().advance(MenuSlide::durationMs() + 16);
    EXPECT_EQ(bridge.nativeView()->geometry().x(), 0);
}

TEST_F(WebViewScreensTest, OnTheWebViewsTheHeadersBackArrowLeadsToTheDashboard)
{
    // The header is there from the first screen after the invite form on.
    harness.send(N::switchTo(N::TARGET_DASHBOARD));
    HeaderView* header = nullptr;
    // The header is looked up once and used for all four screens, so it has to stay the same
    // object while they change.
    for (int i = 0; i < harness.root().numChildren() && !header; ++i)
        header = dynamic_cast<HeaderView*>(harness.root().getChildAt(i));
    ASSERT_NE(header, nullptr);
    WindowPointer finger(window);
    for (quint32 to : {N::TARGET_WEBVIEW_WIKI, N::TARGET_WEBVIEW_KONTAKT, N::TARGET_WEBVIEW_LEGAL,
                       N::TARGET_LOCAL_WEBVIEW}) {
        // Each round starts from the dashboard, so the arrow is seen to appear anew and a failure
        // in one round does not decide where the next one begins.
        harness.send(N::switchTo(N::TARGET_DASHBOARD));
        harness.send(N::switchTo(to));
        ASSERT_TRUE(header->isVisible()) << std::hex << to;
        EXPECT_TRUE(header->button()->showsBack()) << std::hex << to;

        ASSERT_TRUE(finger.tap(*header->button())) << std::hex << to;
        EXPECT_EQ(harness.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD)) << std::hex << to;
        // Back on the dashboard the same button has to show the burger again; otherwise the next
        // tap would mean something else than the picture says.
        EXPECT_TRUE(header->button()->showsBurger()) << std::hex << to;
    }
}

} // namespace
