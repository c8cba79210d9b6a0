/*
 * Answers GET requests for package lists, listed files and glossary pages. Adding a package reads
 * its list once, keeps the bytes for list answers and enters the files it finds into one
 * id-to-path map, which asset and video packages of both qualities share. A file request is only
 * ever answered from that map, so a path in a request never reaches the disk directly.
 * handleRequest() picks the answer by path prefix, and whatever it declines ends as a 404 in
 * missingHandler(). File answers first pass the configured faults and then go out through a
 * FileStream.
 */
#include "ContentServer.h"

#include "FileStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QUrl>


namespace {

// Turns a list's id into the text that stands in the file's URL, so the number 42 and the string
// "42" give the same key.
QString idOf(const QJsonValue& id)
{
    if (id.isString())
        return id.toString();
    const double number = id.toDouble();
    // A whole number is printed as an integer, without the exponent that a large double could get;
    // any other keeps 17 digits, enough to tell two doubles apart.
    return number == double(qint64(number)) ? QString::number(qint64(number)) : QString::number(number, 'g', 17);
}

// The listed file's path, when it lies inside the package folder.
QString fileInFolder(const QString& folder, const QJsonObject& entry)
{
    const QString sub = entry.value(QStringLiteral("subDirectory")).toString();
    const QString name = entry.value(QStringLiteral("filename")).toString();
    if (name.isEmpty())
        return QString();
    // Canonical paths have links and ".." resolved, so the comparison below is between real
    // locations. The path of a file that does not exist comes out empty and fails it.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(QDir(root).filePath(sub.isEmpty() ? name : sub + QLatin1Char('/') + name))
                             .canonicalFilePath();
    // The slash after the root matters: with root "/data/pkg" the file "/data/pkg2/a" would
    // otherwise pass as inside.
    return path.startsWith(root + QLatin1Char('/')) && QFileInfo(path).isFile() ? path : QString();
}

} // namespace

ContentServer::ContentServer(QString os) : _os(std::move(os))
{
}

bool ContentServer::addAssetPackage(Quality quality, const QString& folder, QString* error)
{
    return addPackage(_assets, quality, folder, error);
}

bool ContentServer::addVideoPackage(Quality quality, const QString& folder, QString* error)
{
    return addPackage(_videos, quality, folder, error);
}

// Nothing is registered until the list has been read and parsed as an object, so a failed call
// leaves the server as it was.
bool ContentServer::addPackage(QHash<Quality, Package>& packages, Quality quality, const QString& folder,
                               QString* error)
{
    QFile file(QDir(folder).filePath(LIST_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    const QByteArray list = file.readAll();
    const QJsonDocument document = QJsonDocument::fromJson(list);
    if (!document.isObject()) {
        if (error)
            *error = file.fileName() + QStringLiteral(": not a JSON object");
        return false;
    }
    // Replaces an earlier package of the same quality, though the files that one entered in the
    // map stay. The list is kept byte for byte instead of being written anew from the parsed
    // document.
    packages.insert(quality, Package{folder, list});
    for (const QJsonValue& value : document.object().value(QStringLiteral("assets")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString path = fileInFolder(folder, entry);
        const QString id = idOf(entry.value(QStringLiteral("id")));
        // The first file entered for an id wins, across all packages, so the order of adding them
        // matters. An entry without a usable file is left out here while the list still names it;
        // a request for it gets a 404.
        if (!path.isEmpty() && !_files.contains(id))
            _files.insert(id, path);
    }
    return true;
}

quint16 ContentServer::listenOnLoopback(quint16 port)
{
    return listen(QHostAddress::LocalHost, port);
}

bool ContentServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    if (request.method() != QHttpServerRequest::Method::Get)
        return false;
    // The path stays encoded while it is routed, so an escaped slash does not split a segment:
    // "/v1/file/a%2Fb" is one segment and becomes the id "a/b" only at the decoding below.
    const QString requested = request.url().path(QUrl::FullyEncoded);
    const QString path = HostileAnswers::servedPath(requested);
    if (_glossary.serves(path)) {
        _glossary.answer(path, socket);
        return true;
    }
    const QString assetPrefix = QStringLiteral("/v1/file/stage3de/") + _os + QLatin1Char('/');
    const QString videoPrefix = QStringLiteral("/v1/file/videos//");
    const QString filePrefix = QStringLiteral("/v1/file/");
    // Both list prefixes begin with the file prefix too, so they have to be tried before it.
    if (path.startsWith(assetPrefix))
        return answerList(_assets, path.mid(assetPrefix.size()), socket);
    if (path.startsWith(videoPrefix))
        return answerList(_videos, path.mid(videoPrefix.size()), socket);
    const QString segment = path.mid(filePrefix.size());
    if (!path.startsWith(filePrefix) || segment.isEmpty() || segment.contains(QLatin1Char('/')))
        return false;
    const QString id = QUrl::fromPercentEncoding(segment.toLatin1());
    // The redirect is limited to the same id as the other faults, and gets the path as the client
    // asked for it, not the one mapped by servedPath(). When it answers, nothing more may be
    // written for this request.
    if ((_faults.onlyId.isEmpty() || _faults.onlyId == id) && _hostile.redirect(requested, socket))
        return true;
    answerFile(id, socket);
    return true;
}

void ContentServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket)
{
    answerStatus(socket, 404);
}

bool ContentServer::answerList(const QHash<Quality, Package>& packages, const QString& quality, QTcpSocket* socket)
{
    // Any name but "lo" maps to Hi here, so the name itself is checked again below: "mid" would
    // give Hi but is refused.
    const Quality key = quality == QLatin1String("lo") ? Quality::Lo : Quality::Hi;
    if ((quality != QLatin1String("lo") && quality != QLatin1String("hi")) || !packages.contains(key))
        return false;
    // The length is taken after listText(), so the header fits the text that is really sent.
    const QByteArray list = _hostile.listText(packages.value(key).list);
    _hostile.sendList(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(list.size()) + "\r\n\r\n" + list);
    return true;
}

void ContentServer::answerFile(const QString& id, QTcpSocket* socket)
{
    // Emitted before the lookup, so listeners also hear of ids that end in a 404.
    Q_EMIT fileRequested(id);
    const QString path = _files.value(id);
    if (path.isEmpty()) {
        answerStatus(socket, 404);
        return;
    }
    // An empty onlyId makes the faults hit every file. Files not hit are sent with default limits,
    // whole and unchanged.
    const bool hit = _faults.onlyId.isEmpty() || _faults.onlyId == id;
    if (hit && _faults.status) {
        answerStatus(socket, *_faults.status);
        return;
    }
    FileStream::Limits limits;
    // The values are matched by position to the members of FileStream::Limits, so a change of
    // order there has to be followed here.
    if (hit)
        limits = {_faults.cutAfter, _faults.stallAfter, _faults.corruptByte, _hostile.padBytes().value_or(0),
                  _hostile.announcesLength()};
    // When the file cannot be opened, start() has written nothing yet, so a 500 can still be sent
    // as the whole answer.
    FileStream* stream = FileStream::start(socket, path, QFileInfo(path).size(), limits);
    if (!stream)
        answerStatus(socket, 500);
    else if (limits.stallAfter)
        _hostile.track(stream);
}

// The reason phrase is the same for each status, and the body repeats the number. With the length
// given, the client knows where the answer ends without the connection closing.
void ContentServer::answerStatus(QTcpSocket* socket, int status)
{
    const QByteArray body = "status " + QByteArray::number(status);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " Error\r\nContent-Type: text/plain\r\n" +
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}
