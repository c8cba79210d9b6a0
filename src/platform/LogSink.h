#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <typeinfo>

// The reporting object of a log line, named by its class (with its
// namespace, if any). Made implicitly from any object pointer, or nullptr.
class LogRef
{
public:
    LogRef() = default;
    LogRef(std::nullptr_t) {}
    template <class T> LogRef(const T* object)
    {
        if (object)
            _type = &typeid(*object);
    }
    bool isNull() const { return _type == nullptr; }
    QString className() const;

private:
    const std::type_info* _type = nullptr;
};

// Where the libraries that know no application write their log lines. The
// app hands the sink to its own log (the shell's Debug); until then, and in
// tools without that log, lines are dropped. Levels are the app's log levels
// ("finest" … "fatal").
class LogSink
{
public:
    using Handler = std::function<void(const QString& level, LogRef ref, const QVariant& message)>;

    // Answers the handler it replaces, so a caller can put it back.
    static Handler setHandler(Handler handler);
    static void write(const QString& level, LogRef ref, const QVariant& message);

    static void finest(LogRef ref, const QVariant& message) { write(QStringLiteral("finest"), ref, message); }
    static void finer(LogRef ref, const QVariant& message) { write(QStringLiteral("finer"), ref, message); }
    static void config(LogRef ref, const QVariant& message) { write(QStringLiteral("config"), ref, message); }
    static void debug(LogRef ref, const QVariant& message) { write(QStringLiteral("debug"), ref, message); }
    static void fine(LogRef ref, const QVariant& message) { write(QStringLiteral("fine"), ref, message); }
    static void info(LogRef ref, const QVariant& message) { write(QStringLiteral("info"), ref, message); }
    static void warning(LogRef ref, const QVariant& message) { write(QStringLiteral("warning"), ref, message); }
    static void severe(LogRef ref, const QVariant& message) { write(QStringLiteral("severe"), ref, message); }
    static void error(LogRef ref, const QVariant& message) { write(QStringLiteral("error"), ref, message); }
    static void fatal(LogRef ref, const QVariant& message) { write(QStringLiteral("fatal"), ref, message); }
};
