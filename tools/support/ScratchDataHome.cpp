/*
 * Saves the variable's state when made and restores it when destroyed, so nested objects must end
 * in reverse order.
 */
#include "ScratchDataHome.h"

namespace {
constexpr char DATA_HOME[] = "XDG_DATA_HOME";
}

// An unset variable and an empty one read the same, so the flag tells them apart.
ScratchDataHome::ScratchDataHome() : _previous(qgetenv(DATA_HOME)), _hadPrevious(qEnvironmentVariableIsSet(DATA_HOME))
{
    if (!_folder.isValid())
        qFatal("No scratch folder for the app's data: %s", qPrintable(_folder.errorString()));
    qputenv(DATA_HOME, _folder.path().toLocal8Bit());
}

ScratchDataHome::~ScratchDataHome()
{
    if (_hadPrevious)
        qputenv(DATA_HOME, _previous);
    else
        qunsetenv(DATA_HOME);
}
