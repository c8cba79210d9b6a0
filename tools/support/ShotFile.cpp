/*
 * Reads window sizes from the command line and writes the named pictures.
 */
#include "ShotFile.h"

#include "shell/Screenshot.h"

#include <QDir>
#include <cstdio>
#include <cstring>

QSizeF ShotFile::parseSize(const char* text)
{
    int w = 0;
    int h = 0;
    // "700x1000" gives 700 by 1000; "700" and "0x5" give an empty size.
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
}

QSize ShotFile::windowOption(int argc, char** argv)
{
    // Stops before the last argument, so a closing "--window" without a value is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--window") == 0)
            return parseSize(argv[i + 1]).toSize();
    return {};
}

QString ShotFile::suffixFor(QSize window)
{
    return window.isEmpty() ? QString() : QStringLiteral("-%1x%2").arg(window.width()).arg(window.height());
}

bool ShotFile::save(QWidget& window, const QDir& out, const QString& name)
{
    const QString file = out.filePath(name + QStringLiteral(".png"));
    // The file name is printed only after a successful save.
    if (!Screenshot::save(window, file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}
