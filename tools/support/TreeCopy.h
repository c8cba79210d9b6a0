#pragma once

#include <QString>

// Copies every file below one folder to the same place below another, as
// the content sync leaves a downloaded package (the renders' package).
class TreeCopy
{
public:
    static void copy(const QString& from, const QString& to);
};
