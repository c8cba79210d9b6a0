// Start-up of the whole app process until it has sent "booting": process
// creation, Qt and the app object with its context, measured by running the
// real binary with --exit-after-booting.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::filesystem::path appBinary()
{
    if (const char* chosen = std::getenv("QUORB_BINARY"))
        return chosen;
    // bench_startup lies in <build>/bench, the app in <build>/src.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "quorb";
}

int runUntilBooting(const std::string& binary)
{
    const char* argv[] = {binary.c_str(), "--exit-after-booting", nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartupUntilBooting(benchmark::State& state)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string binary = appBinary().string();
    for (auto _ : state) {
        if (runUntilBooting(binary) != 0) {
            state.SkipWithError("the app did not start");
            break;
        }
    }
}

} // namespace

BENCHMARK(BM_StartupUntilBooting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
