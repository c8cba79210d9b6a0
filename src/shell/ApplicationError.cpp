/*
 * Keeps the UTF-8 bytes as a member, so the pointer from what() lasts as long as the error.
 */
#include "shell/ApplicationError.h"

ApplicationError::ApplicationError(const QString& message, int code)
    : _message(message), _utf8(message.toUtf8()), _code(code)
{
}

const char* ApplicationError::what() const noexcept
{
    return _utf8.constData();
}
