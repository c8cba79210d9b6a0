#pragma once

#include "security/LocateRemotePathsCommand.h"

// The CMS page list ("page-cats") into the path table as "pagePaths".
class LocatePagePathsCommand : public LocateRemotePathsCommand
{
protected:
    Texts texts() const override;
};
