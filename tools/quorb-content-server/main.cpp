/*
 * Runs the content server as a command-line program. The options fill one ContentServer with
 * package folders, the glossary and the faults before it listens, so the first request already
 * meets the full setup. A folder that cannot be added ends the program with 2, a failure to listen
 * with 1. Standard output carries the address line and one line per file request for the tests,
 * and errors go to standard error.
 */
#include "ContentServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// Ties an option to the way its folder is added: the flag picks the video or the asset call, and
// the folder is added once for each listed quality.
struct FolderOption
{
    QCommandLineOption option;
    bool video;
    std::vector<ContentServer::Quality> qualities;
};

// Keeps "not given" apart from 0: "--cut-after 0" gives 0, a missing option gives no value. Text
// that is no number also gives 0.
std::optional<qint64> number(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).toLongLong();
}

const QCommandLineOption GLOSSARY_OPTION(QStringLiteral("glossary"),
                                         QStringLiteral("Demo glossary pages at /glossary/ (a folder of files)."),
                                         QStringLiteral("dir"));

// A missing option counts as success and leaves the server untouched; the error text is printed
// only after a failed call.
bool addGlossary(const QCommandLineParser& parser, ContentServer& server)
{
    QString error;
    if (!parser.isSet(GLOSSARY_OPTION) || server.addGlossary(parser.value(GLOSSARY_OPTION), &error))
        return true;
    std::fprintf(stderr, "quorb-content-server: %s\n", qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorb-content-server"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves package folders (a \"remote.list\" and its files) at the backend's file paths on 127.0.0.1.\n"
        "Prints \"listening on http://127.0.0.1:<port>\" once it listens."));
    parser.addHelpOption();
    using Q = ContentServer::Quality;
    // Folders are added in the order of this table, whatever their order on the command line.
    // "--assets" adds the same folder twice, first for lo and then for hi.
    std::vector<FolderOption> folders{
        {{QStringLiteral("assets"), QStringLiteral("Asset package for both qualities."), QStringLiteral("dir")}, false, {Q::Lo, Q::Hi}},
        {{QStringLiteral("assets-lo"), QStringLiteral("Asset package, quality lo."), QStringLiteral("dir")}, false, {Q::Lo}},
        {{QStringLiteral("assets-hi"), QStringLiteral("Asset package, quality hi."), QStringLiteral("dir")}, false, {Q::Hi}},
        {{QStringLiteral("videos"), QStringLiteral("Video package for both qualities."), QStringLiteral("dir")}, true, {Q::Lo, Q::Hi}},
        {{QStringLiteral("videos-lo"), QStringLiteral("Video package, quality lo."), QStringLiteral("dir")}, true, {Q::Lo}},
        {{QStringLiteral("videos-hi"), QStringLiteral("Video package, quality hi."), QStringLiteral("dir")}, true, {Q::Hi}},
    };
    const QCommandLineOption os(QStringLiteral("os"), QStringLiteral("System word of the asset list path (default linux)."),
                                QStringLiteral("word"), ContentServer::DEFAULT_OS);
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (default 0: a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption cut(QStringLiteral("cut-after"), QStringLiteral("Close a file transfer after <bytes>."),
                                 QStringLiteral("bytes"));
    // HostileAnswers::configure() asks for this option by its name to decide whether to read
    // standard input, so the two names must stay the same.
    const QCommandLineOption stall(QStringLiteral("stall-after"),
                                   QStringLiteral("Send nothing more of a file after <bytes>."), QStringLiteral("bytes"));
    const QCommandLineOption status(QStringLiteral("status"), QStringLiteral("Answer file requests with <code>."),
                                    QStringLiteral("code"));
    const QCommandLineOption corrupt(QStringLiteral("corrupt-byte"),
                                     QStringLiteral("Change the file byte at <offset>."), QStringLiteral("offset"));
    const QCommandLineOption onlyId(QStringLiteral("fault-id"),
                                    QStringLiteral("Apply the faults to the file of <id> only."), QStringLiteral("id"));
    for (const FolderOption& folder : folders)
        parser.addOption(folder.option);
    parser.addOptions({os, port, cut, stall, status, corrupt, onlyId});
    HostileAnswers::addOptions(parser);
    parser.addOption(GLOSSARY_OPTION);
    // Every option must be added before this call. It ends the program itself on "--help", an
    // unknown option or a missing value, so the code below sees only a command line that parsed.
    parser.process(app);

    // Without "--os" the parser returns the default given with the option, so the word needs no
    // check here.
    ContentServer server(parser.value(os));
    for (const FolderOption& folder : folders) {
        if (!parser.isSet(folder.option))
            continue;
        for (ContentServer::Quality quality : folder.qualities) {
            QString error;
            const QString dir = parser.value(folder.option);
            const bool added = folder.video ? server.addVideoPackage(quality, dir, &error)
                                            : server.addAssetPackage(quality, dir, &error);
            // The first folder that fails ends the program, so a server never runs with only part
            // of what was asked for.
            if (!added) {
                std::fprintf(stderr, "quorb-content-server: %s\n", qPrintable(error));
                return 2;
            }
        }
    }
    if (!addGlossary(parser, server))
        return 2;
    ContentServer::Faults faults;
    faults.cutAfter = number(parser, cut);
    faults.stallAfter = number(parser, stall);
    // Set only when given, so that the default of Faults stands otherwise.
    if (parser.isSet(status))
        faults.status = parser.value(status).toInt();
    faults.corruptByte = number(parser, corrupt);
    faults.onlyId = parser.value(onlyId);
    server.setFaults(faults);
    // Needs the parsed options, and comes before listening so that no list answer slips out
    // unheld.
    server.hostile().configure(parser);

    // Port 0 lets the system choose a free port, and the number returned is the one to announce. A
    // returned 0 means failure.
    const quint16 listening = server.listenOnLoopback(quint16(parser.value(port).toUInt()));
    if (listening == 0) {
        std::fprintf(stderr, "quorb-content-server: cannot listen on 127.0.0.1\n");
        return 1;
    }
    // One line per file request, for the tests that count them.
    QObject::connect(&server, &ContentServer::fileRequested, [](const QString& id) {
        std::printf("file %s\n", id.toUtf8().constData());
        // Output into a pipe is buffered in blocks, so without the flush a waiting test would not
        // see the line in time.
        std::fflush(stdout);
    });
    // Printed once the port is open and the request counter is connected, so a test may send
    // requests as soon as it reads this line.
    std::printf("listening on http://127.0.0.1:%u\n", unsigned(listening));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
