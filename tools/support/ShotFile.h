#pragma once

#include <QSize>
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
    // The window size after "--window" among the arguments (empty without
    // one), for galleries that show their stages as a window of that size
    // would; the name suffix its pictures then carry ("-700x1000").
    static QSize windowOption(int argc, char** argv);
    static QString suffixFor(QSize window);
    static bool save(QWidget& window, const QDir& out, const QString& name);
};
