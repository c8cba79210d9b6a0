/*
 * Builds the message from the prefix that was not recognised and attaches the error code.
 */
#include "shell/whitelabel/UnknownResourceIdPrefixError.h"

#include "shell/StringUtil.h"

UnknownResourceIdPrefixError::UnknownResourceIdPrefixError(const QString& prefix)
    : ApplicationError(StringUtil::format(QStringLiteral("Unknown resourceId prefix.: %1s"), prefix),
                       ERROR_UNKNOWN_RESOURCE_PREFIX)
{
}
