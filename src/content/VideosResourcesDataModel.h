#pragma once

#include "content/ResourcesDataModel.h"

// The state of the video package; its remote size decides the free-space test
// before a download.
class VideosResourcesDataModel : public ResourcesDataModel
{
public:
    static inline const QString FOLDER = QStringLiteral("videos/");
    QString folderName() const override { return FOLDER; }
};
