#pragma once

#include <stdexcept>

// Loads one of the app's module libraries ("libquorb_<name>.so") on first
// use and hands out its entry function. The modules hold what only some
// screens need and what costs much to load (the web engine, the media
// framework), so a start that shows none of those screens loads none of
// their libraries.
//
// A module is looked up by its file name only: the run path of the program
// (the build tree's module folder, or "../lib/quorb" beside an installed
// binary) finds it. A loaded module stays loaded until the process ends;
// what it made may live as long as the app. A module that cannot be loaded,
// or lacks the entry, throws ModuleError saying why.
class ModuleError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ModuleLoader
{
public:
    // The entry function `entry` of the module `name`, loading the module
    // first if it is not loaded yet.
    template <class Function> static Function* entry(const char* name, const char* entry)
    {
        return reinterpret_cast<Function*>(resolve(name, entry));
    }

private:
    static void* resolve(const char* name, const char* entry);
};
