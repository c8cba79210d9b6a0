// Loading the calculation configuration and reading an employee record: what
// the first login of a process pays before any figure is shown.
#include "quorbmath/api/Constants.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/helpers/Today.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

// Amounts, codes and the church-tax flag are all JSON strings here, and dates are written
// day.month.year.
const char* RECORD = R"({
    "FirstName": "Erika", "LastName": "Muster", "Sex": "w", "DateOfBirth": "14.08.1978",
    "FamilyStatus": "1", "mpDateOfBirth": "02.03.1976", "mpSex": "m",
    "Children": [{"ChildFirstName": "Lena", "ChildDateOfBirth": "01.09.2012", "ChildSex": "w"},
                 {"ChildFirstName": "Tom", "ChildDateOfBirth": "20.02.2016", "ChildSex": "m"}],
    "EmpSubgroup": "21", "dcName": "Entgeltumwandlung VO 2004", "CurDcAmount": "150", "dcBenefits": "85.5",
    "BeforeTax": "5200", "RV_EINKOMMEN": "62400", "ChurchTax": "true", "StateChurchTax": "05",
    "PolicyCode": "9104", "RDEIN": "5200", "DateOfPensClaim": "01.04.2004", "BSGRD": "100",
    "DateOfDcInfo": "01.01.2025", "DateOfPensInfo": "01.01.2025"
})";

// Pins the current date so that results do not shift with the day of the run. Both benchmarks call
// it themselves, so either can run alone under a filter.
void fixToday()
{
    Today::setToday(DumbDate(2025, 5, 15));
}

void BM_LoadDefaults(benchmark::State& state)
{
    fixToday();
    for (auto _ : state) {
        Constants::loadDefaults();
        benchmark::DoNotOptimize(Constants::initialized);
    }
}
BENCHMARK(BM_LoadDefaults)->Unit(benchmark::kMicrosecond);

void BM_MasterDataFromRecord(benchmark::State& state)
{
    fixToday();
    // Loaded ahead of the loop, so the cost that BM_LoadDefaults measures stays out of this
    // figure.
    Constants::loadDefaults();
    // Parsed once: the timing covers building MasterData from the object and reading one date from
    // it, not parsing the JSON text.
    const QJsonObject record = QJsonDocument::fromJson(RECORD).object();
    for (auto _ : state) {
        MasterData data(record);
        benchmark::DoNotOptimize(data.regelRentenbeginnDumbDate());
    }
}
BENCHMARK(BM_MasterDataFromRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
