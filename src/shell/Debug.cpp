#include "shell/Debug.h"

#include "shell/ApplicationModel.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTime>
#include <deque>
#include <memory>
#include <vector>

namespace {

struct Entry
{
    QString line;
    QString level;
};

struct SecretSource
{
    const void* owner;
    std::function<QStringList()> secrets;
};

// Module state of the log: one lazily made console connection and the lines
// waiting for it.
struct Console
{
    bool started = false;
    quint16 port = Debug::CONSOLE_PORT;
    QPointer<QTcpSocket> socket;
    std::deque<Entry> buffer;
    std::vector<SecretSource> secretSources;
};

Console& console()
{
    static Console instance;
    return instance;
}

bool isConnected(const Console& c)
{
    return c.socket && c.socket->state() == QAbstractSocket::ConnectedState;
}

void send(Console& c, const Entry& entry)
{
    c.socket->write(Debug::wireMessage(entry.level, entry.line));
}

void flush(Console& c)
{
    while (!c.buffer.empty() && isConnected(c)) {
        send(c, c.buffer.front());
        c.buffer.pop_front();
    }
}

void connectOnce(Console& c)
{
    c.started = true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return; // no event loop to carry a connection: lines stay buffered
    auto* socket = new QTcpSocket(app);
    c.socket = socket;
    QObject::connect(socket, &QTcpSocket::connected, socket, [&c] { flush(c); });
    // Refusals and later errors are swallowed: lines keep going to the buffer.
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [](QAbstractSocket::SocketError) {});
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), c.port);
}

QString masked(const Console& c, QString line)
{
    for (const SecretSource& source : c.secretSources) {
        for (const QString& secret : source.secrets()) {
            if (!secret.isEmpty())
                line.replace(secret, Debug::MASK);
        }
    }
    return line;
}

void sink(const QString& line, const QString& level)
{
    Console& c = console();
    if (!c.started)
        connectOnce(c);
    Entry entry{masked(c, line), level};
    if (isConnected(c)) {
        flush(c);
        send(c, entry);
        return;
    }
    if (c.buffer.size() >= static_cast<size_t>(Debug::BUFFER_SIZE))
        c.buffer.pop_front();
    c.buffer.push_back(std::move(entry));
}

bool isObject(const QVariant& value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QVariantMap || id == QMetaType::QVariantHash || id == QMetaType::QVariantList ||
           id == QMetaType::QStringList || id == QMetaType::QJsonObject || id == QMetaType::QJsonArray;
}

// The properties of a data object in the order it lists them.
std::vector<std::pair<QString, QVariant>> propertiesOf(const QVariant& value)
{
    std::vector<std::pair<QString, QVariant>> properties;
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantList || id == QMetaType::QStringList || id == QMetaType::QJsonArray) {
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i)
            properties.emplace_back(QString::number(i), list[i]);
    } else {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            properties.emplace_back(it.key(), it.value());
    }
    return properties;
}

void appendListing(QStringList& lines, const QVariant& element, int depth)
{
    const QString indent(2 * (depth - 1), QLatin1Char(' '));
    for (const auto& [name, value] : propertiesOf(element)) {
        if (isObject(value)) {
            lines << indent + name;
            appendListing(lines, value, depth + 1);
            lines << QString();
        } else {
            lines << indent + name + QStringLiteral(": ") + Debug::textOf(value);
        }
    }
}

} // namespace

void Debug::log(const QVariant& value, const QString& logLevel, Ref ref)
{
    if (!ApplicationModel::DebugLoggingEnabled)
        return;
    sink(formatLine(QTime::currentTime(), ref.className(), textOf(value)), logLevel);
}

void Debug::logAt(Ref ref, const QVariant& message, const char* level)
{
    if (!ApplicationModel::DebugLoggingEnabled)
        return;
    log(message, QString::fromLatin1(level), ref);
}

void Debug::dump(const QVariant& element)
{
    if (!ApplicationModel::DebugLoggingEnabled)
        return;
    log(listing(element));
}

LogSink::Handler Debug::takeOverLogSink()
{
    return LogSink::setHandler(
        [](const QString& level, LogRef ref, const QVariant& message) { log(message, level, ref); });
}

void Debug::addSecretSource(const void* owner, std::function<QStringList()> secrets)
{
    console().secretSources.push_back({owner, std::move(secrets)});
}

void Debug::removeSecretSource(const void* owner)
{
    std::erase_if(console().secretSources, [owner](const SecretSource& s) { return s.owner == owner; });
}

QString Debug::stamp(const QTime& time)
{
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(time.hour()) + QLatin1Char(':') + two(time.minute()) + QLatin1Char(':') + two(time.second()) +
           QLatin1Char(':') + QString::number(time.msec());
}

QString Debug::formatLine(const QTime& time, const QString& className, const QString& text)
{
    QString line = stamp(time) + QStringLiteral(" - ");
    if (!className.isEmpty())
        line += className + QStringLiteral(": ");
    return line + text;
}

QByteArray Debug::wireMessage(const QString& level, const QString& line)
{
    QByteArray bytes = QStringLiteral("!SOS<showMessage key='%1'>%2</showMessage>\n").arg(level, line).toUtf8();
    bytes.append('\0');
    return bytes;
}

QString Debug::textOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().isNull() ? QStringLiteral("null") : value.toString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QJsonArray: {
        QStringList parts;
        for (const QVariant& item : value.toList())
            parts << textOf(item);
        return parts.join(QLatin1Char(','));
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject:
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

QString Debug::listing(const QVariant& element)
{
    QStringList lines;
    appendListing(lines, element, 1);
    return lines.join(QLatin1Char('\n'));
}

QStringList Debug::bufferedLines()
{
    QStringList lines;
    for (const Entry& entry : console().buffer)
        lines << entry.line;
    return lines;
}

Debug::ConsoleState Debug::consoleState()
{
    const Console& c = console();
    if (!c.started)
        return ConsoleState::NotStarted;
    if (!c.socket)
        return ConsoleState::Failed;
    switch (c.socket->state()) {
    case QAbstractSocket::ConnectedState:
        return ConsoleState::Connected;
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return ConsoleState::Connecting;
    default:
        return ConsoleState::Failed;
    }
}

void Debug::reset(quint16 consolePort)
{
    Console& c = console();
    if (c.socket) {
        c.socket->abort();
        c.socket->deleteLater();
    }
    c.socket = nullptr;
    c.started = false;
    c.port = consolePort;
    c.buffer.clear();
}
