#pragma once

#include <QString>

class QTcpSocket;

// The demo's glossary: the pages of one folder (HTML, CSS and pictures, no
// sub-folders) at "/glossary/<file name>", so the app's glossary works
// without the brand's remote host.
class GlossaryPages
{
public:
    static inline const QString PREFIX = QStringLiteral("/glossary/");

    // False (with the reason) when the folder does not exist.
    bool setFolder(const QString& folder, QString* error = nullptr);
    bool serves(const QString& path) const { return !_folder.isEmpty() && path.startsWith(PREFIX); }
    // Answers a path that serves() accepts: the file, or 404 for a name that
    // is not a file of the folder.
    void answer(const QString& path, QTcpSocket* socket) const;

private:
    QString fileOf(const QString& path) const;

    QString _folder; // canonical
};
