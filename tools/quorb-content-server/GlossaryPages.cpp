/*
 * Answers requests for single glossary pages from one folder. setFolder() fixes the folder,
 * fileOf() turns a request path into a file directly inside it or an empty string, and answer()
 * sends that file whole or a 404.
 */
#include "GlossaryPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace {

QByteArray contentType(const QString& file)
{
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("html"), "text/html; charset=utf-8"}, {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("png"), "image/png"},                 {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("svg"), "image/svg+xml"},
    };
    // The suffix is compared in lower case. An unknown one gives an empty type, which fileOf()
    // takes as a refusal.
    return types.value(QFileInfo(file).suffix().toLower());
}

void write(QTcpSocket* socket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\n\r\n" + body);
}

} // namespace

bool GlossaryPages::setFolder(const QString& folder, QString* error)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        if (error)
            *error = folder + QStringLiteral(": not a folder");
        return false;
    }
    // Kept in canonical form because fileOf() compares it with the folder of a canonical file
    // path.
    _folder = info.canonicalFilePath();
    return true;
}

// A plain file name of a known type, inside the folder; anything with a
// separator, a dot at the start or an escape that hides one is no page.
QString GlossaryPages::fileOf(const QString& path) const
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    // Decoded before the check, so "a%2Fb" is tested as "a/b" and refused. The path must begin
    // with PREFIX, which is cut off by length alone.
    const QString name = QUrl::fromPercentEncoding(path.mid(PREFIX.size()).toUtf8());
    if (!plainName.match(name).hasMatch() || contentType(name).isEmpty())
        return QString();
    // A link in the folder that leads elsewhere resolves to another parent folder and is refused
    // below.
    const QString file = QFileInfo(QDir(_folder).filePath(name)).canonicalFilePath();
    return QFileInfo(file).isFile() && QFileInfo(file).absolutePath() == _folder ? file : QString();
}

void GlossaryPages::answer(const QString& path, QTcpSocket* socket) const
{
    const QString file = fileOf(path);
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        write(socket, "404 Not Found", "text/plain", "no such page");
        return;
    }
    write(socket, "200 OK", contentType(file), in.readAll());
}
