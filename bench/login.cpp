// The longest stretch the UI thread is held during a login: a precise timer
// with a short period runs on the UI thread while the login sequence of the
// demo session (key derivation, files, record, progress, pension set-up)
// runs to its answer. The time between two ticks beyond the period is a
// block. "longest_block_ms", which must stay at most 4 ms, is the median over
// the logins of each login's longest gap beyond the period: a block of the
// app (work or a synced write on the UI thread) shows in every login, a busy
// machine taking the CPU away only in some. "longest_gap_ms" is the longest
// gap of all, "longest_cpu_block_ms" the most CPU time the UI thread spent
// between two ticks.
#include "BenchMain.h"
#include "DemoSession.h"

#include "services/QuorbService.h"
#include "shell/SecurityEvent.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>
#include <ctime>

namespace {

constexpr int PERIOD_MS = 2;
const QString USER = QStringLiteral("nwdemo");
const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void BM_LoginUiThreadBlocks(benchmark::State& state)
{
    QTemporaryDir storage;
    DemoSession session(storage.path(), DemoSession::Network::Online);
    if (session.registerUser(USER, session.demoInviteCode(), PASSWORD) != SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE
        || session.login(USER, PASSWORD) != SecurityEvent::LOGIN_SUCCESS_RESPONSE) {
        state.SkipWithError("the demo user did not register and log in");
        return;
    }
    session.pensions().setAdditionalIncome(250);
    session.logout();

    qint64 longestGapNs = 0;
    qint64 longestCpuNs = 0;
    std::vector<qint64> loginGapsNs;
    for (auto _ : state) {
        qint64 loginGapNs = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(PERIOD_MS);
        QElapsedTimer sinceTick;
        qint64 cpuAtTick = 0;
        const auto tick = [&] {
            const qint64 cpu = threadCpuNs();
            loginGapNs = std::max(loginGapNs, sinceTick.nsecsElapsed());
            longestCpuNs = std::max(longestCpuNs, cpu - cpuAtTick);
            sinceTick.restart();
            cpuAtTick = cpu;
        };
        QObject::connect(&ticks, &QTimer::timeout, tick);
        sinceTick.start();
        cpuAtTick = threadCpuNs();
        ticks.start();
        const QString answer = session.login(USER, PASSWORD);
        tick();
        ticks.stop();
        loginGapsNs.push_back(loginGapNs);
        longestGapNs = std::max(longestGapNs, loginGapNs);
        if (answer != SecurityEvent::LOGIN_SUCCESS_RESPONSE) {
            state.SkipWithError("the login failed");
            return;
        }
        state.PauseTiming();
        session.logout();
        state.ResumeTiming();
    }
    state.counters["period_ms"] = PERIOD_MS;
    state.counters["longest_gap_ms"] = double(longestGapNs) / 1e6;
    std::sort(loginGapsNs.begin(), loginGapsNs.end());
    const double medianGapMs = double(loginGapsNs[loginGapsNs.size() / 2]) / 1e6;
    state.counters["longest_block_ms"] = std::max(0.0, medianGapMs - PERIOD_MS);
    state.counters["longest_cpu_block_ms"] = double(longestCpuNs) / 1e6;
}
BENCHMARK(BM_LoginUiThreadBlocks)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

}

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Loaded);
}
