#pragma once

#include <QString>

// The named easing curves of the tween engine. Each maps a progress in [0, 1]
// to an eased value (overshooting curves leave the range in between).
// Names: "linear", and for each of quad, cubic, quart, quint, sine, expo,
// circ, back, elastic and bounce the forms "<name>In", "<name>Out" and
// "<name>InOut" (for example "quadOut", "circInOut", "elasticInOut"); the
// wizard's "easeIn", "easeOut", "easeInOut" (cubic), "easeInOutBack" and
// "easeOutBounce".
class Easing
{
public:
    using Function = double (*)(double);

    // Throws std::invalid_argument for an unknown name.
    static Function byName(const QString& name);
    static double value(const QString& name, double t) { return byName(name)(t); }
    // Enters (or replaces) a named curve; it takes precedence over a built-in one.
    static void registerCurve(const QString& name, Function curve);
};
