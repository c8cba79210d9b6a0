#pragma once

#include <QString>

// The wizard's own easing curve, an elastic settle with a longer period than
// the common one: leaps past the target to about 1.153 near a quarter of the
// way, dips to about 0.973 at half way and settles.
class TransitionsExtd
{
public:
    TransitionsExtd() = delete;

    static inline const QString EASE_OUT_ELASTIC_1 = QStringLiteral("easeOutElastic1");

    // Enters the curve in the tween engine's table; calling it again is harmless.
    static void registerCurves();
    static double easeOutElastic1(double ratio);
};
