#pragma once

#include "shell/ApplicationError.h"

// A second construction of a single-instance class. The class is named by
// its package path, two colons and its own name.
class SingletonInstantiationError : public ApplicationError
{
public:
    explicit SingletonInstantiationError(const QString& qualifiedClassName);
};
