#include "webview/GenericWebViewMediator.h"

#include "shell/APIDataModel.h"
#include "webview/GenericWebView.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Every web address in the menu tree.
void collectAddresses(const QJsonArray& nodes, QSet<QString>& addresses)
{
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const QString uri = node.value(QStringLiteral("uri")).toString();
        if (uri.startsWith(QLatin1String("http://")) || uri.startsWith(QLatin1String("https://")))
            addresses.insert(uri);
        collectAddresses(node.value(QStringLiteral("children")).toArray(), addresses);
    }
}

} // namespace

void GenericWebViewMediator::showContent()
{
    const APIDataModel& api = inject<APIDataModel>();
    QSet<QString> addresses;
    collectAddresses(api.menu().value(QStringLiteral("items")).toArray(), addresses);
    auto& screen = view<GenericWebView>();
    screen.setMenuAddresses(std::move(addresses));
    screen.show(api.currentWikiPath());
}
