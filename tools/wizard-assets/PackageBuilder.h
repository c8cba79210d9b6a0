#pragma once

#include "AtlasWriter.h"

#include <QString>

// Writes the whole wizard package below `outRoot`: the tree
// "assets/wizard/stages" (data/, gfx/, sound/, video/) and per quality the
// remote list "lists/linux/<quality>.json" in the content sync's form.
class PackageBuilder
{
public:
    explicit PackageBuilder(QString outRoot) : _root(std::move(outRoot)) {}

    bool build();
    // One overview picture of every atlas sheet per quality, into `folder`.
    bool writeContactSheets(const QString& folder) const;
    QString error() const { return _error; }

    static inline const QString TREE = QStringLiteral("assets/wizard/stages");
    static inline const QString OS_WORD = QStringLiteral("linux");

private:
    bool writeConfigs();
    bool writeAtlases();
    bool writeSounds();
    bool writeClips();
    bool writeRemoteList(const QString& quality);
    QString tree() const { return _root + "/" + TREE; }

    QString _root;
    QString _error;
    QHash<QString, QList<AtlasWriter::Sheet>> _sheets; // by quality
};
