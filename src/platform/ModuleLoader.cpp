#include "platform/ModuleLoader.h"

#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The folders the program's own run path names, in its order. A dlopen that
// an interceptor forwards (as the address sanitizer's does) is searched with
// the interceptor's run path rather than the program's, so those folders are
// tried by hand when the plain lookup fails.
std::vector<std::string> programSearchPath()
{
    void* program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    // Dl_serinfo holds pointers: the buffer is allocated with their alignment.
    const auto buffer = std::make_unique<void*[]>(size.dls_size / sizeof(void*) + 1);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.get());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i)
        folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

void* load(const std::string& file)
{
    if (void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
        return module;
    const std::string error = dlerror();
    for (const std::string& folder : programSearchPath())
        if (void* module = dlopen((folder + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
    dlerror();
    throw ModuleError("module " + file + " not loaded: " + error);
}

} // namespace

void* ModuleLoader::resolve(const char* name, const char* entry)
{
    const std::string file = std::string("libquorb_") + name + ".so";
    void* module = load(file);
    dlerror();
    void* function = dlsym(module, entry);
    if (!function)
        throw ModuleError("module " + file + " has no entry " + entry);
    return function;
}
