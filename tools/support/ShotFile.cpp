#include "ShotFile.h"

#include "shell/Screenshot.h"

#include <QDir>
#include <cstdio>

QSizeF ShotFile::parseSize(const char* text)
{
    int w = 0;
    int h = 0;
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
}

bool ShotFile::save(QWidget& window, const QDir& out, const QString& name)
{
    const QString file = out.filePath(name + QStringLiteral(".png"));
    if (!Screenshot::save(window, file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}
