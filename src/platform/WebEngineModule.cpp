/*
 * Resolves the module's entry function once and keeps the reference it returns.
 */
#include "platform/WebEngineModule.h"

#include "platform/ModuleLoader.h"

WebEngineModule& WebEngineModule::instance()
{
    static WebEngineModule& module = ModuleLoader::entry<WebEngineModule&()>(NAME, ENTRY)();
    return module;
}
