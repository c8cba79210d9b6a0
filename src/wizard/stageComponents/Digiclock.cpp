/*
 * Rolls four digit animators forward year by year until the end year is reached. init() builds the
 * digits, play() starts one step by handing each digit its next number, and the digits' CHANGED
 * events drive the rest: the fourth report reads the year back from the digits and calls play()
 * again. init() has to run before play(), which does nothing without digits.
 */
#include "wizard/stageComponents/Digiclock.h"

#include "wizard/Scaler.h"
#include "wizard/stageComponents/NumberAnimator.h"
#include "wizard/stageComponents/NumberAnimatorEvent.h"

#include <algorithm>
#include <cmath>

namespace {

// Thousands first.
std::array<int, 4> digitsOf(int year)
{
    return {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10};
}

} // namespace

Digiclock::Digiclock() = default;

Digiclock::~Digiclock()
{
    dispose();
}

void Digiclock::init(int yearStart, int yearEnd)
{
    _yearStart = yearStart;
    _yearEnd = yearEnd;
    _yearRange = yearEnd - yearStart;
    _currentYear = yearStart;
    _lastYearFloat = 0;
    _nChanged = 0;
    // Has to come before makeDigits(), or the old digits would stay in place and go on reporting.
    dispose();
    makeDigits(yearStart);
}

void Digiclock::makeDigits(int year)
{
    const std::array<int, 4> start = digitsOf(year);
    qreal x = 0;
    for (int i = 0; i < 4; ++i) {
        auto digit = std::make_unique<NumberAnimator>(QStringLiteral("NumberAnimator%1").arg(i + 1));
        digit->init(start[i], i < 2 ? NumberAnimator::MODE_SLOW : NumberAnimator::MODE_FAST);
        digit->setPos(x, 0);
        x += digit->width() - Scaler::getScaledValue(DIGIT_OVERLAP);
        _listeners.listen(*digit, NumberAnimatorEvent::CHANGED, [this](const Event&) { onDigitChanged(); });
        _digits[i] = addChild(std::move(digit));
    }
}

void Digiclock::play()
{
    if (_currentYear >= _yearEnd || !_digits[0])
        return;
    ++_currentYear;
    // The root falls from about 1 at progress 0 (the root of 1.01) to 0.1 at progress 100; the
    // added 0.01 keeps the factor above zero.
    _digits[3]->updateFpsMulti(std::sqrt((100 - progress()) / 100 + 0.01));
    const std::array<int, 4> next = digitsOf(_currentYear);
    for (int i = 0; i < 4; ++i)
        _digits[i]->update(next[i]);
}

void Digiclock::onDigitChanged()
{
    if (++_nChanged < 4)
        return;
    _nChanged = 0;
    // The digits are the truth: an early report is put right here.
    _currentYear = readYear();
    if (_currentYear < _yearEnd)
        play();
}

int Digiclock::readYear() const
{
    return _digits[0]->getNumber() * 1000 + _digits[1]->getNumber() * 100 + _digits[2]->getNumber() * 10 +
           _digits[3]->getNumber();
}

double Digiclock::yearFloat() const
{
    if (!_digits[0])
        return _lastYearFloat;
    const double v = _digits[0]->getNumber() * 1000 + _digits[1]->getNumber() * 100 + _digits[2]->getNumber() * 10 +
                     _digits[3]->getNumberFloat();
    // While digits roll over at different moments the reading can drop, so the highest one is
    // kept; it also answers after dispose().
    _lastYearFloat = std::max(_lastYearFloat, v);
    return _lastYearFloat;
}

double Digiclock::progress() const
{
    if (_yearRange <= 0)
        return 100;
    return std::min(100.0, 100.0 - 100.0 / _yearRange * (_yearEnd - yearFloat()));
}

void Digiclock::dispose()
{
    _listeners.clear();
    for (NumberAnimator*& digit : _digits) {
        if (!digit)
            continue;
        digit->dispose();
        takeChild(digit);
        digit = nullptr;
    }
}
