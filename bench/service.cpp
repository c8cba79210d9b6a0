// The pension service at login (set-up from the record and a saved progress)
// and on a single change from a screen (one setter, its recompute and the
// listeners re-reading what the panels show).
#include "platform/ListenerScope.h"
#include "quorbmath/helpers/Today.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {
QString record()
{
    const QJsonObject child{{"ChildFirstName", "Kim"}, {"ChildDateOfBirth", "01.01.2016"}, {"ChildSex", "w"}};
    const QJsonObject record{{"FirstName", "Eva"},      {"LastName", "Muster"},       {"Sex", "w"},
                             {"DateOfBirth", "15.03.1983"}, {"FamilyStatus", 1},          {"mpDateOfBirth", "01.01.1987"},
                             {"BeforeTax", 4200},       {"RV_EINKOMMEN", 50400},     {"PensBenefits", 310},
                             {"Children", QJsonArray{child}}};
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// Gets the saved progress by driving a throwaway service through its setters and asking it for the
// text, so the input has the form the service itself writes. Callers pin the date first, so this
// set-up runs under the same date as the measured one.
QString progress()
{
    QuorbService service;
    service.setup(record());
    service.setPetExpenseById(ExpenseIDs::PET_BIG, false);
    service.setTransportExpenseById(ExpenseIDs::TRANSPORT_CAR_SMALL_BUDGET, true);
    service.setHousingExpense(700, false);
    service.setVacationExpenseById(ExpenseIDs::VACATION_MODERATE, false);
    service.addChild(3, 2, false);
    service.setSalary(4800);
    service.setSvPension(1700, true);
    return service.progressData();
}

void BM_SetupFromRecordAndProgress(benchmark::State& state)
{
    Today::setToday(DumbDate(2025, 7, 1));
    const QString json = record();
    const QString saved = progress();
    for (auto _ : state) {
        // A new service for each pass, so no state carries over from the previous set-up; its
        // construction and destruction are timed too.
        QuorbService service;
        service.setup(json, saved);
        benchmark::DoNotOptimize(service.totalExpensesFuture());
    }
    // Drops the pinned date again, because it would otherwise stay in force for whatever runs next
    // in this process.
    Today::setToday(std::nullopt);
}
BENCHMARK(BM_SetupFromRecordAndProgress)->Unit(benchmark::kMicrosecond);

void BM_SetterWithRecomputeAndEvents(benchmark::State& state)
{
    Today::setToday(DumbDate(2025, 7, 1));
    QuorbService service;
    service.setup(record(), progress());
    // What the calculator and the deferred-compensation panel re-read.
    ListenerScope listeners;
    // The lambda holds the service by reference; the scope is declared after the service and is
    // therefore destroyed before it.
    listeners.listen(service, QuorbEvent::EXPENSES_CHANGED, [&](const Event&) {
        benchmark::DoNotOptimize(service.totalExpenses());
        benchmark::DoNotOptimize(service.totalExpensesFuture());
        benchmark::DoNotOptimize(service.incomeNetto());
        benchmark::DoNotOptimize(service.pensionsNetto());
        benchmark::DoNotOptimize(service.getSupplyTargetGapValue());
        benchmark::DoNotOptimize(service.getSupplyTargetClosingValue());
    });
    bool owned = false;
    for (auto _ : state) {
        // Alternates between two ids, so no pass repeats the value set just before: rented first,
        // then owned, then rented again. The reported time is thus an average over both
        // directions.
        service.setHousingExpenseById(owned ? ExpenseIDs::HOUSING_TOWNHOUSE_OWNED : ExpenseIDs::HOUSING_TOWNHOUSE_RENTED);
        owned = !owned;
    }
    Today::setToday(std::nullopt);
}
// With no fixed iteration count, the library may call the function several times with growing
// counts, so the set-up before the loop has to be repeatable.
BENCHMARK(BM_SetterWithRecomputeAndEvents)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
