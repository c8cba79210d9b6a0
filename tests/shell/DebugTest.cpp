/*
 * Checks the debug log from the text of a line to its arrival at a console. The DebugLine tests
 * call the formatting functions directly; the DebugConsole tests switch logging on against a local
 * server or a closed port and run the event loop until the connection stands or has failed. Lines
 * wait in a buffer until the console is connected and then go out in order; after a failure they
 * stay there, and the oldest give way. Debug keeps this state between calls, so the fixture resets
 * it after each test.
 */
#include "shell/ApplicationModel.h"
#include "shell/CredentialsModel.h"
#include "shell/Debug.h"
#include "shell/UserDataModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quorbtest {
// The virtual destructor makes the class polymorphic, so a base pointer can reveal the derived
// type at run time. The named namespace gives both classes a qualifier that a test can spell out.
class Reporter
{
public:
    virtual ~Reporter() = default;
};
class LoginCommand : public Reporter
{
};
} // namespace quorbtest

namespace {

// Runs the event loop until the condition holds: the socket traffic needs
// it, and waiting on events (not on time) keeps the tests deterministic.
bool processUntil(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    // Asked once more after the loop, so that a condition met by the last round of events counts
    // even if the deadline has passed.
    return condition();
}

// The log console: collects the bytes of the first connection.
class Console
{
public:
    // Port 0 lets the system choose a free port, which port() then reports.
    Console() { _server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return _server.serverPort(); }
    // Does more than answer: the first call that finds a pending connection takes it over and
    // keeps it as the client.
    bool connected()
    {
        if (!_client && _server.hasPendingConnections())
            _client.reset(_server.nextPendingConnection());
        return _client != nullptr;
    }
    // Returns the messages since the start, not just new ones, because _bytes keeps growing: after
    // messages(3), messages(4) waits for one more. If the wait times out, the list is shorter than
    // count, so callers check its size first.
    QList<QByteArray> messages(qsizetype count)
    {
        processUntil([&] {
            if (connected())
                _bytes += _client->readAll();
            return _bytes.count('\0') >= count;
        });
        QList<QByteArray> parts = _bytes.split('\0');
        parts.removeLast(); // after the last zero byte
        return parts;
    }

private:
    QTcpServer _server;
    // The server is the parent of this socket. Members are destroyed in reverse order, so
    // declaring the client after the server lets it go first; the other way round it would be
    // deleted twice.
    std::unique_ptr<QTcpSocket> _client;
    QByteArray _bytes;
};

// Binds a free port and gives it up on return, so that an attempt to connect there is refused.
quint16 portWithNoListener()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort(); // closed again when the probe goes
}

// Cuts between the first '>' and the closing tag. The text itself is not escaped and may hold a
// '>', but the one that ends the opening tag comes before it.
QByteArray bodyOf(const QByteArray& message)
{
    const int open = message.indexOf('>') + 1;
    return message.mid(open, message.indexOf("</showMessage>") - open);
}

class DebugConsole : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ApplicationModel::DebugLoggingEnabled = false;
        Debug::reset();
    }
    // The port is set before the switch, so that the first line logged already goes to the test's
    // console.
    void switchOn(quint16 port)
    {
        Debug::reset(port);
        ApplicationModel::DebugLoggingEnabled = true;
    }
};

TEST(DebugLine, StampHasTwoDigitFieldsAndPlainMilliseconds)
{
    EXPECT_EQ(Debug::stamp(QTime(9, 5, 3, 7)), "09:05:03:7");
    EXPECT_EQ(Debug::stamp(QTime(14, 30, 59, 250)), "14:30:59:250");
    EXPECT_EQ(Debug::stamp(QTime(0, 0, 0, 0)), "00:00:00:0");
}

TEST(DebugLine, NamesTheReporterByItsQualifiedClass)
{
    const quorbtest::LoginCommand command;
    const quorbtest::Reporter* asBase = &command;
    // The pointer is a Reporter, the object a LoginCommand: the name follows the object.
    EXPECT_EQ(Debug::Ref(asBase).className(), "quorbtest::LoginCommand");
    EXPECT_EQ(Debug::formatLine(QTime(9, 5, 3, 7), Debug::Ref(&command).className(), "init"),
              "09:05:03:7 - quorbtest::LoginCommand: init");
    // Without a reporter, the class name and its colon are left out of the line.
    EXPECT_EQ(Debug::formatLine(QTime(9, 5, 3, 7), Debug::Ref(nullptr).className(), "plain"), "09:05:03:7 - plain");
}

TEST(DebugLine, WireFormatIsUnescapedAndEndsInAZeroByte)
{
    // The length is given because the literal alone would end before the zero byte: 28 bytes of
    // opening tag with its mark, 9 of text, 14 of closing tag, a newline and the zero byte make
    // 53.
    EXPECT_EQ(Debug::wireMessage("info", "a <b> 'c'"),
              QByteArray("!SOS<showMessage key='info'>a <b> 'c'</showMessage>\n\0", 53));
    // The five letters take 7 bytes in UTF-8, so 24 + 7 + 14 + 2 = 47. The literal is split before
    // the e, which would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(Debug::wireMessage("", QString::fromUtf8("Größe")),
              QByteArray("!SOS<showMessage key=''>Gr\xc3\xb6\xc3\x9f" "e</showMessage>\n\0", 47));
}

