#pragma once

#include <QString>
#include <QUrl>

// Where the glossary's pages come from. The configuration names them on the
// host of the glossary's start page (paths "base"); for a demo or test run
// the environment names a local server in its place (scripts/run points it
// at the local content server), and every address on that host moves there
// with its path and query.
class GlossaryHost
{
public:
    static inline const char* ENVIRONMENT = "QUORB_GLOSSARY_URL";

    // `startPage`: the configured start page; the environment is read here.
    explicit GlossaryHost(const QString& startPage);

    // The address on the local server, or the address itself when no local
    // server is named or it lies on another host.
    QString resolve(const QString& address) const;

private:
    QString _origin;
    QUrl _local;
};
