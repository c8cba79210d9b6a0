#pragma once

#include <QString>

// The info lines of the resource loading, with the reporting class's name.
class ResourceLog
{
public:
    static void info(const QString& reporter, const QString& text);
};
