/*
 * Builds the message from the class name and hands it to ApplicationError together with the error
 * code for singletons.
 */
#include "shell/whitelabel/SingletonInstantiationError.h"

#include "shell/StringUtil.h"

SingletonInstantiationError::SingletonInstantiationError(const QString& qualifiedClassName)
    : ApplicationError(StringUtil::format(QStringLiteral("Can't create instance of %1s. Singleton class."),
                                          qualifiedClassName),
                       ERROR_SINGLETON_INSTANTIATION)
{
}
