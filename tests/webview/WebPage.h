#pragma once

// Waits on a bridge's real page and drives it from inside, as its own
// script would.
#include "webview/WebViewBridge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <memory>

namespace webpage {

inline QByteArray html(const QByteArray& title, const QByteArray& body)
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + body +
           "</body></html>";
}

// Runs the event loop until the condition holds (the deadline only ends a hung test).
template <class F> bool waitFor(F condition, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

inline void wait(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the bridge's page has finished a load with content; answers
// its title. An aborted first load also reports its end, so only a
// successful one counts. The connection goes with this call: a later load
// of the same page must not reach the finished wait.
inline QString loaded(WebViewBridge& bridge)
{
    bool done = false;
    const QMetaObject::Connection connection = QObject::connect(
        bridge.page(), &QWebEnginePage::loadFinished, bridge.page(), [&done](bool ok) { done = done || ok; });
    waitFor([&] { return done; });
    QObject::disconnect(connection);
    return bridge.page()->title();
}

// Runs the script in the page and waits for its answer. The answer is kept
// in shared state: a script still running when the wait gives up answers
// into that, not into a finished call.
inline QString run(WebViewBridge& bridge, const QString& script)
{
    struct Answer
    {
        QString value;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    bridge.page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value.toString();
        answer->done = true;
    });
    waitFor([&] { return answer->done; });
    return answer->value;
}

// Clicks the element in the page as a user would reach it.
inline void click(WebViewBridge& bridge, const QString& id)
{
    run(bridge, QStringLiteral("document.getElementById('%1').click(); 'ok'").arg(id));
}

// The page's text once its document is whole.
inline QString bodyText(WebViewBridge& bridge)
{
    QString text;
    waitFor([&] {
        text = run(bridge, "document.readyState === 'complete' && document.body ? document.body.innerText : ''");
        return !text.isEmpty();
    });
    return text.trimmed();
}

} // namespace webpage
