#pragma once

#include "shell/ApplicationError.h"

// A resource name that the asked resource set does not hold.
class UnknownResourceIdPostfixError : public ApplicationError
{
public:
    explicit UnknownResourceIdPostfixError(const QString& name);
};
