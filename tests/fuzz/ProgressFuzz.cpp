// Feeds arbitrary bytes to the progress reader, both as the decoded byte
// sequence and as the stored Base64 text. Anything that reads must write and
// read back to the same content; anything else must fail with an error.
#include "services/ProgressText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {
bool sameNumber(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameValues(const ProgressText::Values& a, const ProgressText::Values& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !sameNumber(i->second, j->second))
            return false;
    return true;
}

bool sameContent(const ProgressText::Content& a, const ProgressText::Content& b)
{
    return a.usedIds == b.usedIds && a.usedIdsFuture == b.usedIdsFuture
        && sameValues(a.overWriteValues, b.overWriteValues)
        && sameValues(a.overWriteValuesFuture, b.overWriteValuesFuture) && a.family == b.family
        && a.familyFuture == b.familyFuture && a.selectedExpenses == b.selectedExpenses
        && sameNumber(a.salary, b.salary);
}

void checkRoundTrip(const QByteArray& bytes)
{
    ProgressText::Parsed parsed;
    try {
        parsed = ProgressText::readBytes(bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    const auto again = ProgressText::readBytes(ProgressText::writeBytes(parsed.content));
    if (!sameContent(parsed.content, again.content) || parsed.familiesHaveUids != again.familiesHaveUids)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRoundTrip(bytes);
    try {
        ProgressText::read(QString::fromLatin1(bytes));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
