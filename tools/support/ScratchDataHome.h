#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A fresh, empty user-data folder for as long as it lives: XDG_DATA_HOME
// points into a temporary folder of its own, so whatever the app stores goes
// there and never into the user's app data. The folder goes with it, and the
// previous XDG_DATA_HOME comes back. Like the folder, it cannot be copied.
class ScratchDataHome
{
public:
    ScratchDataHome();
    ~ScratchDataHome();

private:
    QByteArray _previous;
    bool _hadPrevious;
    QTemporaryDir _folder;
};
