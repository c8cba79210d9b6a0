#pragma once

#include "shell/ApplicationError.h"

// A resource id whose prefix names no resource kind.
class UnknownResourceIdPrefixError : public ApplicationError
{
public:
    explicit UnknownResourceIdPrefixError(const QString& prefix);
};
