#pragma once

#include "platform/Macro.h"

// The boot sequence, run once on "booting". Atomic: every step runs whatever
// the ones before reported, and "bootComplete" follows the last step in any
// case (the steps turn their own failures into fallbacks).
class BootMacro : public Macro
{
protected:
    void prepare() override;

private:
    void onComplete();
};
