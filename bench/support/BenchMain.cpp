/*
 * Runs the steps of a benchmark start in a fixed order and turns the first failure into an exit
 * status, so run() has a single place to clean up whichever way the steps end.
 */
#include "BenchMain.h"

#include "HeadlessToolApp.h"

#include "shell/whitelabel/WhiteLabelContext.h"

#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <exception>

namespace {

bool loadBrand()
{
    try {
        HeadlessToolApp::loadBrand();
        return true;
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return false;
    }
}

int runBenchmarks(int& argc, char** argv, BenchMain::Brand brand, const std::function<bool()>& prepare)
{
    // Takes the flags it knows out of argv and lowers argc, so the check after it sees only what
    // is left.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A failed load skips prepare; an empty prepare is not called, since that would throw.
    if ((brand == BenchMain::Brand::Loaded && !loadBrand()) || (prepare && !prepare()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int BenchMain::run(int argc, char** argv, Brand brand, const std::function<bool()>& prepare)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch, QStringLiteral("quorb-bench"));
    const int status = runBenchmarks(argc, argv, brand, prepare);
    WhiteLabelContext::dispose();
    return status;
}
