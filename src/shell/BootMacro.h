#pragma once

#include "platform/Macro.h"

// The boot sequence, run once on "booting". Atomic: every step runs whatever
// the ones before reported, and "bootComplete" follows the last step in any
// case (the steps turn their own failures into fallbacks). Its steps are the
// context's boot steps, which the subsystems add at these places.
class BootMacro : public Macro
{
public:
    enum Step {
        APPLICATION,
        LOCAL_PROPERTIES,
        LOCAL_HTML_FILES,
        WIKI_PATHS,
        PAGE_PATHS,
        CREDENTIAL_FILES,
        LOCAL_ASSET_DATA,
        REMOTE_ASSET_LIST,
        LOCAL_VIDEO_DATA,
        REMOTE_VIDEO_LIST,
    };

protected:
    void prepare() override;

private:
    void onComplete();
};
