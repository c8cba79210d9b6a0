#pragma once

#include <functional>

// The main of a Google Benchmark executable in the tools' headless set-up:
// the Qt application offscreen (unless a platform was chosen) under the name
// "quorb-bench", whatever the app stores kept in a scratch folder, the
// brand's packaged resources loaded at once when the benchmarks draw or read
// them (Brand::Loaded), then `prepare`, then the benchmarks the command line
// selects. The brand's resources go before the application object does.
// Exits 1 on an argument Google Benchmark does not know, 2 when the brand did
// not load or `prepare` answered false.
class BenchMain
{
public:
    enum class Brand { Unloaded, Loaded };

    static int run(int argc, char** argv, Brand brand, const std::function<bool()>& prepare = {});
};
