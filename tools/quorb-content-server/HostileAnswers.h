#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class FileStream;
class QCommandLineParser;
class QSocketNotifier;
class QTcpSocket;

// The answers of a hostile or broken server, switched on from the command
// line, for the tests of the sync's defences:
// - an oversized body: lists padded with blanks, files with bytes past
//   their end, with or without a Content-Length;
// - a redirect of file requests, to another origin or to a path of this one;
// - list answers held back, and stalled transfers kept stalled, until a line
//   "release" comes on standard input;
// - duplicate entries put in front of every list: one with the first
//   entry's id, one with the second entry's target, one whose id is no text.
class HostileAnswers : public QObject
{
public:
    // Requests below this path are served as the path after it.
    static inline const QString MOVED_PREFIX = QStringLiteral("/moved");

    HostileAnswers();
    ~HostileAnswers() override;

    static void addOptions(QCommandLineParser& parser);
    void configure(const QCommandLineParser& parser);

    // The path a request is served as (a same-origin redirect's target
    // leads back to the file).
    static QString servedPath(const QString& path);
    // Answers a file request with a redirect when asked to; false otherwise.
    bool redirect(const QString& path, QTcpSocket* socket) const;
    // The list text as served.
    QByteArray listText(const QByteArray& list) const;
    // Sends a list answer, or keeps it until the release.
    void sendList(QTcpSocket* socket, const QByteArray& answer);

    std::optional<qint64> padBytes() const { return _padBytes; }
    bool announcesLength() const { return !_noLength; }
    // A stream that may stall: it goes on at the release.
    void track(FileStream* stream);

private:
    void onInput();
    void release();

    std::optional<qint64> _padBytes;
    bool _noLength = false;
    QString _redirectTo;
    bool _holdLists = false;
    bool _duplicateEntries = false;
    std::unique_ptr<QSocketNotifier> _input;
    QByteArray _inputLine;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> _heldLists;
    QList<QPointer<FileStream>> _streams;
};
