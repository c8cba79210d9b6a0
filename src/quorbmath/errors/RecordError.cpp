/*
 * Hands the message to std::runtime_error, whose what() returns it unchanged.
 */
#include "quorbmath/errors/RecordError.h"

RecordError::RecordError(const std::string& message)
    : std::runtime_error(message)
{
}
