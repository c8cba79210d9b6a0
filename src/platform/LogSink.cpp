/*
 * Passes log lines to one process-wide, replaceable handler and drops them while none is set. The
 * reporting object travels only as type information, which is turned into a readable class name on
 * request.
 */
#include "platform/LogSink.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {
// The function-local static is built on first use, so the handler exists whenever a line is first
// written.
LogSink::Handler& handler()
{
    static LogSink::Handler instance;
    return instance;
}
} // namespace

QString LogRef::className() const
{
    if (!_type)
        return {};
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(_type->name(), nullptr, nullptr, &status),
                                                std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : _type->name());
}

LogSink::Handler LogSink::setHandler(Handler replacement)
{
    return std::exchange(handler(), std::move(replacement));
}

void LogSink::write(const QString& level, LogRef ref, const QVariant& message)
{
    if (const Handler& current = handler())
        current(level, ref, message);
}
