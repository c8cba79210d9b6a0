#pragma once

#include <QString>

// The words of the brand's alignment options ("@options/mainMenuAlign" and
// the logo positions).
class Align
{
public:
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString CENTER = QStringLiteral("center");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString HIDDEN = QStringLiteral("hidden");
};
