#include "platform/ErrorReporter.h"

#include <QDebug>
#include <stdexcept>

namespace {
ErrorReporter::Handler& currentHandler()
{
    static ErrorReporter::Handler handler;
    return handler;
}
} // namespace

ErrorReporter::Handler ErrorReporter::setHandler(Handler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void ErrorReporter::report(const QString& text)
{
    if (!currentHandler()) {
        qCritical().noquote() << "Uncaught error:" << text;
        return;
    }
    // The handler is the last line of defence: an error of its own (an alert
    // that cannot be drawn yet) must not unwind through the event loop.
    try {
        currentHandler()(text);
    } catch (...) {
        qCritical().noquote() << "Uncaught error:" << text << "- its handler failed:" << textOf(std::current_exception());
    }
}

bool ErrorReporter::guard(const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        report(textOf(std::current_exception()));
        return false;
    }
}

QString ErrorReporter::textOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (const QString& text) {
        return text;
    } catch (const char* text) {
        return QString::fromUtf8(text);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
