#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The app's error: a message text and a numeric code. Thrown by the
// white-label resources and the density helper and, unless somebody catches
// it, reported by the uncaught-error handler (log line and "Error" alert).
class ApplicationError : public std::exception
{
public:
    static constexpr int ERROR_LOADING_RESOURCE = 0;
    static constexpr int ERROR_MISSING_RESOURCE_CONFIG = 1;
    static constexpr int ERROR_MISSING_FONT = 2;
    static constexpr int ERROR_CONTEXT_NOT_INITIALIZED = 3;
    static constexpr int ERROR_UNKNOWN_RESOURCE_PREFIX = 4;
    static constexpr int ERROR_UNKNOWN_RESOURCE_POSTFIX = 5;
    static constexpr int ERROR_UNKNOWN_DIMENSION_UNIT = 6;
    static constexpr int ERROR_MISSING_FIELD = 7;
    static constexpr int ERROR_MISSING_DRAWABLE = 8;
    static constexpr int ERROR_SINGLETON_INSTANTIATION = 9;

    explicit ApplicationError(const QString& message = {}, int code = 0);

    const QString& message() const { return _message; }
    int code() const { return _code; }
    // UTF-8 form of the message, so that the uncaught-error handler shows it.
    const char* what() const noexcept override;

private:
    QString _message;
    QByteArray _utf8;
    int _code;
};
