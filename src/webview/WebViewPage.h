#pragma once

#include <QWebEnginePage>
#include <functional>

// The page of a bridge's native view. Before the page moves to a location
// of its own choosing (a link, a form, a script) the location rule runs: an
// address between the location's "?" and its last "&" goes to the system
// browser when the gate lets it, and the page goes on to the location too.
// Messages of the page script are cancelled: they reach neither the network
// nor the browser, and nothing in the app answers them. Loads the app asks
// for itself are not looked at.
class WebViewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    // Whether an outside address may be handed to the system browser.
    using BrowserGate = std::function<bool(const QString& address)>;

    explicit WebViewPage(QObject* parent = nullptr);

    void setBrowserGate(BrowserGate gate) { _gate = std::move(gate); }

Q_SIGNALS:
    // The page is about to move to the location (after the rule ran).
    void locationChanging(const QUrl& location);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void applyLocationRule(const QUrl& url);

    BrowserGate _gate;
};
