#pragma once

#include "shell/ApplicationError.h"

// A resource lookup before the resource context has been initialised.
class UninitializedContextError : public ApplicationError
{
public:
    UninitializedContextError();
};
