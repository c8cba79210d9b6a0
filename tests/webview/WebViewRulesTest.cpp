// What a remote page may do in the app's web view, in a real engine against
// loopback servers on three origins: the page's own, one the menu names and
// one nobody names. What the system browser gets is caught by BrowserRecorder.
#include "platform/StageView.h"
#include "security/backend/LoopbackServer.h"
#include "shell/APIDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/ShellHarness.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "support/WindowPointer.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/HeaderView.h"
#include "webview/BrowserRecorder.h"
#include "webview/GenericWebView.h"
#include "webview/WebPage.h"
#include "webview/WebViewScreen.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;
using namespace webpage;

// Every top-level window other than the app's that shows while it runs,
// closed at once so that a modal one cannot hold the test.
class WindowWatch
{
public:
    // Looks every 10 ms. The timer also fires inside the event loop that a modal dialog runs,
    // which is how such a dialog gets closed while the code that opened it is still waiting.
    explicit WindowWatch(const QWidget& app) : _app(app)
    {
        QObject::connect(&_timer, &QTimer::timeout, [this] { look(); });
        _timer.start(10);
    }
    QStringList seen;

private:
    void look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // The app's own window is left out, also when the widget passed in is a child of the
            // top-level one.
            if (widget == &_app || !widget->isVisible() || widget->isAncestorOf(&_app))
                continue;
            // Noted before closing, so that a failing test can name the window by class and title.
            seen << QString::fromLatin1(widget->metaObject()->className()) + ": " + widget->windowTitle();
            widget->close();
        }
    }

    // Held by reference: the app's window has to outlive the watch.
    const QWidget& _app;
    QTimer _timer;
};

// Escapes "?", "&", "/" and ":" too, so a whole address with its own query can sit inside another
// address's query without being split there.
QByteArray escaped(const QString& address)
{
    return QUrl::toPercentEncoding(address);
}

// The servers are declared before the harness and the window, so they are destroyed after them and
// still answer while the screens are being taken down.
class WebViewRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(390, 844);
        window.show();
        harness.startScreensAfterBoot();
        // The same page exists on all three servers. A move to the wrong origin would therefore
        // succeed and show up in that server's request count, and not be hidden by a failed load.
        for (LoopbackServer* s : {&home, &menuHost, &other})
            s->route("GET", "/ziel.html", {200, html("Ziel", "<p>ziel</p>"), "text/html"});
        home.route("GET", "/seite.html", {200, html("Seite", links()), "text/html"});
        // The address is on the page's own origin, but the answer sends the engine to the unnamed
        // one, so the rule has to hold for redirects as well as for the link that was clicked.
        home.route("GET", "/weiter", {302, {}, "text/plain", false, (other.baseUrl() + "/ziel.html").toUtf8()});
        home.route("GET", "/rahmen.html",
                   {200, html("Rahmen", "<iframe id=\"f\" src=\"" + (other.baseUrl() + "/ziel.html").toUtf8() +
                                            "\"></iframe>"),
                    "text/html"});
        // The title changes to "fertig" after the three dialog calls have returned, so a test can
        // wait for it. A refused prompt gives null, which join() writes as empty text; together
        // with the refused confirm the answers read "false|".
        home.route("GET", "/dialog.html",
                   {200,
                    html("Dialog", "<script>window.addEventListener('load', function () {"
                                   " alert('Willkommen');"
                                   " window.answers = [confirm('Sicher?'), prompt('Name?', 'x')].join('|');"
                                   " document.title = 'fertig'; });</script>"),
                    "text/html"});
        // The menu names a page of menuHost.
        api().setMenu(QJsonObject{
            {"items", QJsonArray{QJsonObject{{"label", "Lexikon"}, {"uri", menuHost.baseUrl() + "/ziel.html"}}}}});
    }
    // Lets pending events run while the harness and the window still exist.
    void TearDown() override { QCoreApplication::processEvents(); }

    // The page's links, one for each case, found by their id. An href that begins with "?" stays
    // on the page's own address and replaces its query; the "&" at its end closes the outside
    // address carried in it.
    QByteArray links() const
    {
        const QByteArray elsewhere = (other.baseUrl() + "/ziel.html").toUtf8();
        return "<a id=\"same\" href=\"/ziel.html\">same</a>"
               "<a id=\"menu\" href=\"" + (menuHost.baseUrl() + "/ziel.html").toUtf8() + "\">menu</a>"
               "<a id=\"other\" href=\"" + elsewhere + "\">other</a>"
               "<button id=\"scripted\" onclick=\"location.href = '" + elsewhere + "'\">scripted</button>"
               "<a id=\"carrier\" href=\"?" + escaped(other.baseUrl() + "/ziel.html?von=seite") + "&\">carrier</a>"
               "<a id=\"carrierElsewhere\" href=\"" + elsewhere + "?https%3A%2F%2Fwww.example.org%2F&\">c2</a>"
               "<a id=\"parameters\" href=\"" + elsewhere + "?a=1&b=2\">parameters</a>"
               "<a id=\"redirect\" href=\"/weiter\">redirect</a>"
               "<a id=\"file\" href=\"file:///etc/hostname\">file</a>"
               "<a id=\"data\" href=\"data:text/html,%3Ctitle%3EDaten%3C/title%3E\">data</a>"
               "<button id=\"scriptedFile\" onclick=\"location.href = 'file:///etc/hostname'\">f</button>"
               "<button id=\"scriptedData\" onclick=\"location.href = 'data:text/html,x'\">d</button>"
               "<a id=\"fileCarrier\" href=\"?file:///etc/hostname&\">fileCarrier</a>";
    }

    APIDataModel& api() const { return harness.get<APIDataModel>(); }
    // The cast's result is used unchecked, so the screen has to be registered under this id by the
    // time of the call.
    GenericWebView& remote() const
    {
        return *dynamic_cast<GenericWebView*>(harness.get<ViewController>().viewOf(N::TARGET_WEBVIEW_WIKI));
    }
    // Goes by way of the dashboard so that each call is a new visit, and sets the address before
    // the switch that shows it. The reference is meant for this visit: the screen gives its bridge
    // up when it is left, so callers fetch a new one from the next call.
    WebViewBridge& showRemote(const QString& address)
    {
        harness.send(N::switchTo(N::TARGET_DASHBOARD));
        api().setCurrentWikiPath(address);
        harness.send(N::switchTo(N::TARGET_WEBVIEW_WIKI));
        return *remote().bridge();
    }
    int requestsFor(const LoopbackServer& server) const { return int(server.requests().size()); }

    LoopbackServer home;
    LoopbackServer menuHost;
    LoopbackServer other;
    ShellHarness harness;
    StageView window{&harness.stage()};
    BrowserRecorder browser;
};

