#pragma once

#include <QSizeF>
#include <QString>

class QDir;
class QWidget;

// The command-line side of a screenshot tool: the window size it was asked
// for and the PNG files it writes, each printed as it is saved.
class ShotFile
{
public:
    // "WIDTHxHEIGHT"; an empty size when the text is not one.
    static QSizeF parseSize(const char* text);
    static bool save(QWidget& window, const QDir& out, const QString& name);
};
