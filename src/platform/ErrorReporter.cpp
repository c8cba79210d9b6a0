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
    if (currentHandler())
        currentHandler()(text);
    else
        qCritical().noquote() << "Uncaught error:" << text;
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
