/*
 * Resolves the module's entry point on first use and keeps the reference.
 */
#include "platform/GlModule.h"

#include "platform/ModuleLoader.h"

GlModule& GlModule::instance()
{
    static GlModule& module = ModuleLoader::entry<GlModule&()>(NAME, ENTRY)();
    return module;
}
