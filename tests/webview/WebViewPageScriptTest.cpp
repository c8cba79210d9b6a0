// The page script as the app inserts it (joined into one line) in a real
// engine: the page gets the bridge object and the calls work.
#include "webview/WebPage.h"
#include "webview/WebViewBridge.h"

#include <gtest/gtest.h>

namespace {

using namespace webpage;

class WebViewPageScriptTest : public ::testing::Test
{
protected:
    // The page's own script runs after the inserted one, in the same head.
    void load(const QByteArray& head = {})
    {
        bridge.loadString(QString::fromUtf8("<!DOCTYPE html><html><head><title>Skript</title><script>"
                                            "window.after = typeof WebViewBridge;</script>" +
                                            head + "</head><body><p>Seite</p></body></html>"));
        ASSERT_EQ(loaded(bridge), "Skript");
    }

    WebViewBridge bridge;
};

TEST_F(WebViewPageScriptTest, ThePageGetsTheBridgeObjectWithItsOperations)
{
    load();
    EXPECT_EQ(run(bridge, "window.after"), "object");
    EXPECT_EQ(run(bridge, "['doCall', 'call', 'getFilePath', 'ready', 'deviceReady', 'domLoaded', 'setCallDelay']"
                          ".filter(function (n) { return typeof WebViewBridge[n] !== 'function'; }).join(',')"),
              "");
}

TEST_F(WebViewPageScriptTest, ASecondHeadKeepsTheFirstObject)
{
    // The second copy of the script finds the object and leaves it alone.
    load("<script>WebViewBridge.marker = 'erste';</script></head><head>");
    EXPECT_EQ(run(bridge, "WebViewBridge.marker"), "erste");
}

TEST_F(WebViewPageScriptTest, DoCallRunsThePageFunctionByItsDottedNameOnTheNextTurn)
{
    load("<script>window.rechner = { summe: function (a, b) { window.ergebnis = a + b; return a + b; } };</script>");
    EXPECT_EQ(run(bridge, "WebViewBridge.doCall(btoa(JSON.stringify({method: 'rechner.summe', arguments: [2, 3]})));"
                          " String(window.ergebnis)"),
              "undefined");
    EXPECT_TRUE(waitFor([&] { return run(bridge, "String(window.ergebnis)") == "5"; }));
}

TEST_F(WebViewPageScriptTest, FilePathsAreRefusedUntilTheAppSendsThemAndTheScriptsMessagesLeaveThePageInPlace)
{
    load();
    const QUrl before = bridge.page()->url();
    EXPECT_EQ(run(bridge, "try { WebViewBridge.getFilePath('jsfile:/a.html'); 'kein Fehler' }"
                          " catch (e) { 'Fehler' }"),
              "Fehler");
    // The script's two messages ("___onDomReady", "___getFilePaths") leave within 1 s.
    wait(1500);
    EXPECT_EQ(bridge.page()->url(), before);
    EXPECT_EQ(run(bridge, "document.body.innerText").trimmed(), "Seite");
}

} // namespace
