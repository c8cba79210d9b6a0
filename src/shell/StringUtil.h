#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <type_traits>

// Fills numbered placeholders: "%1s" takes the first argument, "%2s" the
// second, and so on. Arguments are applied in order, each to the text as the
// earlier ones left it; placeholders without an argument stay as they are.
class StringUtil
{
public:
    static QString format(QString text, const QStringList& args);

    template <class... Args> static QString format(const QString& text, const Args&... args)
    {
        return format(text, QStringList{toText(args)...});
    }

private:
    template <class T> static QString toText(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            return value ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_constructible_v<QString, const T&>)
            return QString(value);
        else if constexpr (std::is_arithmetic_v<T>)
            return QString::number(value);
        else
            return QVariant::fromValue(value).toString();
    }
};
