/*
 * Reads loosely typed JSON values into numbers, dates, texts and flags, and rounds or prints
 * numbers. The parse functions do not throw on unusable input: they return the caller's default,
 * so a caller cannot tell a default from a value that happens to equal it. Numbers given as text
 * pass through readDecimal, and the parts of a date through leadingInteger. The rounding functions
 * share roundHalfUp, which fixes how halves are treated.
 */
#include "quorbmath/helpers/FormatHelper.h"

#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The whole number at the start of a segment of a date text: leading blanks and
// a sign allowed, reading stops at the first other character, no digits give 0.
int leadingInteger(QStringView segment)
{
    // " 7" gives 7, "1a" gives 1 and "ab" gives 0. The date reader passes at most four characters,
    // so value cannot overflow.
    qsizetype pos = 0;
    while (pos < segment.size() && segment.at(pos).isSpace()) {
        ++pos;
    }
    int sign = 1;
    if (pos < segment.size() && (segment.at(pos) == u'+' || segment.at(pos) == u'-')) {
        sign = segment.at(pos) == u'-' ? -1 : 1;
        ++pos;
    }
    int value = 0;
    while (pos < segment.size() && segment.at(pos) >= u'0' && segment.at(pos) <= u'9') {
        value = value * 10 + (segment.at(pos).unicode() - u'0');
        ++pos;
    }
    return sign * value;
}

} // namespace

bool FormatHelper::readDecimal(const QString& text, double& result)
{
    // Screens the text before the conversion: "5.", ".5" and "1e3" pass, while "1,5" and "inf" are
    // refused. Being static, the pattern is built only once.
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        result = 0;
        return true;
    }
    // On refusal result keeps its old value, so callers must look at the return value first.
    if (!decimal.match(trimmed).hasMatch()) {
        return false;
    }
    // A well-formed number beyond the range of a double reads as the
    // infinity (or the zero) it overflows (underflows) to: it is a number,
    // and the record reader refuses it, instead of a default taking its place.
    result = QLocale::c().toDouble(trimmed);
    return true;
}

double FormatHelper::parseNumber(const QJsonValue& obj, double defaultValue)
{
    switch (obj.type()) {
    case QJsonValue::Double:
        // A JSON number 0 counts as not given and yields the default, whereas the text "0" yields
        // 0.
        return obj.toDouble() == 0 ? defaultValue : obj.toDouble();
    case QJsonValue::Bool:
        return obj.toBool() ? 1 : defaultValue;
    case QJsonValue::String: {
        const QString text = obj.toString();
        double value = 0;
        // Only the empty text takes the default here; a text of blanks passes on to readDecimal
        // and reads as 0.
        if (text.isEmpty() || !readDecimal(text, value)) {
            return defaultValue;
        }
        return value;
    }
    default:
        return defaultValue;
    }
}

DumbDate FormatHelper::parseGermanDate(const QJsonValue& txt, const DumbDate& defaultValue)
{
    if (!txt.isString()) {
        return defaultValue;
    }
    const QString text = txt.toString();
    if (text.size() != 10 || text.at(2) != u'.' || text.at(5) != u'.') {
        return defaultValue;
    }
    const QStringView view(text);
    // "07.03.2025" becomes 2025-3-7. A day or month without leading digits reads as 0, which makes
    // the date invalid and brings in the default.
    const DumbDate date(leadingInteger(view.mid(6, 4)), leadingInteger(view.mid(3, 2)),
                        leadingInteger(view.mid(0, 2)));
    return date.valid() ? date : defaultValue;
}

QString FormatHelper::parseString(const QJsonValue& txt, const QString& defaultValue)
{
    switch (txt.type()) {
    case QJsonValue::String:
        return txt.toString();
    case QJsonValue::Double:
        return numberToText(txt.toDouble());
    case QJsonValue::Bool:
        return txt.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, undefined, arrays and objects end here; an empty string does not and is returned as it
    // is.
    default:
        return defaultValue;
    }
}

QString FormatHelper::parseSex(const QJsonValue& txt, const QString& defaultValue)
{
    if (!txt.isString()) {
        return defaultValue;
    }
    const QString text = txt.toString();
    if (text == u"m" || text == u"M" || text == u"male") {
        return QStringLiteral("m");
    }
    // Both "f" and "w" are stored as "w", the only female code that inverseSex and isSexValid
    // know. The comparison is exact, so "Female" takes the default.
    if (text == u"f" || text == u"F" || text == u"female" || text == u"w" || text == u"W") {
        return QStringLiteral("w");
    }
    return defaultValue;
}

QString FormatHelper::inverseSex(const QString& val)
{
    if (val == u"m") {
        return QStringLiteral("w");
    }
    if (val == u"w") {
        return QStringLiteral("m");
    }
    if (val == u"d") {
        return QStringLiteral("d");
    }
    return {};
}

bool FormatHelper::isSexValid(const QString& sex)
{
    return sex == u"m" || sex == u"w";
}

bool FormatHelper::parseBoolean(const QJsonValue& obj, bool defaultValue)
{
    if (obj.isBool()) {
        return obj.toBool();
    }
    // Numbers are not read as flags: 1 and 0 take the default, as do the texts "1" and "0".
    if (!obj.isString()) {
        return defaultValue;
    }
    const QString text = obj.toString();
    if (text == u"t" || text == u"T" || text == u"true" || text == u"True" || text == u"TRUE") {
        return true;
    }
    if (text == u"f" || text == u"F" || text == u"false" || text == u"False" || text == u"FALSE") {
        return false;
    }
    return defaultValue;
}

double FormatHelper::roundToFive(double x)
{
    // 12.5 / 5 is 2.5, rounded to 3, which gives 15; 12.4 / 5 is 2.48, rounded to 2, which gives
    // 10.
    return roundHalfUp(x / 5) * 5;
}

double FormatHelper::roundPercentages(double percentage)
{
    // Keeps two decimals: 12.125 becomes 1212.5, then 1213, then 12.13.
    return roundHalfUp(percentage * 100) / 100;
}

double FormatHelper::roundHalfUp(double x)
{
    if (!std::isfinite(x)) {
        return x;
    }
    // floor(x + 0.5) would lift 0.49999999999999994 to 1.
    const double down = std::floor(x);
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return (x - down >= 0.5) ? down + 1 : down;
}

int FormatHelper::cutToInt(double x)
{
    if (!std::isfinite(x)) {
        return 0;
    }
    // Wraps modulo 2^32, because casting a double outside the range of int directly is undefined.
    // So -3.9 gives -3, 4294967297 gives 1 and 2147483648 gives -2147483648.
    const double wrapped = std::fmod(std::trunc(x), 4294967296.0);
    const auto bits = static_cast<quint32>(static_cast<qint64>(wrapped));
    return static_cast<int>(bits);
}

QString FormatHelper::numberToText(double value)
{
    // Below 1e15 a whole double is exact and fits qint64, so 5.0 prints as "5"; other values get
    // the shortest text that reads back as the same double.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
