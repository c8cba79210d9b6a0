/*
 * Resolves the module's entry point once and keeps its singleton.
 */
#include "platform/SensorModule.h"

#include "platform/ModuleLoader.h"

SensorModule& SensorModule::instance()
{
    static SensorModule& module = ModuleLoader::entry<SensorModule&()>(NAME, ENTRY)();
    return module;
}
