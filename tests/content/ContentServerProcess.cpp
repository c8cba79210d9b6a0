/*
 * Starts the server program and turns its standard output into a base URL and a list of file ids.
 * The constructor blocks until the address line arrives; output after that is parsed only when
 * requestedIds is called.
 */
#include "content/ContentServerProcess.h"

#include <QDeadlineTimer>
#include <stdexcept>

ContentServerProcess::ContentServerProcess(const QStringList& arguments)
{
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(QStringLiteral(QUORB_CONTENT_SERVER), arguments);
    QDeadlineTimer deadline(20000);
    while (_baseUrl.isEmpty() && !deadline.hasExpired()) {
        if (!_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        readLines();
    }
    if (_baseUrl.isEmpty())
        throw std::runtime_error("quorb-content-server did not start");
}

ContentServerProcess::~ContentServerProcess()
{
    kill();
}

void ContentServerProcess::kill()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.kill();
    _process.waitForFinished(10000);
}

void ContentServerProcess::release()
{
    _process.write("release\n");
    _process.waitForBytesWritten(10000);
}

QStringList ContentServerProcess::requestedIds()
{
    readLines();
    return _requested;
}

// Output can arrive cut anywhere, so an unfinished line waits in _pending for its newline. From
// "file a\nfi" the id a is taken and "fi" is kept for the next call.
void ContentServerProcess::readLines()
{
    _pending += _process.readAllStandardOutput();
    qsizetype end;
    while ((end = _pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(_pending.left(end));
        _pending.remove(0, end + 1);
        if (line.startsWith(QLatin1String("listening on ")))
            _baseUrl = line.mid(13);
        else if (line.startsWith(QLatin1String("file ")))
            _requested << line.mid(5);
    }
}
