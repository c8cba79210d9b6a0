/*
 * Supplies the tween curves as plain functions and finds them by name. For most families an in
 * form is written out, and the out and in-out forms are built from it by the templates outOf and
 * inOutOf. byName() asks the curves entered through registerCurve() first and the fixed table
 * after, and throws when neither has the name. Both tables are created on first use and live until
 * the program ends.
 */
#include "platform/Easing.h"

#include <QHash>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {
constexpr double pi = std::numbers::pi;

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double cubicIn(double t) { return t * t * t; }
double quartIn(double t) { return t * t * t * t; }
double quintIn(double t) { return t * t * t * t * t; }
double sineIn(double t) { return 1 - std::cos(t * pi / 2); }
// The power alone gives about 0.001 at 0, so the start is pinned to exactly 0.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
// The max keeps a t just above 1 from putting a negative number under the root.
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
// Pulls back below 0 before rising: t = 0.5 gives about -0.088.
double backIn(double t)
{
    constexpr double s = 1.70158;
    return t * t * ((s + 1) * t - s);
}
double elasticIn(double t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr double period = 0.3;
    // A quarter period of shift puts the sine at its extreme at t = 1, so the curve arrives at 1
    // without a jump.
    constexpr double s = period / 4;
    const double u = t - 1;
    return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * pi) / period));
}
// Four parabolas that touch 1 where they join: t = 1/2.75 gives 1 from both the first and the
// second piece.
double bounceOut(double t)
{
    if (t < 1 / 2.75)
        return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }

// The out and in-out forms derive from the in form.
template <Easing::Function In> double outOf(double t) { return 1 - In(1 - t); }
template <Easing::Function In> double inOutOf(double t)
{
    // With quadIn, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 * (1 - t)) / 2;
}

// Elastic in-out uses the longer period of the classic curve (0.45).
double elasticInOut(double t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    constexpr double period = 0.3 * 1.5;
    constexpr double s = period / 4;
    const double u = 2 * t - 1;
    // Both halves reach 0.5 at u = 0, so the switch has no jump.
    if (u < 0)
        return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * (2 * pi) / period);
    return std::pow(2, -10 * u) * std::sin((u - s) * (2 * pi) / period) * 0.5 + 1;
}

const QHash<QString, Easing::Function>& table()
{
    static const QHash<QString, Easing::Function> curves = {
        {"linear", linear},
        {"quadIn", quadIn}, {"quadOut", outOf<quadIn>}, {"quadInOut", inOutOf<quadIn>},
        {"cubicIn", cubicIn}, {"cubicOut", outOf<cubicIn>}, {"cubicInOut", inOutOf<cubicIn>},
        {"quartIn", quartIn}, {"quartOut", outOf<quartIn>}, {"quartInOut", inOutOf<quartIn>},
        {"quintIn", quintIn}, {"quintOut", outOf<quintIn>}, {"quintInOut", inOutOf<quintIn>},
        {"sineIn", sineIn}, {"sineOut", outOf<sineIn>}, {"sineInOut", inOutOf<sineIn>},
        {"expoIn", expoIn}, {"expoOut", outOf<expoIn>}, {"expoInOut", inOutOf<expoIn>},
        {"circIn", circIn}, {"circOut", outOf<circIn>}, {"circInOut", inOutOf<circIn>},
        {"backIn", backIn}, {"backOut", outOf<backIn>}, {"backInOut", inOutOf<backIn>},
        {"elasticIn", elasticIn}, {"elasticOut", outOf<elasticIn>}, {"elasticInOut", elasticInOut},
        {"bounceIn", bounceIn}, {"bounceOut", bounceOut}, {"bounceInOut", inOutOf<bounceIn>},
        // The wizard's names for the same curves.
        {"easeIn", cubicIn}, {"easeOut", outOf<cubicIn>}, {"easeInOut", inOutOf<cubicIn>},
        {"easeInOutBack", inOutOf<backIn>}, {"easeOutBounce", bounceOut},
    };
    return curves;
}

// Curves that parts of the app enter at run time, looked up before the built-in ones.
QHash<QString, Easing::Function>& registered()
{
    static QHash<QString, Easing::Function> curves;
    return curves;
}
} // namespace

void Easing::registerCurve(const QString& name, Function curve)
{
    // Callers that already hold a pointer from byName() keep the old curve.
    registered().insert(name, curve);
}

Easing::Function Easing::byName(const QString& name)
{
    if (const auto own = registered().constFind(name); own != registered().constEnd())
        return *own;
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        throw std::invalid_argument("Unknown easing curve: " + name.toStdString());
    return *it;
}