// Each row is judged by three things together: what the browser got, which title the view ends
// with, and which server was asked after the click. A row with the title "Seite" and no server
// means that the view did not move at all.
TEST_F(WebViewRulesTest, APageMovesOnlyOnItsOwnOriginAndTheMenusAndSendsEveryOtherWebAddressToTheBrowser)
{
    const QString elsewhere = other.baseUrl() + "/ziel.html";
    const struct
    {
        const char* id;
        QString browserGets; // empty: nothing
        const char* titleAfter;
        const LoopbackServer* servedBy; // the view's new page came from here
    } cases[] = {
        {"same", {}, "Ziel", &home},
        {"menu", {}, "Ziel", &menuHost},
        {"other", elsewhere, "Seite", nullptr},
        {"scripted", elsewhere, "Seite", nullptr},
        // The query names the outside page; the page itself reloads with it.
        {"carrier", elsewhere + "?von=seite", "Seite", &home},
        // The link only carries its outside address: the carrier is not opened too.
        {"carrierElsewhere", "https://www.example.org/", "Seite", nullptr},
        // A plain pair of parameters names no address: the link itself goes out.
        {"parameters", elsewhere + "?a=1&b=2", "Seite", nullptr},
        {"redirect", elsewhere, "Seite", &home},
    };
    for (const auto& c : cases) {
        // The recorder lives through all rows, so an address left from the row before would fail
        // this one.
        browser.opened.clear();
        WebViewBridge& bridge = showRemote(home.baseUrl() + "/seite.html");
        ASSERT_EQ(loaded(bridge), "Seite") << c.id;
        // Counted after the first page has loaded, so its own request is not taken for a result of
        // the click.
        const int homeBefore = requestsFor(home), menuBefore = requestsFor(menuHost);

        click(bridge, c.id);
        if (c.browserGets.isEmpty()) {
            EXPECT_EQ(loaded(bridge), c.titleAfter) << c.id;
        } else {
            ASSERT_TRUE(waitFor([&] { return !browser.opened.isEmpty(); })) << c.id;
            // Goes on listening after the first address, so that a second opening or a late move
            // of the view would still be seen by the checks below.
            wait(300);
        }
        EXPECT_EQ(browser.opened, c.browserGets.isEmpty() ? QStringList() : QStringList{c.browserGets}) << c.id;
        EXPECT_EQ(bridge.page()->title(), c.titleAfter) << c.id;
        // This holds both ways: a server that is not named must not have been asked either. For
        // "carrier" the home server sees its page reloaded with the new query, and for "redirect"
        // it sees the request that it answers with 302.
        EXPECT_EQ(requestsFor(home) > homeBefore, c.servedBy == &home) << c.id;
        EXPECT_EQ(requestsFor(menuHost) > menuBefore, c.servedBy == &menuHost) << c.id;
        // Nothing the page does reaches the origin nobody names.
        EXPECT_EQ(requestsFor(other), 0) << c.id;
    }
}

