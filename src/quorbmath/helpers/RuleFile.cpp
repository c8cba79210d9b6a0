/*
 * Reduces a rule file to one compact JSON object of entry names and values; text that is no JSON
 * object gives "{}".
 */
#include "quorbmath/helpers/RuleFile.h"

#include <QJsonDocument>
#include <QJsonObject>

QString RuleFile::values(const QString& ruleFileText)
{
    const QJsonObject entries = QJsonDocument::fromJson(ruleFileText.toUtf8()).object();
    QJsonObject section;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QJsonValue value = entry.value().toObject().value(u"value");
        // An explicit null is kept; only an absent value drops the entry.
        if (!value.isUndefined()) {
            section.insert(entry.key(), value);
        }
    }
    return QString::fromUtf8(QJsonDocument(section).toJson(QJsonDocument::Compact));
}
