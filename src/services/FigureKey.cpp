#include "services/FigureKey.h"

#include <stdexcept>

FigureKey::FigureKey(const char* getter)
    : _getter(getter)
{
}

FigureKey& FigureKey::number(int value)
{
    if (_count == int(_arguments.size()))
        throw std::logic_error("A figure key takes at most three arguments");
    _arguments[size_t(_count++)] = Argument{value, false};
    return *this;
}

FigureKey& FigureKey::mode(bool future)
{
    number(future ? 1 : 0);
    _arguments[size_t(_count - 1)].isMode = true;
    return *this;
}

QString FigureKey::text() const
{
    QString key = QString::fromLatin1(_getter);
    if (_count == 0)
        return key;
    key += u'(';
    for (int i = 0; i < _count; ++i) {
        const Argument& argument = _arguments[size_t(i)];
        if (i > 0)
            key += u',';
        if (argument.isMode)
            key += argument.value != 0 ? QStringLiteral("true") : QStringLiteral("false");
        else
            key += QString::number(argument.value);
    }
    key += u')';
    return key;
}
