/*
 * Sorts a remote list into usable entries and refusals. The constructor works in two passes,
 * because whether an id or target is repeated is known only once all entries are counted. Ids,
 * entries and the index are filled together and not changed by any method afterwards.
 */
#include "content/PackageList.h"

#include "content/PackageId.h"

#include <QDir>
#include <QJsonArray>

namespace {

// The index is the zero-based place in the received array, not in _entries.
QString describe(qsizetype index, const QString& id)
{
    return QStringLiteral("entry %1 (id \"%2\")").arg(index).arg(id);
}

} // namespace

// Cleaning makes different spellings of one place equal: "a/../b.mp4" and "b.mp4" both become
// "b.mp4".
QString PackageList::targetOf(const QJsonObject& entry, bool withSubDirectory)
{
    const QString name = entry.value(QStringLiteral("filename")).toString();
    const QString sub = withSubDirectory ? entry.value(QStringLiteral("subDirectory")).toString() : QString();
    return QDir::cleanPath(sub.isEmpty() ? name : sub + QLatin1Char('/') + name);
}

PackageList::PackageList(const QJsonObject& list, bool withSubDirectory)
{
    const QJsonArray assets = list.value(QStringLiteral("assets")).toArray();
    QList<QString> ids(assets.size());
    QList<QString> targets(assets.size());
    QHash<QString, int> idCount;
    QHash<QString, int> targetCount;
    for (qsizetype i = 0; i < assets.size(); ++i) {
        const QJsonObject entry = assets.at(i).toObject();
        const QJsonValue id = entry.value(QStringLiteral("id"));
        if (id.isString() || id.isDouble())
            ids[i] = PackageId::of(id);
        targets[i] = targetOf(entry, withSubDirectory);
        // Entries that will be refused count as well, so a target shared with an entry without an
        // id is refused for both.
        ++idCount[ids[i]];
        ++targetCount[targets[i]];
    }
    for (qsizetype i = 0; i < assets.size(); ++i) {
        // Tested first, since several entries without an id would otherwise be reported as sharing
        // one.
        if (ids[i].isEmpty())
            _refusals << QStringLiteral("entry %1: its id is no text or number, or empty").arg(i);
        else if (idCount.value(ids[i]) > 1)
            _refusals << describe(i, ids[i]) + QStringLiteral(": another entry has the same id");
        else if (targetCount.value(targets[i]) > 1)
            _refusals << describe(i, ids[i]) + QStringLiteral(": another entry has the same target \"") +
                             targets[i] + QLatin1Char('"');
        else {
            // Must precede the append: the size at this moment is the position the entry is about
            // to get.
            _indexOfId.insert(ids[i], _entries.size());
            _ids << ids[i];
            _entries << assets.at(i).toObject();
        }
    }
}

QJsonObject PackageList::entry(const QString& id) const
{
    const auto found = _indexOfId.constFind(id);
    return found == _indexOfId.constEnd() ? QJsonObject() : _entries.at(*found);
}
