#include "security/VersionNumber.h"

#include <QStringList>

namespace {

bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

}

VersionNumber::VersionNumber(quint64 value) : _digits(QString::number(value)) {}

VersionNumber VersionNumber::fromText(const QString& text)
{
    const QStringList parts = text.split(u'.');
    QString joined = parts.value(0);
    for (int i = 1; i < 3; ++i)
        joined += parts.value(i).rightJustified(VERSION_NUMBER_SEGMENT_LENGTH, u'0');
    VersionNumber number;
    if (allDigits(joined))
        number._digits = withoutLeadingZeros(joined);
    return number;
}

bool operator<=(const VersionNumber& a, const VersionNumber& b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    if (a._digits.size() != b._digits.size())
        return a._digits.size() < b._digits.size();
    return a._digits <= b._digits;
}
