/*
 * Builds euro text from a double by cutting up its decimal text: split takes the number apart,
 * grouped puts dots into the whole digits, and the two public methods join the pieces again.
 */
#include "calculator/CalcCurrencyFormatter.h"

#include <QLocale>
#include <cmath>

namespace {
const QString EURO_SUFFIX = QStringLiteral(" €");
}

CalcCurrencyFormatter::Parts CalcCurrencyFormatter::split(double n)
{
    Parts parts;
    if (n < 0) {
        parts.sign = QStringLiteral("-");
        n = -n;
    } else {
        n = std::fabs(n); // -0 has no sign
    }
    // Shortest round-trip text; 'f' keeps it free of exponents for the
    // magnitudes the app has.
    QString text = QString::number(n, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    parts.whole = point < 0 ? text : text.left(point);
    parts.fraction = point < 0 ? QString() : text.mid(point + 1);
    return parts;
}

QString CalcCurrencyFormatter::grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Dots fall where a multiple of three digits is left: "1234567" gets one at i = 1 (six
        // left) and i = 4 (three left).
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return out;
}

QString CalcCurrencyFormatter::numberToEuro(double n)
{
    if (std::isnan(n))
        return QString();
    const Parts parts = split(n);
    // Cut and padded as text: 1.999 gives "99" and 0.5 gives "50", while -0.004 keeps its sign and
    // reads "-0,00 €".
    const QString decimals = parts.fraction.left(2).leftJustified(2, QLatin1Char('0'));
    return parts.sign + grouped(parts.whole) + QLatin1Char(',') + decimals + EURO_SUFFIX;
}

QString CalcCurrencyFormatter::numberToEuroWithoutComma(double n)
{
    if (std::isnan(n))
        return QString();
    const Parts parts = split(n);
    return parts.sign + grouped(parts.whole) + EURO_SUFFIX;
}
