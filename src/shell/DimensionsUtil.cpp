/*
 * Turns the reported dpi into one density factor and uses it to convert dimension texts to pixels.
 * The first call of instance() measures the platform and fills a static slot, which later calls
 * share until replaceInstance() changes it. Texts go through unitToPx(), which strips the unit and
 * leaves the number to readNumber().
 */
#include "shell/DimensionsUtil.h"

#include "shell/ApplicationError.h"
#include "shell/DeviceUtil.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <limits>

namespace {
// Dots per inch in stage pixels: Qt lays out in device-independent pixels,
// so a screen with a pixel ratio of 2 shows half as many of them per inch.
double screenDpi()
{
    // primaryScreen() needs a QGuiApplication; in a process without one the cast gives null and
    // the default dpi is used.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const double dpi = screen ? screen->physicalDotsPerInch() / screen->devicePixelRatio() : 0.0;
    // A screen that reports no size (some virtual displays) would make every dp zero pixels.
    return dpi > 0 && std::isfinite(dpi) ? dpi : DimensionsUtil::DEFAULT_DPI;
}

bool isBlank(QChar c)
{
    return c.isSpace();
}
} // namespace

// At 132 dpi the factor is 132 / 264 = 0.5 in the tablet build and 132 / 326, about 0.405, in the
// phone build.
DimensionsUtil::DimensionsUtil(double reportedDpi, bool phoneBuild)
    : _reportedDpi(reportedDpi),
      _factor(reportedDpi / (phoneBuild ? BASELINE_MOBILE_DPI : BASELINE_DPI))
{
}

std::optional<DimensionsUtil>& DimensionsUtil::slot()
{
    static std::optional<DimensionsUtil> util;
    return util;
}

DimensionsUtil& DimensionsUtil::instance()
{
    if (!slot())
        slot() = measure();
    // The reference points into the slot, so a later replaceInstance() changes or ends the object
    // behind it; fetch it anew instead of keeping it.
    return *slot();
}

std::optional<DimensionsUtil> DimensionsUtil::replaceInstance(std::optional<DimensionsUtil> util)
{
    return std::exchange(slot(), util);
}

DimensionsUtil DimensionsUtil::measure()
{
    return DimensionsUtil(reportedDpiFor(DeviceUtil::isDesktop(), screenDpi()), isPhoneBuild());
}

double DimensionsUtil::reportedDpiFor(bool desktop, double screenDpi)
{
    return desktop ? DEFAULT_DPI : screenDpi;
}

bool DimensionsUtil::isPhoneBuild()
{
#ifdef QUORB_TABLET_BUILD
    return false;
#else
    return true;
#endif
}

double DimensionsUtil::unitToPx(const QString& text) const
{
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Only the first "dp" is cut out, wherever it stands, and the rest is read as a number: at a
    // factor of 0.5, "16dp" gives 8. A missing number becomes NaN, which stays NaN through the
    // multiplication.
    if (text.contains(PATTERN_DP)) {
        QString rest = text;
        return readNumber(rest.remove(text.indexOf(PATTERN_DP), PATTERN_DP.size())).value_or(notANumber) * _factor;
    }
    if (text.contains(PATTERN_PX)) {
        QString rest = text;
        return readNumber(rest.remove(text.indexOf(PATTERN_PX), PATTERN_PX.size())).value_or(notANumber);
    }
    if (const auto number = readNumber(text))
        return *number;
    throw ApplicationError(QStringLiteral("Unknown dimension unit."), ApplicationError::ERROR_UNKNOWN_DIMENSION_UNIT);
}

std::optional<double> DimensionsUtil::readNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    while (i < n && isBlank(text[i]))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; isDigit(i); ++i)
        ++digits;
    if (i < n && text[i] == u'.')
        for (++i; isDigit(i); ++i)
            ++digits;
    // Digits on either side of the point count, so ".5" and "5." pass, while a lone sign or point
    // is no number.
    if (digits == 0)
        return std::nullopt;
    // The exponent is taken only if digits follow it: "2e3" reads as 2000, but "2em" stops before
    // the "e" and reads as 2.
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (isDigit(j)) {
            while (isDigit(j))
                ++j;
            end = j;
        }
    }
    return text.mid(start, end - start).toString().toDouble();
}
