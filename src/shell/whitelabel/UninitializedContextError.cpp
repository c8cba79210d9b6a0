/*
 * Gives the error its fixed message and code.
 */
#include "shell/whitelabel/UninitializedContextError.h"

UninitializedContextError::UninitializedContextError()
    : ApplicationError(QStringLiteral("Context isn't initialized."), ERROR_CONTEXT_NOT_INITIALIZED)
{
}
