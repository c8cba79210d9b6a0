#pragma once

#include <QString>

#include <stdexcept>

// A broken rule of the calculation configuration. The loader throws it with
// the message of the rule; the id is there for callers that want a code and
// is left 0 by the loader.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const QString& message = QString(), int id = 0);

    QString message() const { return _message; }
    int id() const { return _id; }

private:
    QString _message;
    int _id;
};