// The same two schemes are tried as a plain link, by a script and, for the file address, inside a
// query, because these reach the view by different ways.
TEST_F(WebViewRulesTest, FileAndDataAddressesAreRefusedByLinkScriptOrQuery)
{
    for (const char* id : {"file", "data", "scriptedFile", "scriptedData", "fileCarrier"}) {
        WebViewBridge& bridge = showRemote(home.baseUrl() + "/seite.html");
        ASSERT_EQ(loaded(bridge), "Seite") << id;
        click(bridge, id);
        // A refusal gives no signal to wait for, so the test allows a fixed time in which a wrong
        // move would show.
        wait(500);
        EXPECT_EQ(bridge.page()->url().scheme(), "http") << id;
        EXPECT_EQ(bridge.page()->url().host(), "127.0.0.1") << id;
        // Yields "Seite" while the first page's link is there, otherwise the title of whatever
        // took its place; the data page would answer "Daten".
        EXPECT_NE(run(bridge, "document.getElementById('same') ? 'Seite' : document.title"), "Daten") << id;
    }
    EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.join(", ").toStdString();
    EXPECT_EQ(requestsFor(other), 0);
}

TEST_F(WebViewRulesTest, AFrameOfAnotherOriginIsNotLoaded)
{
    WebViewBridge& bridge = showRemote(home.baseUrl() + "/rahmen.html");
    ASSERT_EQ(loaded(bridge), "Rahmen");
    // The frame page itself has loaded by now; the pause gives a request of its inner frame time
    // to reach the other server.
    wait(500);
    EXPECT_EQ(requestsFor(other), 0);
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(WebViewRulesTest, APagesDialogsOpenNoWindowAndTheBackArrowStillAnswers)
{
    // Watching starts before the page is opened, since its dialogs come as soon as it has loaded.
    WindowWatch windows(window);
    WebViewBridge& bridge = showRemote(home.baseUrl() + "/dialog.html");
    ASSERT_TRUE(waitFor([&] { return bridge.page()->title() == "fertig"; }));
    EXPECT_TRUE(windows.seen.isEmpty()) << windows.seen.join(", ").toStdString();
    // Refused: confirm answers false, prompt nothing.
    EXPECT_EQ(run(bridge, "window.answers"), "false|");

    HeaderView* header = nullptr;
    // Searches the root's direct children by type and stops at the first header.
    for (int i = 0; i < harness.root().numChildren() && !header; ++i)
        header = dynamic_cast<HeaderView*>(harness.root().getChildAt(i));
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->button()->showsBack());
    // The tap goes through the window, so it would fail to lead back if something stood over the
    // arrow or held the input.
    ASSERT_TRUE(WindowPointer(window).tap(*header->button()));
    EXPECT_EQ(harness.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD));
    EXPECT_TRUE(windows.seen.isEmpty()) << windows.seen.join(", ").toStdString();
}

TEST_F(WebViewRulesTest, APageThatDoesNotLoadShowsTheBrandsTextInsteadOfTheEnginesPage)
{
    // A port that nobody listens on any more.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The port is read before the socket is closed, because a closed server reports port 0. The
    // system picked it as free, so after closing it a connection to it is refused.
    const QString refused = QStringLiteral("http://127.0.0.1:%1/seite.html").arg(closed.serverPort());
    closed.close();
    // Both answers have an empty body, so the text found in the view cannot have come from the
    // server.
    home.route("GET", "/leer", {404, {}, "text/html"});
    home.route("GET", "/kaputt", {500, {}, "text/html"});
    const QString text = WhiteLabelContext::instance().getString(WebViewScreen::LOAD_FAILED_TEXT_ID);
    // Makes sure that the brand has a real text under this id; otherwise the comparisons below
    // could pass with two empty strings.
    ASSERT_TRUE(text.contains("nicht geladen")) << text.toStdString();

    // One connection that fails and two that succeed with an error status: the view has to treat
    // them alike.
    for (const QString& address : {refused, home.baseUrl() + "/leer", home.baseUrl() + "/kaputt"}) {
        WebViewBridge& bridge = showRemote(address);
        EXPECT_EQ(bodyText(bridge).toStdString(), text.toStdString()) << address.toStdString();
    }

    // So does a link of a page that leads nowhere.
    home.route("GET", "/verweis.html",
               {200, html("Verweis", "<a id=\"tot\" href=\"/leer\">tot</a>"), "text/html"});
    WebViewBridge& bridge = showRemote(home.baseUrl() + "/verweis.html");
    ASSERT_EQ(loaded(bridge), "Verweis");
    click(bridge, "tot");
    // Polled because the text replaces a page that is already showing. During the change there may
    // be no body, which reads as empty text and keeps the wait going.
    EXPECT_TRUE(waitFor([&] { return run(bridge, "document.body ? document.body.innerText : ''").trimmed() == text; }));
}

} // namespace
