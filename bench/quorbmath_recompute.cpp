// One full recompute of every figure the pension service hands out, and one
// search for the optimal conversion amount. The deferred-compensation slider
// recomputes at every step of a drag, so a recompute must stay well under a
// millisecond. The calculation and the JSON report built from it are measured
// apart: the report is quorb-calc's, the app only calculates.
#include "quorbmath/api/Constants.h"
#include "quorbmath/api/Employee.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/api/VersorgungVO.h"
#include "quorbmath/helpers/Today.h"
#include "services/FigureReport.h"
#include "services/FigureSink.h"
#include "services/QuorbService.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

// Counts the heap allocations of the whole process (Qt's containers and texts
// allocate with malloc, not operator new), so that each benchmark can report
// how many one step makes: the calculation itself should make none. glibc
// lets the executable put its own malloc in front of the library's; under a
// sanitizer, which owns malloc itself, nothing is counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUORB_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define QUORB_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef QUORB_COUNT_ALLOCATIONS
#define QUORB_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> allocations{0};
}

#if QUORB_COUNT_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
}
#endif

namespace {

// Reports the allocations per iteration of the loop that ran since `before`.
void reportAllocations(benchmark::State& state, long before)
{
    if (!QUORB_COUNT_ALLOCATIONS)
        return;
    state.counters["allocs"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

const char* RECORD = R"({
    "FirstName": "Jonas", "LastName": "Brandt", "Sex": "m", "DateOfBirth": "03.03.1985",
    "FamilyStatus": "1", "mpDateOfBirth": "21.09.1986",
    "Children": [{"ChildFirstName": "Lea", "ChildDateOfBirth": "02.04.2016", "ChildSex": "w"}],
    "EmpSubgroup": "21", "dcName": "Entgeltumwandlung VO 2004", "CurDcAmount": "100", "dcBenefits": "60",
    "DateOfDcInfo": "01.12.2024", "BeforeTax": "3400", "RV_EINKOMMEN": "40800", "ChurchTax": "true",
    "StateChurchTax": "05", "PolicyCode": "9104", "RDEIN": "3400", "DateOfPensClaim": "01.04.2012"
})";

QJsonObject record()
{
    Today::setToday(DumbDate(2025, 7, 1));
    return QJsonDocument::fromJson(RECORD).object();
}

// Takes every figure and keeps the compiler from dropping its computation.
class ConsumingSink : public FigureSink
{
public:
    void put(const FigureKey&, double value) override { benchmark::DoNotOptimize(value); }
    void put(const FigureKey&, int value) override { benchmark::DoNotOptimize(value); }
    void put(const FigureKey&, unsigned value) override { benchmark::DoNotOptimize(value); }
    void put(const FigureKey&, bool value) override { benchmark::DoNotOptimize(value); }
    void put(const FigureKey&, const QString& value) override { benchmark::DoNotOptimize(value.size()); }
    void put(const FigureKey&, const QStringList& value) override { benchmark::DoNotOptimize(value.size()); }
    void put(const FigureKey&, const QDate& value) override { benchmark::DoNotOptimize(value.toJulianDay()); }
    void put(const FigureKey&, const VersorgungVO& value) override
    {
        benchmark::DoNotOptimize(value.versorgungsLueckePercentage());
    }
};

QString recordText()
{
    return QString::fromUtf8(QJsonDocument(record()).toJson());
}

// What a slider step costs: the new amount into the service, then every
// figure it hands out read anew (prices and records included).
void BM_FullRecompute(benchmark::State& state)
{
    QuorbService service;
    service.setup(recordText());
    ConsumingSink sink;
    int amount = 20;
    const long before = allocations.load();
    for (auto _ : state) {
        service.updateConversionValue(amount);
        amount = amount >= 400 ? 20 : amount + 5;
        FigureReport::walk(service, sink);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FullRecompute)->Unit(benchmark::kMicrosecond);

// The same step with quorb-calc's JSON report of the figures built on top.
void BM_FullRecomputeReport(benchmark::State& state)
{
    QuorbService service;
    service.setup(recordText());
    int amount = 20;
    for (auto _ : state) {
        service.updateConversionValue(amount);
        amount = amount >= 400 ? 20 : amount + 5;
        benchmark::DoNotOptimize(FigureReport::collect(service));
    }
}
BENCHMARK(BM_FullRecomputeReport)->Unit(benchmark::kMicrosecond);

void BM_OptimaleWandlung(benchmark::State& state)
{
    Constants::loadDefaults();
    Employee employee(record());
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(employee.optimaleWandlung());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_OptimaleWandlung)->Unit(benchmark::kMicrosecond);

void BM_NetPension(benchmark::State& state)
{
    Constants::loadDefaults();
    Employee employee(record());
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(employee.pensions().gesamtNetto());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_NetPension)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
