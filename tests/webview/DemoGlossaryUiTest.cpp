// The demo's glossary as scripts/run offers it: the real content server
// serves the demo glossary pages, the environment points the glossary's host
// at it, and a demo user opens the glossary from the dashboard's tile and
// from the menu, with no other host reachable.
#include "support/AppWindowFixture.h"

#include "content/ContentServerProcess.h"
#include "shell/NetworkManager.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/DashboardItem.h"
#include "webview/BrowserRecorder.h"
#include "webview/GenericWebView.h"
#include "webview/GlossaryHost.h"
#include "webview/WebPage.h"

#include <QTcpSocket>

namespace {

using N = NavigationEvent;
using namespace webpage;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

class DemoGlossaryUiTest : public AppWindowFixture
{
protected:
    void SetUp() override
    {
        qputenv(GlossaryHost::ENVIRONMENT, (server.baseUrl() + "/glossary").toUtf8());
        // The glossary's senders ask for a network first; this machine's reading is not to be trusted.
        NetworkManager::getInstance().overrideReading(NetworkManager::Reading{.wifi = true});
        AppWindowFixture::SetUp();
    }
    void TearDown() override
    {
        AppWindowFixture::TearDown();
        NetworkManager::getInstance().overrideReading(std::nullopt);
        qunsetenv(GlossaryHost::ENVIRONMENT);
    }

    // The page the web view shows once it has loaded: its address and heading.
    std::pair<QUrl, QString> shownPage()
    {
        EXPECT_TRUE(waitForScreen(N::TARGET_WEBVIEW_WIKI));
        WebViewBridge* bridge = screen<GenericWebView>(N::TARGET_WEBVIEW_WIKI).bridge();
        if (!bridge)
            return {};
        loaded(*bridge);
        return {bridge->page()->url(), run(*bridge, "document.querySelector('h1') ? "
                                                    "document.querySelector('h1').textContent : ''")};
    }

    ContentServerProcess server{{QStringLiteral("--glossary"), QStringLiteral(QUORB_DEMO_GLOSSARY_DIR)}};
    BrowserRecorder browser;
};

TEST_F(DemoGlossaryUiTest, TheDashboardTileAndTheMenuOpenTheDemoGlossaryFromTheLocalServer)
{
    registerDemoUser(PASSWORD);
    ASSERT_TRUE(waitForTheNextSecond());
    login(PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(2500);

    tap(*screen<DashboardView>(N::TARGET_DASHBOARD).tile(DashboardView::Glossary));
    auto [url, heading] = shownPage();
    EXPECT_TRUE(url.toString().startsWith(server.baseUrl() + "/glossary/index.html?rnd=")) << url.toString().toStdString();
    EXPECT_EQ(heading, "Rentenlexikon");

    tap(*header()->button());
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(300);
    chooseFromMenu("Altersrente", "Rentenlexikon");
    std::tie(url, heading) = shownPage();
    EXPECT_TRUE(url.toString().startsWith(server.baseUrl() + "/glossary/altersrente.html?rnd="))
        << url.toString().toStdString();
    EXPECT_EQ(heading, "Altersrente");
    EXPECT_TRUE(browser.opened.isEmpty()) << browser.opened.join(", ").toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// The status code of a GET sent as written, with no client to tidy the path.
QByteArray statusOf(const QString& baseUrl, const QByteArray& path)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(QUrl(baseUrl).port()));
    if (!socket.waitForConnected(5000))
        return "no connection";
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (!answer.contains("\r\n") && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer.left(answer.indexOf("\r\n")).split(' ').value(1);
}

TEST(DemoGlossaryServer, AnswersOnlyThePlainFilesOfItsFolder)
{
    const ContentServerProcess server({QStringLiteral("--glossary"), QStringLiteral(QUORB_DEMO_GLOSSARY_DIR)});
    const struct
    {
        const char* path;
        const char* status;
    } cases[] = {
        {"/glossary/index.html", "200"},
        {"/glossary/glossar.css", "200"},
        {"/glossary/fehlt.html", "404"},
        {"/glossary/../CMakeLists.txt", "404"},
        {"/glossary/%2e%2e%2fmain.cpp", "404"},
        {"/glossary/..%2FGlossaryPages.cpp", "404"},
        {"/glossary/.hidden.html", "404"},
        {"/glossary/", "404"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusOf(server.baseUrl(), c.path).toStdString(), c.status) << c.path;
}

} // namespace
