#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The real quorb-content-server as a child process on a free loopback port,
// stopped with the object. It reports the ids of the files asked for.
class ContentServerProcess
{
public:
    // Arguments as on its command line ("--assets", dir, "--cut-after", "100").
    explicit ContentServerProcess(const QStringList& arguments);
    ~ContentServerProcess();

    QString baseUrl() const { return _baseUrl; }
    // The file ids requested so far, in order.
    QStringList requestedIds();
    // Ends the process at once, as a crash of the server would.
    void kill();
    // Lets held list answers and stalled transfers go on.
    void release();

private:
    void readLines();

    QProcess _process;
    QString _baseUrl;
    QStringList _requested;
    QByteArray _pending;
};
