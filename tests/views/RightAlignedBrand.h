/*
 * Copies the brand's files into a temporary directory and turns the menu's side to the right in
 * the copied options.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// The packaged brand with the menu on the other side.
class RightAlignedBrand
{
public:
    RightAlignedBrand()
    {
        const QDir source(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
        QDirIterator it(source.filePath("velmora"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            // The path relative to the source keeps the "velmora" folder, so root() can stand in
            // for the asset directory.
            const QString to = _dir.filePath(source.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        const QString options = _dir.filePath("velmora/res/options.json");
        QFile file(options);
        file.open(QIODevice::ReadOnly);
        QByteArray text = file.readAll();
        file.close();
        text.replace(R"("value": "left")", R"("value": "right")");
        // QFile::copy() carries permissions over, so a read-only copy is replaced, not
        // overwritten.
        QFile::remove(options);
        QFile out(options);
        out.open(QIODevice::WriteOnly);
        out.write(text);
    }
    QString root() const { return _dir.path(); }

private:
    QTemporaryDir _dir;
};
