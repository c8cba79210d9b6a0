/*
 * Fetches the media module through its entry function once and keeps the reference.
 */
#include "platform/MediaModule.h"

#include "platform/ModuleLoader.h"

MediaModule& MediaModule::instance()
{
    // If loading throws, the static stays uninitialised and the next call tries again.
    static MediaModule& module = ModuleLoader::entry<MediaModule&()>(NAME, ENTRY)();
    return module;
}
