// Cost of the two slow crypto operations, and proof that they leave the UI
// thread free: while the module works on its worker thread, a 60 Hz timer on
// the UI thread keeps firing. The frame counters report the frames seen and
// the longest gap between two of them.
#include "BenchMain.h"

#include "platform/KeyDerivation.h"
#include "platform/NativeCrypto.h"
#include "platform/RsaKeyPair.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int FRAME_MS = 16;

void BM_DeriveKey(benchmark::State& state)
{
    const auto password = SecretBytes::fromUtf8(QStringLiteral("Geheim!1"));
    const QByteArray salt = KeyDerivation::saltFor(QStringLiteral("max_mustermann_"));
    for (auto _ : state)
        benchmark::DoNotOptimize(KeyDerivation::derive(password, salt));
}
BENCHMARK(BM_DeriveKey)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GenerateKeyPair(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RsaKeyPair::generate());
}
BENCHMARK(BM_GenerateKeyPair)->Unit(benchmark::kMillisecond)->Iterations(10);

// Starts the operation on the module and runs the UI thread's event loop with
// a frame timer until the module answers.
void measureFrames(benchmark::State& state, const std::function<void(NativeCrypto&)>& start)
{
    NativeCrypto module;
    qint64 frames = 0;
    qint64 longestGap = 0;
    double answerMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer frameTimer;
        QElapsedTimer sinceFrame;
        QElapsedTimer sinceStart;
        frameTimer.setInterval(FRAME_MS);
        QObject::connect(&frameTimer, &QTimer::timeout, [&] {
            ++frames;
            longestGap = std::max(longestGap, sinceFrame.restart());
        });
        const auto connection = QObject::connect(&module, &NativeCrypto::status, &loop, &QEventLoop::quit);
        sinceStart.start();
        sinceFrame.start();
        frameTimer.start();
        start(module);
        loop.exec();
        answerMs += double(sinceStart.elapsed());
        QObject::disconnect(connection);
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_gap_ms"] = double(longestGap);
    state.counters["answer_ms"] = benchmark::Counter(answerMs, benchmark::Counter::kAvgIterations);
}

void BM_UiFramesWhileDeriving(benchmark::State& state)
{
    measureFrames(state, [](NativeCrypto& module) {
        module.deriveKey(QStringLiteral("Geheim!1"), QStringLiteral("max_mustermann_"));
    });
}
BENCHMARK(BM_UiFramesWhileDeriving)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_UiFramesWhileGeneratingKeyPair(benchmark::State& state)
{
    measureFrames(state, [](NativeCrypto& module) { module.generateRSA(); });
}
BENCHMARK(BM_UiFramesWhileGeneratingKeyPair)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Unloaded);
}
