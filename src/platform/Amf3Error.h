#pragma once

#include <stdexcept>
#include <string>

// Raised for AMF3 data that cannot be read: truncated, malformed, of a kind we
// do not support, or beyond the reader's limits; and for a value read as a
// kind it is not.
class Amf3Error : public std::runtime_error
{
public:
    explicit Amf3Error(const std::string& message) : std::runtime_error(message) {}
};
