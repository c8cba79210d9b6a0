#include "shell/whitelabel/ResourceId.h"

#include <QRegularExpression>

ResourceId ResourceId::parse(const QString& id)
{
    static const QRegularExpression kindRun(QStringLiteral("@[A-Za-z0-9_]+/"));
    const QRegularExpressionMatch match = kindRun.match(id);
    if (!match.hasMatch())
        return ResourceId(id, QString());
    QString prefix = id.left(match.capturedEnd());
    QString name = id;
    name.remove(0, prefix.size()); // the first occurrence of the prefix is the id's own start
    return ResourceId(std::move(prefix), std::move(name));
}
