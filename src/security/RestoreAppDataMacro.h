#pragma once

#include "platform/Macro.h"

// After a failed password change: the backed-up files go back, then the
// backup is removed. When the restore fails the backup stays.
class RestoreAppDataMacro : public Macro
{
protected:
    void prepare() override;
};
