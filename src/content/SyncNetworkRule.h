#pragma once

#include <functional>

// The network rule of a download start: over Wi-Fi it starts at once; over
// mobile data only after the user confirms the mobile-data hint; without a
// network not at all.
class SyncNetworkRule
{
public:
    static inline const char* TITLE_ID = "@strings/dialogHintTitle";
    static inline const char* MOBILE_TEXT_ID = "@strings/networkDialogHint3GText";

    static bool connected();
    static void startWhenAllowed(std::function<void()> start);
};
