#include "platform/ModuleLoader.h"

#include <dlfcn.h>
#include <string>

// dlopen is called from here, inside the program, so the program's own run
// path is the one searched.
void* ModuleLoader::resolve(const char* name, const char* entry)
{
    const std::string file = std::string("libquorb_") + name + ".so";
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw ModuleError("module " + file + " not loaded: " + dlerror());
    dlerror();
    void* function = dlsym(module, entry);
    if (!function)
        throw ModuleError("module " + file + " has no entry " + entry);
    return function;
}
