/*
 * Gathers the origins of the menu's addresses and opens the current page with them as the allowed
 * ones. Menu addresses and the page go through the same GlossaryHost, so a move to a local server
 * changes both alike.
 */
#include "webview/GenericWebViewMediator.h"

#include "shell/APIDataModel.h"
#include "webview/GenericWebView.h"
#include "webview/GlossaryHost.h"
#include "webview/WebViewLocation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

// The origin of every web address in the menu tree, where its pages are served.
void collectOrigins(const QJsonArray& nodes, const GlossaryHost& glossary, QSet<QString>& origins)
{
    // A node without children yields an empty array, which ends the recursion; one without a
    // usable address adds no origin.
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const QString origin =
            WebViewLocation::origin(QUrl(glossary.resolve(node.value(QStringLiteral("uri")).toString())));
        if (!origin.isEmpty())
            origins.insert(origin);
        collectOrigins(node.value(QStringLiteral("children")).toArray(), glossary, origins);
    }
}

} // namespace

void GenericWebViewMediator::showContent()
{
    const APIDataModel& api = inject<APIDataModel>();
    const GlossaryHost glossary(api.paths().value(QStringLiteral("base")).toString());
    QSet<QString> origins;
    collectOrigins(api.menu().value(QStringLiteral("items")).toArray(), glossary, origins);
    auto& screen = view<GenericWebView>();
    // Must come before show, which hands the stored origins to the bridge.
    screen.setMenuOrigins(std::move(origins));
    screen.show(glossary.resolve(api.currentWikiPath()));
}
