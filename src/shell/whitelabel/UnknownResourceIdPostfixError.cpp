/*
 * Builds the message from the name that was not found and attaches the error code.
 */
#include "shell/whitelabel/UnknownResourceIdPostfixError.h"

#include "shell/StringUtil.h"

UnknownResourceIdPostfixError::UnknownResourceIdPostfixError(const QString& name)
    : ApplicationError(StringUtil::format(QStringLiteral("Unknown resourceId postfix: %1s"), name),
                       ERROR_UNKNOWN_RESOURCE_POSTFIX)
{
}
