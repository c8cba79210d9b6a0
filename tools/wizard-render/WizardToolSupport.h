#pragma once

#include "platform/Clock.h"
#include "wizard/resourceManager/ResourceManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

// What the wizard's picture tools share: the app's clock stepped frame by
// frame and the generated package copied into the storage folder as the
// content sync leaves it.
namespace wizardtool {

inline void advance(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 16)
        Clock::instance().advance(16);
}

inline void installPackage(const QString& packageDir)
{
    const QString from = packageDir + "/assets/wizard/stages";
    const QString to = QDir(ResourceManager::storageRoot()).filePath(ResourceManager::ROOT_FOLDER);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

} // namespace wizardtool
