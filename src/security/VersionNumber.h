#pragma once

#include <QString>

// A version text as one decimal number: the first part as it stands, then
// the second and third parts padded to VERSION_NUMBER_SEGMENT_LENGTH digits
// ("1.2.3" is 1002003, "1.10" is 1010000). The number is kept as its digits,
// so versions of any length compare without overflow. A text that does not
// give digits is no number: every comparison with it is false.
class VersionNumber
{
public:
    static constexpr int VERSION_NUMBER_SEGMENT_LENGTH = 3;

    VersionNumber() = default;
    explicit VersionNumber(quint64 value);
    static VersionNumber fromText(const QString& text);

    bool isValid() const { return !_digits.isEmpty(); }
    // Without leading zeros; empty when not a number.
    const QString& digits() const { return _digits; }

    friend bool operator<=(const VersionNumber& a, const VersionNumber& b);

private:
    QString _digits;
};
