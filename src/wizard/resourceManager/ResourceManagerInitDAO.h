#pragma once

#include <QString>

// The stage that is showing, for the resource manager's sound look-ups.
struct ResourceManagerInitDAO
{
    QString stageId;
};
