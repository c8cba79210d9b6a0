#pragma once

#include "platform/LogSink.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QTime;

// The app's one log. Lines go to a log console listening on TCP port 4444 of
// the local machine; lines written before the connection stands wait in a
// buffer of the last BUFFER_SIZE. Everything is off unless
// ApplicationModel::DebugLoggingEnabled is on: then a call returns after one
// test, and no connection is ever attempted.
//
// Values registered through addSecretSource() (passwords, keys, tokens, user
// records) are masked out of every line before it is buffered or sent.
class Debug
{
public:
    static constexpr int BUFFER_SIZE = 50;
    static constexpr quint16 CONSOLE_PORT = 4444;
    static inline const QString MASK = QStringLiteral("***");

    using Ref = LogRef;

    // Logs any value as text (an unset value or a null text gives "null").
    static void log(const QVariant& value, const QString& logLevel = {}, Ref ref = {});

    static void finest(Ref ref, const QVariant& message) { logAt(ref, message, "finest"); }
    static void finer(Ref ref, const QVariant& message) { logAt(ref, message, "finer"); }
    static void temp(Ref ref, const QVariant& message) { logAt(ref, message, "temp"); }
    static void config(Ref ref, const QVariant& message) { logAt(ref, message, "config"); }
    static void debug(Ref ref, const QVariant& message) { logAt(ref, message, "debug"); }
    static void fine(Ref ref, const QVariant& message) { logAt(ref, message, "fine"); }
    static void info(Ref ref, const QVariant& message) { logAt(ref, message, "info"); }
    static void warning(Ref ref, const QVariant& message) { logAt(ref, message, "warning"); }
    static void warn(Ref ref, const QVariant& message) { logAt(ref, message, "warn"); }
    static void severe(Ref ref, const QVariant& message) { logAt(ref, message, "severe"); }
    static void error(Ref ref, const QVariant& message) { logAt(ref, message, "error"); }
    static void fatal(Ref ref, const QVariant& message) { logAt(ref, message, "fatal"); }

    // Logs a listing of a plain data object (a map, JSON object or list) at
    // the empty level.
    static void dump(const QVariant& element);

    // Takes the lines that the libraries below the shell write to LogSink
    // into this log; answers the sink's previous handler.
    static LogSink::Handler takeOverLogSink();

    // Secret values of `owner`, read when a line is made; remove the source
    // before the owner dies.
    static void addSecretSource(const void* owner, std::function<QStringList()> secrets);
    static void removeSecretSource(const void* owner);

    // The pieces of a line, for whoever needs the exact format.
    static QString stamp(const QTime& time);
    static QString formatLine(const QTime& time, const QString& className, const QString& text);
    static QByteArray wireMessage(const QString& level, const QString& line);
    static QString textOf(const QVariant& value);
    static QString listing(const QVariant& element);

    // Lines waiting for the console, oldest first.
    static QStringList bufferedLines();
    // The one connection: not tried yet, being made, standing, or failed for good.
    enum class ConsoleState { NotStarted, Connecting, Connected, Failed };
    static ConsoleState consoleState();
    // Forgets the connection and the buffer and aims the next first line at
    // `consolePort` (tests run their own listener on a free port).
    static void reset(quint16 consolePort = CONSOLE_PORT);

private:
    static void logAt(Ref ref, const QVariant& message, const char* level);
};
