#pragma once

#include "TreeCopy.h"
#include "platform/Clock.h"
#include "wizard/resourceManager/ResourceManager.h"

#include <QDir>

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
    TreeCopy::copy(packageDir + "/assets/wizard/stages",
                   QDir(ResourceManager::storageRoot()).filePath(ResourceManager::ROOT_FOLDER));
}

} // namespace wizardtool
