/*
 * Runs the commands that fetch the package list, for assets and for videos, against small servers
 * inside the test process. Each test prepares the model and the stored files, lets the command run
 * through the command map and then checks which ids are left to load, the version, the notices and
 * the request path. Since client and server share one thread, the event loop has to be turned for
 * either of them to get on.
 */
#include "content/SyncHarness.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/GatherRemoteVideoJSONCommand.h"
#include "content/VideosResourcesDataModel.h"
#include "shell/ApplicationModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// The package quality the build asks for: the tablet's larger pictures.
#ifdef QUORB_TABLET_BUILD
const QString BUILD_QUALITY = QStringLiteral("hi");
#else
const QString BUILD_QUALITY = QStringLiteral("lo");
#endif

// Answers every request with one canned HTTP response and keeps the paths asked for.
class CannedServer
{
public:
    CannedServer(int status, QByteArray body) : _status(status), _body(std::move(body))
    {
        // Without a port given, the system picks a free one, which url() then reads back.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            // The socket is also the context of the connection, so the handler goes away with it.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }
    QStringList paths;

private:
    void answer(QTcpSocket* socket)
    {
        _request += socket->readAll();
        // A request may come in pieces; only the blank line ends its header. The buffer belongs to
        // the server and not to the socket, so requests have to come one after the other.
        if (!_request.contains("\r\n\r\n"))
            return;
        // In "GET /path HTTP/1.1" the part at index 1 is the path.
        paths << QString::fromLatin1(_request.split(' ').value(1));
        _request.clear();
        socket->write("HTTP/1.1 " + QByteArray::number(_status) + " X\r\nContent-Type: application/json\r\n" +
                      "Content-Length: " + QByteArray::number(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body);
        socket->disconnectFromHost();
    }

    QTcpServer _server;
    int _status;
    QByteArray _body;
    QByteArray _request;
};

// Returns true only if the command completed with success within 20 seconds. A completion with
// false leaves done unset, so the loop then runs until the watchdog expires.
template <class C> bool runUntilComplete(ShellHarness& shell)
{
    auto command = std::make_unique<C>();
    // The command map takes over the command, so the listener is added through this pointer before
    // the handover.
    C* raw = command.get();
    bool done = false;
    raw->addCompletionListener([&](bool success) { done = success; });
    shell.context().commandMap().execute(std::move(command), std::make_shared<Event>("test"));
    QDeadlineTimer watchdog(20000);
    while (!done && !watchdog.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done;
}

// The ids are numbers and a string on purpose; the model must give all of them as strings.
constexpr char LIST[] =
    R"({"version":"2","size":300,"assets":[{"id":1,"filename":"1.bin"},{"id":2,"filename":"2.bin"},{"id":"3","filename":"3.bin"}]})";

using RemotePackageList = SyncHarness;

TEST_F(RemotePackageList, AnswerGivesTheMissingFilesAndAVersionMismatch)
{
    CannedServer server(200, LIST);
    useServer(server.url());
    assets().setAlreadyLoadedIDs({"1"});
    assets().setLocalJsonVersion("1");
    QDir().mkpath(appData("assets"));
    QFile present(appData("assets/1.bin"));
    ASSERT_TRUE(present.open(QIODevice::WriteOnly));
    present.close();

    ASSERT_TRUE(runUntilComplete<GatherRemoteAssetsJSONCommand>(shell));
    EXPECT_TRUE(assets().dataAvailable());
    EXPECT_EQ(assets().toBeLoadedIDs(), (QStringList{"2", "3"}));
    EXPECT_FALSE(assets().assetsComplete());
    EXPECT_EQ(assets().totalFileCount(), 3u);
    EXPECT_EQ(assets().localJsonVersion(), "2");
    EXPECT_EQ(shell.count(AssetSyncEvent::ASSET_VERSION_MISMATCH), 1);
    EXPECT_EQ(stored("assets/remote.list"), LIST);
    EXPECT_EQ(server.paths, QStringList{"/v1/file/stage3de/linux/" + BUILD_QUALITY});
}

// The stored files are there (the list gives neither sizes nor digests).
TEST_F(RemotePackageList, SameVersionWithEveryFileIsCompleteAndQuiet)
{
    CannedServer server(200, LIST);
    useServer(server.url());
    videos().setAlreadyLoadedIDs({"1", "2", "3"});
    videos().setLocalJsonVersion("2");
    QDir().mkpath(appData("videos"));
    for (const char* name : {"1.bin", "2.bin", "3.bin"}) {
        QFile file(appData(QStringLiteral("videos/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    ASSERT_TRUE(runUntilComplete<GatherRemoteVideoJSONCommand>(shell));
    EXPECT_TRUE(videos().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_VERSION_MISMATCH), 0);
    // The video path has an empty segment where the asset path has "linux", hence the double
    // slash.
    EXPECT_EQ(server.paths, QStringList{"/v1/file/videos//" + BUILD_QUALITY});
}

// The 500 case carries a valid list, so the status alone must rule it out. The last two bodies are
// valid JSON, but one is no object and the other has no assets. The command still completes with
// success each time, and without an alert.
TEST_F(RemotePackageList, ErrorsAndOtherTextsFallBackWithoutStoringAnything)
{
    const struct
    {
        int status;
        QByteArray body;
    } cases[] = {{404, "{}"}, {500, LIST}, {200, "not json"}, {200, "[1,2]"}, {200, R"({"version":"3"})"}};
    for (const auto& c : cases) {
        CannedServer server(c.status, c.body);
        useServer(server.url());
        ASSERT_TRUE(runUntilComplete<GatherRemoteAssetsJSONCommand>(shell)) << c.status;
        EXPECT_FALSE(assets().dataAvailable()) << c.status << " " << c.body.toStdString();
        EXPECT_FALSE(assets().assetsComplete());
        EXPECT_FALSE(QFile::exists(appData("assets/remote.list")));
    }
    EXPECT_TRUE(alerts().isEmpty());
}

// Not within the call, though: a sequence started by a notice must not end
// before the notice's sender has marked it active.
TEST_F(RemotePackageList, NoBackendUrlFallsBackOnTheNextClockTurn)
{
    auto command = std::make_unique<GatherRemoteAssetsJSONCommand>();
    bool done = false;
    command->addCompletionListener([&](bool success) { done = success; });
    shell.context().commandMap().execute(std::move(command), std::make_shared<Event>("test"));
    EXPECT_FALSE(done);
    // Advancing by zero runs what is already due without letting time pass.
    Clock::instance().advance(0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(assets().dataAvailable());
}

// The answer that comes after the five seconds still counts.
TEST_F(RemotePackageList, LateAnswerAfterTheTimeoutIsStillTaken)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    useServer(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    // The first poll starts the command; the later ones only let the connection come in. The
    // listener accepts it but sends nothing, so the request stays open.
    ASSERT_TRUE(waitUntil([&] {
        static bool started = false;
        if (!started) {
            started = true;
            auto command = std::make_unique<GatherRemoteAssetsJSONCommand>();
            shell.context().commandMap().execute(std::move(command), std::make_shared<Event>("test"));
        }
        return silent.hasPendingConnections() || silent.waitForNewConnection(10);
    }));
    QTcpSocket* socket = silent.nextPendingConnection();
    Clock::instance().advance(GatherRemotePackageJSONCommand::TIMEOUT_MS);
    EXPECT_EQ(alerts(), QStringList{text("@strings/syncErrorBackendTimeout")});
    EXPECT_FALSE(assets().dataAvailable());

    // Answers only once the request has arrived.
    waitUntil([&] { return socket->bytesAvailable() > 0 || socket->waitForReadyRead(10); });
    socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") + QByteArray::number(qstrlen(LIST)) +
                  "\r\n\r\n" + LIST);
    // The timeout has already raised its alert and let the command fall back, yet the same request
    // may still deliver the list.
    ASSERT_TRUE(waitUntil([&] { return assets().dataAvailable(); }));
    EXPECT_EQ(assets().allRemoteIDs(), (QStringList{"1", "2", "3"}));
}

} // namespace
