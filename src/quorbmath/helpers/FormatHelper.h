#pragma once

#include "quorbmath/helpers/DumbDate.h"

#include <QString>

class QJsonValue;

// Tolerant readers of the employee record's values, each with a default, and
// the library's rounding helpers. Unusable input always gives the default.
class FormatHelper
{
public:
    // Missing, null, the empty text, the number 0 and false give the default
    // (the record cannot tell them apart); true is 1; a text is read as a
    // decimal number with blanks around it ignored (blanks only give 0);
    // anything that is no number gives the default.
    static double parseNumber(const QJsonValue& obj, double defaultValue);
    // "DD.MM.YYYY" exactly; each segment read like a leading integer. Anything
    // else, "00.00.0000" and dates with month or day below 1 give the default.
    static DumbDate parseGermanDate(const QJsonValue& txt, const DumbDate& defaultValue);
    // Missing or null give the default; texts, numbers and yes/no their text.
    static QString parseString(const QJsonValue& txt, const QString& defaultValue = QString());
    // "m", "M", "male" give "m"; "f", "F", "female", "w", "W" give "w".
    static QString parseSex(const QJsonValue& txt, const QString& defaultValue);
    static QString inverseSex(const QString& val);
    static bool isSexValid(const QString& sex);
    // JSON true and false, and the texts t/T/true/True/TRUE and f/F/false/False/FALSE.
    static bool parseBoolean(const QJsonValue& obj, bool defaultValue);

    // Nearest multiple of 5, halves upward.
    static double roundToFive(double x);
    // Two decimals, halves upward.
    static double roundPercentages(double percentage);

    // Nearest whole number with halves toward plus infinity (-2.5 gives -2);
    // NaN and infinities stay as they are. The one rounding rule of the library
    // and of the figures it hands out.
    static double roundHalfUp(double x);
    // The fraction dropped toward zero and the result wrapped to 32 bits, as
    // when a number is stored in a whole-number field; NaN and infinities give 0
    // instead of an undefined conversion.
    static int cutToInt(double x);
    // A number as text in the shortest form that reads back to it, integers
    // without a fraction (21 gives "21", 0.5 gives "0.5").
    static QString numberToText(double value);
    // Reads a text as a decimal number (optional sign, digits, point,
    // exponent; blanks around it ignored, blanks only give 0); one beyond the
    // range of a double gives the infinity or zero it rounds to. Returns
    // false when the text holds no such number.
    static bool readDecimal(const QString& text, double& result);
};
