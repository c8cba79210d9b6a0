#pragma once

#include <QString>

// The euro text of the panels and the report: "." between groups of three
// digits, "," before two decimals that are cut (never rounded), and " €".
// Works on the shortest decimal text of the number, not on the locale.
class CalcCurrencyFormatter
{
public:
    CalcCurrencyFormatter() = delete;

    // 1234 -> "1.234,00 €"; NaN -> "".
    static QString numberToEuro(double n);
    // 1234.9 -> "1.234 €"; NaN -> "".
    static QString numberToEuroWithoutComma(double n);

private:
    static QString grouped(const QString& digits);
    // Sign ("-" or ""), whole digits and fraction digits of the plain decimal text.
    struct Parts
    {
        QString sign;
        QString whole;
        QString fraction;
    };
    static Parts split(double n);
};
