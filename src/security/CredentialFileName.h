#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A per-user file name: a login-name prefix (as CredentialsModel makes it)
// followed by one of the known name parts. Only names that parse this way are
// ever turned into paths, so a stray or crafted file name is never opened.
struct CredentialFileName
{
    // The user's files, in the order backup and deletion handle them.
    static const QStringList PARTS;
    // The three files whose presence makes a user registered on the device.
    static const QStringList REGISTRATION_PARTS;

    // Exactly what CredentialsModel::prefixFor gives for some non-empty name.
    static bool isPrefix(const QString& prefix);
    static std::optional<CredentialFileName> parse(const QString& fileName);

    QString fileName() const { return prefix + part; }

    QString prefix;
    QString part;
};
