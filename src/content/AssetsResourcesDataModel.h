#pragma once

#include "content/ResourcesDataModel.h"

// The state of the wizard's asset package.
class AssetsResourcesDataModel : public ResourcesDataModel
{
public:
    static inline const QString FOLDER = QStringLiteral("assets/");
    QString folderName() const override { return FOLDER; }
};
