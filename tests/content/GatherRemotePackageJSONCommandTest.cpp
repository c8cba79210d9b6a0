#include "shell/ShellHarness.h"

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
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }
    QStringList paths;

private:
    void answer(QTcpSocket* socket)
    {
        _request += socket->readAll();
        if (!_request.contains("\r\n\r\n"))
            return;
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

template <class C> bool runUntilComplete(ShellHarness& shell)
{
    auto command = std::make_unique<C>();
    C* raw = command.get();
    bool done = false;
    raw->addCompletionListener([&](bool success) { done = success; });
    shell.context().commandMap().execute(std::move(command), std::make_shared<Event>("test"));
    QDeadlineTimer watchdog(20000);
    while (!done && !watchdog.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done;
}

constexpr char LIST[] = R"({"version":"2","size":300,"assets":[{"id":1},{"id":2},{"id":"3"}]})";

TEST(RemotePackageList, AnswerGivesTheMissingFilesAndAVersionMismatch)
{
    CannedServer server(200, LIST);
    ShellHarness shell;
    shell.get<ApplicationModel>().setBackendUrl(server.url());
    shell.get<AssetsResourcesDataModel>().setLocalList(
        QJsonObject{{"downloaded", QJsonArray{"1"}}, {"failed", QJsonArray{}}, {"version", "1"}});
    shell.record(AssetSyncEvent::VERSION_MISMATCH);

    ASSERT_TRUE(runUntilComplete<GatherRemoteAssetsJSONCommand>(shell));
    const auto& model = shell.get<AssetsResourcesDataModel>();
    EXPECT_FALSE(model.offline());
    EXPECT_EQ(model.missingIds(), (QStringList{"2", "3"}));
    EXPECT_FALSE(model.assetsComplete());
    EXPECT_EQ(model.remoteSize(), 300);
    EXPECT_EQ(shell.count(AssetSyncEvent::VERSION_MISMATCH), 1);
    EXPECT_EQ(server.paths, QStringList{"/v1/file/stage3de/" + GatherRemoteAssetsJSONCommand::osWord() + "/" + BUILD_QUALITY});
}

TEST(RemotePackageList, SameVersionWithEveryFileIsCompleteAndQuiet)
{
    CannedServer server(200, LIST);
    ShellHarness shell;
    shell.get<ApplicationModel>().setBackendUrl(server.url());
    shell.get<VideosResourcesDataModel>().setLocalList(
        QJsonObject{{"downloaded", QJsonArray{"1", "2", "3"}}, {"version", "2"}});
    shell.record(AssetSyncEvent::VIDEO_VERSION_MISMATCH);

    ASSERT_TRUE(runUntilComplete<GatherRemoteVideoJSONCommand>(shell));
    EXPECT_TRUE(shell.get<VideosResourcesDataModel>().assetsComplete());
    EXPECT_EQ(shell.count(AssetSyncEvent::VIDEO_VERSION_MISMATCH), 0);
    EXPECT_EQ(server.paths, QStringList{"/v1/file/videos//" + BUILD_QUALITY});
}

TEST(RemotePackageList, ErrorsAndOtherTextsLeaveThePackageOffline)
{
    const struct
    {
        int status;
        QByteArray body;
    } cases[] = {{404, "{}"}, {500, LIST}, {200, "not json"}, {200, "[1,2]"}};
    for (const auto& c : cases) {
        CannedServer server(c.status, c.body);
        ShellHarness shell;
        shell.get<ApplicationModel>().setBackendUrl(server.url());
        ASSERT_TRUE(runUntilComplete<GatherRemoteAssetsJSONCommand>(shell)) << c.status;
        EXPECT_TRUE(shell.get<AssetsResourcesDataModel>().offline()) << c.status << " " << c.body.toStdString();
        EXPECT_FALSE(shell.get<AssetsResourcesDataModel>().assetsComplete());
    }
}

TEST(RemotePackageList, NoBackendUrlGoesOfflineAtOnce)
{
    ShellHarness shell;
    auto command = std::make_unique<GatherRemoteAssetsJSONCommand>();
    bool done = false;
    command->addCompletionListener([&](bool success) { done = success; });
    shell.context().commandMap().execute(std::move(command), std::make_shared<Event>("test"));
    EXPECT_TRUE(done);
    EXPECT_TRUE(shell.get<AssetsResourcesDataModel>().offline());
}

} // namespace