TEST(DebugLine, ValuesAsText)
{
    EXPECT_EQ(Debug::textOf(QVariant()), "null");
    // A null string reads as "null", an empty one as nothing.
    EXPECT_EQ(Debug::textOf(QString()), "null");
    EXPECT_EQ(Debug::textOf(QString("")), "");
    EXPECT_EQ(Debug::textOf(true), "true");
    EXPECT_EQ(Debug::textOf(1.5), "1.5");
    EXPECT_EQ(Debug::textOf(QStringList{"a", "b"}), "a,b");
}

TEST(DebugLine, DumpListsNestedObjectsWithIndentation)
{
    // QVariantMap sorts its keys, hence datenschutz before name. The nested entries are indented
    // by two blanks and closed by an empty line.
    const QVariantMap pages{{"datenschutz", QVariantMap{{"file", "datenschutz.html"}, {"order", 1}}},
                            {"name", "pages"}};
    EXPECT_EQ(Debug::listing(pages), "datenschutz\n"
                                     "  file: datenschutz.html\n"
                                     "  order: 1\n"
                                     "\n"
                                     "name: pages");
}

TEST_F(DebugConsole, SwitchedOffNothingIsBufferedOrSent)
{
    Console console;
    // The port has a listener, so it is the switch alone that keeps the line from going out.
    Debug::reset(console.port());
    Debug::info(this, "init");
    Debug::log("plain");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Debug::bufferedLines().isEmpty());
    EXPECT_EQ(Debug::consoleState(), Debug::ConsoleState::NotStarted);
    EXPECT_FALSE(console.connected());
}

TEST_F(DebugConsole, WithoutConsoleOnlyTheLastFiftyLinesRemain)
{
    switchOn(portWithNoListener());
    for (int i = 1; i <= 60; ++i)
        Debug::log(QString::number(i));
    ASSERT_TRUE(processUntil([] { return Debug::consoleState() == Debug::ConsoleState::Failed; }));
    Debug::log("61");
    const QStringList lines = Debug::bufferedLines();
    ASSERT_EQ(lines.size(), Debug::BUFFER_SIZE);
    // 61 lines for 50 places: the first 11 drop out, and 12 is the oldest left.
    EXPECT_TRUE(lines.first().endsWith(" - 12"));
    EXPECT_TRUE(lines.last().endsWith(" - 61"));
}

TEST_F(DebugConsole, BufferedLinesGoOutInOrderOnceConnected)
{
    Console console;
    switchOn(console.port());
    Debug::log("one");
    Debug::info(this, "two");
    Debug::error(nullptr, "three");
    const QList<QByteArray> early = console.messages(3);
    ASSERT_EQ(early.size(), 3);
    EXPECT_TRUE(early[0].startsWith("!SOS<showMessage key=''>"));
    EXPECT_TRUE(bodyOf(early[0]).endsWith(" - one"));
    EXPECT_TRUE(early[1].startsWith("!SOS<showMessage key='info'>"));
    // GoogleTest derives a class from the fixture for each test and names it after both; this is
    // an object of that class.
    EXPECT_TRUE(bodyOf(early[1]).endsWith("DebugConsole_BufferedLinesGoOutInOrderOnceConnected_Test: two"));
    EXPECT_TRUE(early[2].startsWith("!SOS<showMessage key='error'>"));
    EXPECT_TRUE(Debug::bufferedLines().isEmpty());

    Debug::warn(nullptr, "four");
    EXPECT_TRUE(Debug::bufferedLines().isEmpty()); // sent at once, not buffered
    const QList<QByteArray> all = console.messages(4);
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(bodyOf(all[3]).endsWith(" - four"));
}

TEST_F(DebugConsole, ConsoleStartedLateNeverHearsAnything)
{
    const quint16 port = portWithNoListener();
    switchOn(port);
    Debug::log("before");
    ASSERT_TRUE(processUntil([] { return Debug::consoleState() == Debug::ConsoleState::Failed; }));
    QTcpServer late;
    ASSERT_TRUE(late.listen(QHostAddress::LocalHost, port));
    // The port now has a listener, but Failed is final until a reset: the line joins the buffer
    // and no new attempt is made.
    Debug::log("after");
    QCoreApplication::processEvents();
    EXPECT_EQ(Debug::consoleState(), Debug::ConsoleState::Failed);
    EXPECT_FALSE(late.hasPendingConnections());
    EXPECT_EQ(Debug::bufferedLines().size(), 2);
}

TEST_F(DebugConsole, SecretsOfTheSessionModelsAreMasked)
{
    switchOn(portWithNoListener());
    CredentialsModel credentials;
    UserDataModel userData;
    credentials.setLoginName("demo");
    credentials.setPassword("Geheim-123");
    credentials.setRefreshToken("rt-9f8e7d");
    userData.setDecryptedData(R"({"GEHALT":5000})");
    // The secrets are recognized by the values set in the models, so they are masked in free text
    // and in a dumped map alike, while the login name stays readable.
    Debug::log("login demo with Geheim-123, token rt-9f8e7d");
    Debug::dump(QVariantMap{{"record", R"({"GEHALT":5000})"}});
    const QStringList lines = Debug::bufferedLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("login demo with ***, token ***"));
    EXPECT_TRUE(lines[1].endsWith("record: ***"));
}

} // namespace
