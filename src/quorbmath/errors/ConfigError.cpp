/*
 * Keeps the QString for message(), while what() returns its UTF-8 form.
 */
#include "quorbmath/errors/ConfigError.h"

ConfigError::ConfigError(const QString& message, int id)
    : std::runtime_error(message.toStdString())
    , _message(message)
    , _id(id)
{
}
