#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The density factor and the dimension texts of the brand resources. One dp
// is 1/326 inch in the phone build and 1/264 inch in the tablet build, as far
// as the reported dpi is true. The factor is fixed when the instance is first
// used and never recomputed (not on rotation, not on resize).
class DimensionsUtil
{
public:
    static constexpr double DEFAULT_DPI = 132;
    static constexpr double BASELINE_MOBILE_DPI = 326;
    static constexpr double BASELINE_DPI = 264;
    // The stage widths the forms are designed for, in portrait (phone build)
    // and landscape (tablet build); they scale by the stage's width over it.
    static constexpr int DESIGN_WIDTH_PORTRAIT = 640;
    static constexpr int DESIGN_WIDTH_LANDSCAPE = 2048;
    static inline const QString PATTERN_DP = QStringLiteral("dp");
    static inline const QString PATTERN_PX = QStringLiteral("px");

    // The one instance, measured from the platform on first use.
    static DimensionsUtil& instance();
    // Puts a given density in place of the measured one (tests and the tools
    // that render at chosen densities); nullopt measures again on next use.
    // Returns the instance that was in place, if any.
    static std::optional<DimensionsUtil> replaceInstance(std::optional<DimensionsUtil> util);

    DimensionsUtil(double reportedDpi, bool phoneBuild);

    // 132 on desktop systems (Windows, Mac, Linux: DeviceUtil::isDesktop()),
    // whatever the screen has; else the screen's dpi.
    static double reportedDpiFor(bool desktop, double screenDpi);
    // Whether this binary is the phone build (its baseline is 326 dpi).
    static bool isPhoneBuild();

    double getFactor() const { return _factor; }
    double getDpi() const { return _reportedDpi; }
    double dpToPx(double dp) const { return dp * _factor; }
    double pxToDp(double px) const { return px / _factor; }
    // "16dp" is 16 dp in pixels, "70px" and a bare "12" are pixels; a text
    // with "dp" or "px" but no number gives NaN; a text without either unit
    // and without a number throws code 6.
    double unitToPx(const QString& text) const;

private:
    static DimensionsUtil measure();
    static std::optional<DimensionsUtil>& slot();
    // The longest leading decimal number after leading blanks, or nullopt.
    static std::optional<double> readNumber(QStringView text);

    double _reportedDpi;
    double _factor;
};
