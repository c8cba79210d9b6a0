#pragma once

class CommandMap;

// The command map's entries of the download sync, in their order: version
// notices and run ends start the access checks, start notices the sync
// sequences, dialog requests the dialogs.
class SyncCommandConfig
{
public:
    static void configure(CommandMap& commandMap);
};
