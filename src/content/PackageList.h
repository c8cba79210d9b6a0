#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The entries of a remote package list that a run may load. The list comes
// from outside, so it is checked before anything is fetched: an entry whose
// id is neither a text nor a number, or is empty, is refused, and so is
// every entry of an id or a target path that more than one entry names,
// since nothing tells which of them is meant. Each refusal keeps its reason
// for the log; the other entries stand, in list order.
class PackageList
{
public:
    PackageList() = default;
    // `withSubDirectory`: whether an entry's "subDirectory" is part of its
    // target path (the video package keeps every file at its folder's top).
    PackageList(const QJsonObject& list, bool withSubDirectory);

    // The ids of the entries that stand, in list order.
    const QStringList& ids() const { return _ids; }
    const QList<QJsonObject>& entries() const { return _entries; }
    // The standing entry of that id, or an empty object.
    QJsonObject entry(const QString& id) const;
    const QStringList& refusals() const { return _refusals; }

    // An entry's place below the package folder, as compared between entries.
    static QString targetOf(const QJsonObject& entry, bool withSubDirectory);

private:
    QStringList _ids;
    QList<QJsonObject> _entries;
    QHash<QString, qsizetype> _indexOfId;
    QStringList _refusals;
};
