// Start-up of the whole app process as a user waits for it: from the spawn of
// a fresh process until the first frame with the first interactive screen
// (the invite-code or login form) has been drawn, and the peak memory then;
// beside the same figures of a bare Qt program (one QGraphicsView window
// painting its first frame) that this binary is itself when started with
// --bare. The runs of both alternate, so both see the same machine.
// Then one idle spell on the form (after the boot's background work has
// settled) shows the CPU time an idle app uses.
//
//   bench_startup [runs=30] [idle seconds=5]
// QUORB_BINARY chooses the app binary (default <build>/src/quorb).
#include "FirstScreenProbe.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path appBinary()
{
    if (const char* chosen = std::getenv("QUORB_BINARY"))
        return chosen;
    // bench_startup lies in <build>/bench, the app in <build>/src.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "src" / "quorb";
}

// The bare program: one window with a graphics view, quitting after its first paint.
int runBare(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 390, 844);
    scene.addRect(40, 40, 310, 200, QPen(Qt::black), QBrush(Qt::blue));
    QGraphicsView view(&scene);
    view.resize(390, 844);
    FirstScreenProbe probe(view, [] { return true; }, [] { QCoreApplication::exit(0); });
    view.show();
    return QApplication::exec();
}

struct Run
{
    double milliseconds = 0;
    double peakMib = 0;
    std::string extra;
};

// Spawns `argv`, reads its stdout; the "first-screen" line gives the frame's time.
std::optional<Run> spawnAndMeasure(std::vector<std::string> args)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const long long start = FirstScreenProbe::monotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    long long frame = 0;
    long long peakKib = 0;
    const auto line = text.find("first-screen ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos
        || std::sscanf(text.c_str() + line, "first-screen %lld %lld", &frame, &peakKib) != 2)
        return std::nullopt;
    Run run{(frame - start) / 1e6, peakKib / 1024.0, {}};
    if (const auto idle = text.find("idle-cpu "); idle != std::string::npos)
        run.extra = text.substr(idle, text.find('\n', idle) - idle);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const std::string app = appBinary().string();
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    std::vector<double> appMs, appMib, bareMs, bareMib;
    for (int i = 0; i < runs; ++i) {
        const auto a = spawnAndMeasure({app, "--report-first-screen"});
        const auto b = spawnAndMeasure({self, "--bare"});
        if (!a || !b) {
            std::fprintf(stderr, "bench_startup: %s did not draw its first screen\n", !a ? "the app" : "the bare program");
            return 1;
        }
        appMs.push_back(a->milliseconds);
        appMib.push_back(a->peakMib);
        bareMs.push_back(b->milliseconds);
        bareMib.push_back(b->peakMib);
    }
    const double ms = median(appMs), mib = median(appMib), bms = median(bareMs), bmib = median(bareMib);
    std::printf("first interactive screen drawn, median of %d fresh processes:\n", runs);
    std::printf("  app   %8.1f ms  %7.1f MiB peak\n", ms, mib);
    std::printf("  bare  %8.1f ms  %7.1f MiB peak\n", bms, bmib);
    std::printf("  ratio %8.2fx    %7.2fx\n", ms / bms, mib / bmib);
    std::printf("  target: at most 3x the bare program's time and 60 MiB: %s\n", ms <= 3 * bms && mib <= 60 ? "met" : "MISSED");

    const auto idle = spawnAndMeasure({app, "--report-first-screen", "--idle", std::to_string(idleSeconds)});
    double cpuMs = 0;
    int seconds = 0;
    if (!idle || std::sscanf(idle->extra.c_str(), "idle-cpu %lf %d", &cpuMs, &seconds) != 2 || seconds <= 0) {
        std::fprintf(stderr, "bench_startup: the idle run gave no figure\n");
        return 1;
    }
    std::printf("idle on the first screen for %d s: %.3f ms CPU per second (target under 1 ms): %s\n", seconds,
                cpuMs / seconds, cpuMs / seconds < 1 ? "met" : "MISSED");
    return 0;
}
