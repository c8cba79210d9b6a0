#pragma once

#include <stdexcept>
#include <string>

// An employee record that cannot be computed with: no JSON object, or values
// no person's record can hold. The message names the member and the broken
// rule, never the value: records must stay out of logs.
class RecordError : public std::runtime_error
{
public:
    explicit RecordError(const std::string& message);
};
