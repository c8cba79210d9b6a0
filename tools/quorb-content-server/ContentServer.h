#pragma once

#include "HostileAnswers.h"
#include "GlossaryPages.h"

#include <QAbstractHttpServer>
#include <QHash>
#include <QString>
#include <optional>

class QTcpSocket;

// A local stand-in for the backend's file download API on the loopback
// address: the package lists at "/v1/file/stage3de/<os>/<lo|hi>" and
// "/v1/file/videos//<lo|hi>", and every listed file at "/v1/file/<id>".
// A package folder holds its list as "remote.list" and the files where the
// list's "subDirectory" and "filename" place them. Files are streamed from
// disk, never read whole. Faults on file answers let tests play a broken
// transfer: cut the connection or stall after some bytes, answer an error
// status, or change one byte; HostileAnswers adds the answers of a hostile
// server.
class ContentServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    enum class Quality { Lo, Hi };

    struct Faults
    {
        std::optional<qint64> cutAfter;
        std::optional<qint64> stallAfter;
        std::optional<int> status;
        std::optional<qint64> corruptByte;
        // Only the file of this id is hit; all files when empty.
        QString onlyId;
    };

    static inline const QString LIST_FILE = QStringLiteral("remote.list");
    static inline const QString DEFAULT_OS = QStringLiteral("linux");

    explicit ContentServer(QString os = DEFAULT_OS);

    // Serves the folder's list and files; false (with the reason) when its
    // list cannot be read.
    bool addAssetPackage(Quality quality, const QString& folder, QString* error = nullptr);
    bool addVideoPackage(Quality quality, const QString& folder, QString* error = nullptr);
    void setFaults(const Faults& faults) { _faults = faults; }
    HostileAnswers& hostile() { return _hostile; }
    // Serves the demo glossary's pages of the folder (GlossaryPages).
    bool addGlossary(const QString& folder, QString* error = nullptr) { return _glossary.setFolder(folder, error); }

    // Listens on 127.0.0.1; port 0 takes a free one. Answers the port, 0 on failure.
    quint16 listenOnLoopback(quint16 port = 0);

Q_SIGNALS:
    void fileRequested(const QString& id);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Package
    {
        QString folder;
        QByteArray list;
    };

    bool addPackage(QHash<Quality, Package>& packages, Quality quality, const QString& folder, QString* error);
    bool answerList(const QHash<Quality, Package>& packages, const QString& quality, QTcpSocket* socket);
    void answerFile(const QString& id, QTcpSocket* socket);
    static void answerStatus(QTcpSocket* socket, int status);

    QString _os;
    QHash<Quality, Package> _assets;
    QHash<Quality, Package> _videos;
    QHash<QString, QString> _files; // id -> path
    Faults _faults;
    HostileAnswers _hostile;
    GlossaryPages _glossary;
};
