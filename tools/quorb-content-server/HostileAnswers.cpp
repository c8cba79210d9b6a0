/*
 * Serves altered answers according to the command line. listText() makes the body of a list and
 * sendList() writes a finished answer or queues it with its socket, while redirect() may answer a
 * file request in place of the file. A "release" line on standard input, read through a notifier
 * of the event loop, ends the holding and empties the queues of list answers and streams. Both
 * queues hold QPointers, so a socket or stream deleted in the meantime is skipped.
 */
#include "HostileAnswers.h"

#include "FileStream.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <unistd.h>

namespace {

const QCommandLineOption OVERSIZE(QStringLiteral("oversize-by"),
                                  QStringLiteral("Send <bytes> more than each list or file holds."),
                                  QStringLiteral("bytes"));
const QCommandLineOption NO_LENGTH(QStringLiteral("no-length"),
                                   QStringLiteral("Send file answers without a Content-Length."));
const QCommandLineOption REDIRECT(QStringLiteral("redirect-to"),
                                  QStringLiteral("Redirect file requests to <origin> (or to \"/moved\" of this one)."),
                                  QStringLiteral("origin"));
const QCommandLineOption HOLD(QStringLiteral("hold-lists"),
                              QStringLiteral("Hold list answers (and stalled files) until \"release\" on stdin."));
const QCommandLineOption DUPLICATES(QStringLiteral("duplicate-entries"),
                                    QStringLiteral("Put entries of a repeated id, a repeated target and an id that "
                                                   "is no text before every list's entries."));

} // namespace

// Constructor and destructor are defined here because the header only declares QSocketNotifier,
// and the unique_ptr needs the complete type to delete it.
HostileAnswers::HostileAnswers() = default;
HostileAnswers::~HostileAnswers() = default;

void HostileAnswers::addOptions(QCommandLineParser& parser)
{
    parser.addOptions({OVERSIZE, NO_LENGTH, REDIRECT, HOLD, DUPLICATES});
}

void HostileAnswers::configure(const QCommandLineParser& parser)
{
    // Without the option the value stays unset, which is not the same as 0; text that is no number
    // becomes 0.
    if (parser.isSet(OVERSIZE))
        _padBytes = parser.value(OVERSIZE).toLongLong();
    _noLength = parser.isSet(NO_LENGTH);
    _redirectTo = parser.value(REDIRECT);
    _holdLists = parser.isSet(HOLD);
    _duplicateEntries = parser.isSet(DUPLICATES);
    // Only then is the input read: a server started in the background of a
    // terminal would be stopped for reading it.
    if (!_holdLists && !parser.isSet(QStringLiteral("stall-after")))
        return;
    // Stalled files need the input too, even when no lists are held. The notifier reports only
    // while the event loop runs.
    _input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(_input.get(), &QSocketNotifier::activated, this, [this] { onInput(); });
}

QString HostileAnswers::servedPath(const QString& path)
{
    // "/moved/a.bin" becomes "/a.bin", its slash kept. The slash in the test leaves a name such as
    // "/movedfile" alone.
    return path.startsWith(MOVED_PREFIX + QLatin1Char('/')) ? path.mid(MOVED_PREFIX.size()) : path;
}

bool HostileAnswers::redirect(const QString& path, QTcpSocket* socket) const
{
    // A path already moved is not redirected again; otherwise the client would be sent round
    // without end.
    if (_redirectTo.isEmpty() || path.startsWith(MOVED_PREFIX + QLatin1Char('/')))
        return false;
    // With "/" as the option's value, "/a.bin" goes to "/moved/a.bin". An origin is put before the
    // path as typed, so it needs no slash at its end.
    const QString target = (_redirectTo.startsWith(QLatin1Char('/')) ? MOVED_PREFIX : _redirectTo) + path;
    // The zero length tells the client that the answer ends with its headers, so it need not wait
    // for the connection to close.
    socket->write("HTTP/1.1 302 Found\r\nLocation: " + target.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
    return true;
}

QByteArray HostileAnswers::listText(const QByteArray& list) const
{
    QByteArray text = list;
    if (_duplicateEntries) {
        // Text that is no JSON object gives an empty one here, and the served list then holds just
        // the odd entry added below.
        QJsonObject object = QJsonDocument::fromJson(list).object();
        const QJsonArray entries = object.value(QStringLiteral("assets")).toArray();
        QJsonArray served;
        if (!entries.isEmpty()) {
            // toObject() returns a copy, so the real entry still follows unchanged, with the same
            // id but its own file name.
            QJsonObject sameId = entries.at(0).toObject();
            sameId.insert(QStringLiteral("filename"), QStringLiteral("same-id.bin"));
            served.append(sameId);
        }
        if (entries.size() > 1) {
            QJsonObject sameTarget = entries.at(1).toObject();
            sameTarget.insert(QStringLiteral("id"), QStringLiteral("same-target"));
            served.append(sameTarget);
        }
        // This one is added even to an empty list: no entries are served as one, one as three, and
        // five as eight.
        served.append(QJsonObject{{QStringLiteral("id"), QJsonObject{{QStringLiteral("no"), QStringLiteral("text")}}},
                                  {QStringLiteral("filename"), QStringLiteral("odd-id.bin")}});
        for (const QJsonValue& entry : entries)
            served.append(entry);
        object.insert(QStringLiteral("assets"), served);
        text = QJsonDocument(object).toJson();
    }
    // The blanks come after the rewriting, since parsing would drop them. JSON allows blanks at
    // its end, so the text stays valid and only its size grows.
    if (_padBytes)
        text.append(QByteArray(*_padBytes, ' '));
    return text;
}

void HostileAnswers::sendList(QTcpSocket* socket, const QByteArray& answer)
{
    if (_holdLists)
        _heldLists.append({QPointer<QTcpSocket>(socket), answer});
    else
        socket->write(answer);
}

void HostileAnswers::track(FileStream* stream)
{
    // The stream stays listed until the release, whether or not it has stalled; the pointer turns
    // null if the stream is deleted first.
    _streams.append(QPointer<FileStream>(stream));
}

// One read per notice takes what has come, without waiting for more.
void HostileAnswers::onInput()
{
    char bytes[256];
    const ssize_t read = ::read(STDIN_FILENO, bytes, sizeof bytes);
    // An input at its end keeps reporting itself readable, so a notifier left on would fire
    // without pause.
    if (read <= 0) {
        _input->setEnabled(false); // the end of the input, or none to read
        return;
    }
    // A line may come in pieces: "rel" waits here until "ease" and the line break arrive. One read
    // may also bring several lines, hence the loop.
    _inputLine.append(bytes, qsizetype(read));
    qsizetype end;
    while ((end = _inputLine.indexOf('\n')) >= 0) {
        const QByteArray line = _inputLine.left(end).trimmed();
        _inputLine.remove(0, end + 1);
        if (line == "release")
            release();
    }
}

void HostileAnswers::release()
{
    // Cleared first, so lists asked for from now on are sent at once.
    _holdLists = false;
    // The exchange empties the member before the loop, so nothing called from the loop can change
    // the list being walked.
    for (const auto& [socket, answer] : std::exchange(_heldLists, {}))
        if (socket)
            socket->write(answer);
    for (const QPointer<FileStream>& stream : std::exchange(_streams, {}))
        if (stream)
            stream->resume();
}
