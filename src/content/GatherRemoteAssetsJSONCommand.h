#pragma once

#include "content/GatherRemotePackageJSONCommand.h"

// Boot step: the remote file list of the wizard's asset package, for this
// system and resolution.
class GatherRemoteAssetsJSONCommand : public GatherRemotePackageJSONCommand
{
public:
    // "aos" on Android; "ios" on iOS, Windows and macOS; else the system's
    // own name in lower case.
    static QString osWord();

protected:
    ResourcesDataModel& packageModel() const override;
    QString listPath() const override;
    QString versionMismatchType() const override;
};
