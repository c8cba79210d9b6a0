#pragma once

#include "content/GatherRemotePackageJSONCommand.h"

// The remote list of the wizard's asset package, for this system and
// resolution.
class GatherRemoteAssetsJSONCommand : public GatherRemotePackageJSONCommand
{
public:
    // The system's word in the list's address, from the platform's
    // manufacturer text in lower case: "ios" for Windows, macOS and iOS,
    // "aos" for Android, else the text itself. Desktop Linux gives "linux",
    // the word the generated demo packages are served under.
    static QString osWord(const QString& manufacturer);
    static QString osWord();
    // The runtime's manufacturer text of this platform.
    static QString manufacturer();

protected:
    ResourcesDataModel& packageModel() const override;
    QString listPath() const override;
};
