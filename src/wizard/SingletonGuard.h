#pragma once

#include "shell/ApplicationError.h"

// Base of the wizard's single-instance classes: a second live construction
// throws "<Name> is a singleton. Use getInstance instead."; the instance's
// destruction (its dispose) makes room for the next one.
template <class T> class SingletonGuard
{
protected:
    explicit SingletonGuard(const char* name)
    {
        if (s_alive)
            throw ApplicationError(QString::fromLatin1(name) + QStringLiteral(" is a singleton. Use getInstance instead."),
                                   ApplicationError::ERROR_SINGLETON_INSTANTIATION);
        s_alive = true;
    }
    ~SingletonGuard() { s_alive = false; }
    SingletonGuard(const SingletonGuard&) = delete;
    SingletonGuard& operator=(const SingletonGuard&) = delete;

private:
    static inline bool s_alive = false;
};
