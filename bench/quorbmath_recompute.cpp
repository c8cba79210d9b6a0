// One full recompute of every figure the pension service hands out, and one
// search for the optimal conversion amount. The deferred-compensation slider
// recomputes at every step of a drag, so a recompute must stay well under a
// millisecond.
#include "quorbmath/api/Constants.h"
#include "quorbmath/api/Employee.h"
#include "quorbmath/api/Pensions.h"
#include "quorbmath/helpers/FigureReport.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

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

// What a slider step costs: the new amount into the service, then every
// figure it hands out read anew.
void BM_FullRecompute(benchmark::State& state)
{
    QuorbService service;
    service.setup(QString::fromUtf8(QJsonDocument(record()).toJson()));
    int amount = 20;
    for (auto _ : state) {
        service.updateConversionValue(amount);
        amount = amount >= 400 ? 20 : amount + 5;
        benchmark::DoNotOptimize(FigureReport::collect(service));
    }
}
BENCHMARK(BM_FullRecompute)->Unit(benchmark::kMicrosecond);

void BM_OptimaleWandlung(benchmark::State& state)
{
    Constants::loadDefaults();
    Employee employee(record());
    for (auto _ : state) {
        benchmark::DoNotOptimize(employee.optimaleWandlung());
    }
}
BENCHMARK(BM_OptimaleWandlung)->Unit(benchmark::kMicrosecond);

void BM_NetPension(benchmark::State& state)
{
    Constants::loadDefaults();
    Employee employee(record());
    for (auto _ : state) {
        benchmark::DoNotOptimize(employee.pensions().gesamtNetto());
    }
}
BENCHMARK(BM_NetPension)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
