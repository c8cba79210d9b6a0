#pragma once

#include "security/LocateRemotePathsCommand.h"

// The glossary category list ("wiki-cats") into the path table as "wikiPaths".
class LocateWikiPathsCommand : public LocateRemotePathsCommand
{
protected:
    Texts texts() const override;
};
