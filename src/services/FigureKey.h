#pragma once

#include <QString>

#include <array>

// The name under which a figure is reported: the service's getter and, for
// getters with arguments, the call form, as "getPetExpense(true)" or
// "calcExpensesById(2,false,1)". A plain value; the text is only built when
// asked for, so walking the figures costs no allocation for the keys.
class FigureKey
{
public:
    explicit FigureKey(const char* getter);
    // Adds an argument as the call writes it: a number, or the mode as true/false.
    FigureKey& number(int value);
    FigureKey& mode(bool future);

    const char* getter() const { return _getter; }
    QString text() const;

private:
    struct Argument
    {
        int value = 0;
        bool isMode = false;
    };

    const char* _getter;
    std::array<Argument, 3> _arguments{};
    int _count = 0;
};
