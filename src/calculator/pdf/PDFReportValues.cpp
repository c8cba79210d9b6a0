/*
 * Turns the pension service's figures into ready-made texts, grouped in nested maps. gather fills
 * one map per group; half supplies the expense and balance rows that both sides share, and gather
 * adds the income rows that differ. The accessors read single texts back through group. The two
 * balances stay plain numbers beside their formatted twins.
 */
#include "calculator/pdf/PDFReportValues.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "services/QuorbService.h"

#include <QLocale>

namespace {

QString euro(double amount)
{
    return CalcCurrencyFormatter::numberToEuro(amount);
}

QString date(const QDate& day)
{
    // The locale and pattern are fixed, so the system's settings have no influence: 5 March 2030
    // becomes 05.03.2030.
    return QLocale(QStringLiteral("de")).toString(day, QStringLiteral("dd.MM.yyyy"));
}

// The expense rows and the balance of one half; `future` asks for the
// amounts at pension start.
QVariantMap half(const QuorbService& s, bool future, double incoming, double expenses)
{
    // The sums are the totals passed in, not added up from the rows here. Incoming 3000 and
    // expenses 2200 give a sumBalanceTotal of 800.
    return {
        {QStringLiteral("expFamily"), euro(s.getFamilyExpense(future))},
        {QStringLiteral("expPet"), euro(s.getPetExpense(future))},
        {QStringLiteral("expVehicle"), euro(s.getTransportExpense(future))},
        {QStringLiteral("expHousing"), euro(s.getHousingExpense(future))},
        {QStringLiteral("expVacation"), euro(s.getVacationExpense(future))},
        {QStringLiteral("expMisc"), euro(0)},
        {QStringLiteral("expBalanceSum"), euro(expenses)},
        {QStringLiteral("sumBalanceIncoming"), euro(incoming)},
        {QStringLiteral("sumBalanceExpenses"), euro(expenses)},
        {QStringLiteral("sumBalanceTotal"), euro(incoming - expenses)},
    };
}

} // namespace

PDFReportValues PDFReportValues::gather(const QuorbService& s, const QDate& today)
{
    PDFReportValues values;
    values.balanceToday = s.incomeNetto() - s.totalExpenses();
    values.balanceAtPension = s.pensionsNetto() - s.totalExpensesFuture();

    // insert replaces the value of an existing key, so the income rows added below must not reuse
    // a key that half has set.
    QVariantMap left = half(s, false, s.incomeNetto(), s.totalExpenses());
    left.insert(QStringLiteral("bruttoIncome"), euro(s.salary()));
    left.insert(QStringLiteral("miscIncome"), euro(s.additionalIncome()));
    left.insert(QStringLiteral("sumBrutto"), euro(s.incomeBrutto()));
    left.insert(QStringLiteral("sumNet"), euro(s.incomeNetto()));

    // The capital-conversion pensions are part of the gross sum, so they
    // belong to the company-pension row too.
    const double work = s.companyPension() + s.previousDcBenefits() + s.onwardDcBenefits()
                        + s.previousKapitalWandlungAsPension() + s.onwardKapitalWandlungAsPension();
    QVariantMap right = half(s, true, s.pensionsNetto(), s.totalExpensesFuture());
    right.insert(QStringLiteral("pensionDate"), date(s.pensionStartDate()));
    // The same key holds the salary on the left side and svPension here; workIncome and
    // pensionDate exist on this side only.
    right.insert(QStringLiteral("bruttoIncome"), euro(s.svPension()));
    right.insert(QStringLiteral("workIncome"), euro(work));
    right.insert(QStringLiteral("miscIncome"), euro(s.additionalPensionMonthly() + s.additionalInvestmentAsPension()));
    right.insert(QStringLiteral("sumBrutto"), euro(s.pensionsBrutto()));
    right.insert(QStringLiteral("sumNet"), euro(s.pensionsNetto()));

    const QVariantMap general{
        {QStringLiteral("currentDate"), date(today)},
        {QStringLiteral("name"), s.name()},
        {QStringLiteral("age"), QString::number(s.age()) + QStringLiteral(" Jahre")},
        {QStringLiteral("balanceStaticText"), QStringLiteral("Bilanz")},
    };
    values.texts = {{QStringLiteral("general"), general}, {QStringLiteral("left"), left}, {QStringLiteral("right"), right}};
    return values;
}

QString PDFReportValues::group(const char* name, const QString& key) const
{
    // A missing group or key gives an empty text instead of an error, so a mistyped key shows up
    // only as a blank.
    return texts.value(QLatin1String(name)).toMap().value(key).toString();
}
