#pragma once

#include "platform/ListenerScope.h"
#include "wizard/SpriteMobile.h"

#include <array>

class NumberAnimator;

// The four-digit year clock. Played, it rolls one year per step from the
// start year to the end year; the units digit slows down towards the end,
// so the years pass quickly at first and slowly at last.
class Digiclock : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr int DIGIT_OVERLAP = 16; // design units

    Digiclock();
    ~Digiclock() override;

    void init(int yearStart, int yearEnd);
    void play();
    // 0 to 100 over the range; 100 for a range of 0 or less.
    double progress() const;
    // The year with the units digit's roll as fraction; never goes back.
    double yearFloat() const;
    int currentYear() const { return _currentYear; }
    // Thousands (0) to units (3); null before init.
    const NumberAnimator* digit(int index) const { return _digits.at(index); }
    void dispose();

private:
    void makeDigits(int year);
    void onDigitChanged();
    int readYear() const;

    int _yearStart = 0;
    int _yearEnd = 0;
    int _yearRange = 0;
    int _currentYear = 0;
    std::array<NumberAnimator*, 4> _digits{};
    int _nChanged = 0;
    mutable double _lastYearFloat = 0;
    ListenerScope _listeners;
};
