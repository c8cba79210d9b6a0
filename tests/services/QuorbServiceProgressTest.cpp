#include "ServiceTestSupport.h"

#include "quorbmath/api/MasterData.h"
#include "services/ExpenseIDs.h"
#include "services/ProgressText.h"
#include "platform/LogSink.h"

#include <functional>
#include <limits>

namespace {
using namespace servicetest;

QJsonObject familyRecord()
{
    return marriedRecord("01.01.1987", {child("01.01.2016")});
}

// Lines the log keeps while no console is connected.
class LogCapture
{
public:
    LogCapture()
        : _previous(LogSink::setHandler([this](const QString& level, LogRef ref, const QVariant& message) {
              _lines << level + QLatin1Char(' ') + ref.className() + QStringLiteral(": ") + message.toString();
          }))
    {
    }
    ~LogCapture() { LogSink::setHandler(std::move(_previous)); }
    bool contains(const QString& text) const { return _lines.join('\n').contains(text); }

private:
    QStringList _lines;
    LogSink::Handler _previous;
};

class ProgressTest : public ServiceTest
{
protected:
    // Logs out and in again the way the session does: the progress text out,
    // clear, a new set-up from the record and that text.
    void relogin(const QJsonObject& record)
    {
        const QString progress = service.progressData();
        service.clear();
        service.setup(text(record), progress);
    }

    static QJsonObject recordOnlyFigures(const QJsonObject& record)
    {
        QuorbService reference;
        reference.setup(text(record));
        return figures(reference);
    }
};

TEST_F(ProgressTest, LogoutAndLoginKeepEveryFigure)
{
    service.setup(text(familyRecord()));
    service.setPetExpenseById(ExpenseIDs::PET_BIG, false); // today only: copied to the start
    service.setTransportExpenseById(ExpenseIDs::TRANSPORT_CAR_SMALL_BUDGET, true);
    service.setTransportExpenseById(ExpenseIDs::TRANSPORT_BICYCLE, false);
    service.setVacationExpenseById(ExpenseIDs::VACATION_MODERATE, false);
    service.setHousingExpense(700, false); // typed today: -1 copied to the start
    service.setHousingExpenseById(ExpenseIDs::HOUSING_TOWNHOUSE_OWNED, true);
    service.addChild(3, 2, false);
    service.setFamilyExpense(950, false);
    service.setPetExpense(60.5, true);
    service.setSalary(4800);
    service.setAdditionalIncome(150, false);
    service.setSvPension(1700, true);
    service.setSecondClaimAmount(90, true);

    const QJsonObject before = figures(service);
    const FamilyDAO family = service.getFamily(false);
    const FamilyDAO familyFuture = service.getFamily(true);
    const QString progress = service.progressData();

    relogin(familyRecord());
    EXPECT_EQ(figures(service), before);
    EXPECT_EQ(service.getFamily(false), family);
    EXPECT_EQ(service.getFamily(true), familyFuture);
    EXPECT_EQ(service.progressData(), progress);

    relogin(familyRecord());
    EXPECT_EQ(figures(service), before);
}

TEST_F(ProgressTest, ChoiceOfTodayKeepsItsProjectionAtThePensionStart)
{
    for (const auto& choose : std::vector<std::function<void(QuorbService&)>>{
             [](QuorbService& s) { s.setPetExpenseById(ExpenseIDs::PET_BIG, false); },
             [](QuorbService& s) { s.setTransportExpenseById(ExpenseIDs::TRANSPORT_CAR_EXPENSIVE, false); },
             [](QuorbService& s) { s.setHousingExpenseById(ExpenseIDs::HOUSING_SINGLE_HOUSE_OWNED, false); },
             [](QuorbService& s) { s.setVacationExpenseById(ExpenseIDs::VACATION_EXPENSIVE, false); },
             [](QuorbService& s) { s.setTransportExpense(250, false); }}) {
        service.setup(text(familyRecord()));
        choose(service);
        const QJsonObject before = figures(service);
        relogin(familyRecord());
        EXPECT_EQ(figures(service), before);
        service.clear();
    }
}

TEST_F(ProgressTest, TypedValueIsReplayedInItsOwnModeOnly)
{
    service.setup(text(singleRecord()));
    service.setHousingExpense(700, false);
    const double atStart = service.getHousingExpense(true);
    relogin(singleRecord());
    EXPECT_EQ(service.getHousingExpense(false), 700);
    EXPECT_EQ(service.getHousingExpense(true), atStart);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, true), ExpenseIDs::NULL_ID);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_HOUSING, true), 0);
    // Still not chosen for the start: a later choice of today is copied there.
    service.setHousingExpenseById(ExpenseIDs::HOUSING_FLAT_OWNED, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, true), ExpenseIDs::HOUSING_FLAT_OWNED);
}

TEST_F(ProgressTest, LastTypedIncomeWinsWhateverItsMode)
{
    service.setup(text(singleRecord()));
    service.setAdditionalIncome(300, true);
    service.setAdditionalIncome(150, false);
    service.setFirstClaimAmount(500, false);
    service.setOccupationalPension(420, true);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_ADDITIONAL_INCOME, true), 0);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM, false),
              ExpenseIDs::NULL_ID);
    const QJsonObject before = figures(service);
    relogin(singleRecord());
    EXPECT_EQ(service.additionalIncome(), 150);
    EXPECT_EQ(service.firstClaimAmount(), 420);
    EXPECT_EQ(figures(service), before);
}

TEST_F(ProgressTest, SetupWithProgressSendsTheReplaysEvents)
{
    ProgressText::Content content;
    content.usedIds = {{2, 1}, {3, -1}, {4, 10}};
    content.usedIdsFuture = content.usedIds;
    content.overWriteValues = {{3, 700}};
    content.selectedExpenses = {{4, true}};
    content.salary = 3000;

    EventLog log(service);
    service.setup(text(singleRecord()), ProgressText::write(content));
    EXPECT_EQ(log.take(), (QStringList{"expensesChanged", "expensesChanged", "expensesChanged", "requestFamilySync",
                                       "expensesChanged", "expensesChanged", "expensesChanged", "requestFamilySync",
                                       "expensesChanged", "incomeChanged", "setupComplete"}));
    EXPECT_EQ(service.getHousingExpense(false), 700);
    EXPECT_EQ(service.salary(), 3000);
}

TEST_F(ProgressTest, EmptyTextCountsAsNoProgress)
{
    EventLog log(service);
    service.setup(text(singleRecord()), QStringLiteral(""));
    EXPECT_EQ(log.take(), (QStringList{"expensesChanged", "expensesChanged", "expensesChanged", "requestFamilySync",
                                       "setupComplete"}));
    EXPECT_EQ(figures(service), recordOnlyFigures(singleRecord()));
}

TEST_F(ProgressTest, BadProgressLeavesTheStateOfTheRecordAlone)
{
    // Good families and lists, so that a half-taken text would show.
    QuorbService other;
    other.setup(text(singleRecord()));
    other.addChild(4, 1, false);
    other.setPetExpenseById(ExpenseIDs::PET_BIG, false);
    other.setSalary(9000);
    const QByteArray good = QByteArray::fromBase64(other.progressData().toLatin1());
    const qsizetype flagsAndSalary = QByteArray::fromHex("09 01 03 34 03 01").size() + 8;

    ProgressText::Content aged = ProgressText::readBytes(good).content;
    aged.family.vecFamilyMembers.back().age = -50;
    const std::vector<std::pair<const char*, QString>> cases = {
        {"a member aged -50", ProgressText::write(aged)},
        {"not Base64", QStringLiteral("@@@@")},
        {"ends after the families", QString::fromLatin1(good.left(good.size() - flagsAndSalary).toBase64())},
        {"ends inside the salary", QString::fromLatin1(good.left(good.size() - 3).toBase64())},
    };
    const QJsonObject expected = recordOnlyFigures(familyRecord());
    for (const auto& [name, progress] : cases) {
        LogCapture logs;
        QuorbService fresh;
        EventLog log(fresh);
        fresh.setup(text(familyRecord()), progress);
        EXPECT_EQ(figures(fresh), expected) << name;
        EXPECT_EQ(members(fresh.getFamily(false)), (std::vector<std::pair<double, bool>>{{9, false}, {30, true}}))
            << name;
        EXPECT_EQ(fresh.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::NULL_ID) << name;
        EXPECT_EQ(log.take().last(), "setupComplete") << name;
        EXPECT_TRUE(logs.contains("Saved progress could not be")) << name;
    }
}

// One saved choice the price tables do not know costs only that choice:
// the other choices and the salary survive, also into the next save.
TEST_F(ProgressTest, UnknownSavedOptionDropsOnlyThatChoice)
{
    ProgressText::Content saved;
    saved.usedIds = {{ExpenseIDs::ID_PET, ExpenseIDs::PET_BIG}, {ExpenseIDs::ID_HOUSING, 99}};
    saved.salary = 5000;
    LogCapture logs;
    service.setup(text(familyRecord()), ProgressText::write(saved));

    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_BIG);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::NULL_ID);
    EXPECT_TRUE(logs.contains("could not be replayed"));

    relogin(familyRecord());
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_BIG);
}

// Amounts no one can have typed are left out one by one; the progress
// without them counts, figures and next save alike.
TEST_F(ProgressTest, AbsurdTypedAmountsAndSalaryAreLeftOutAndTheRestCounts)
{
    using E = ExpenseIDs;
    ProgressText::Content sane;
    sane.usedIds = {{E::ID_PET, E::PET_BIG}, {E::ID_TRANSPORT, E::NULL_ID}};
    sane.overWriteValues = {{E::ID_TRANSPORT, 60}};
    QuorbService reference;
    reference.setup(text(familyRecord()), ProgressText::write(sane));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        std::function<void(ProgressText::Content&)> add;
    } cases[] = {
        {"additional income -1e9", [](ProgressText::Content& c) {
             c.usedIds[E::ID_ADDITIONAL_INCOME] = E::NULL_ID;
             c.overWriteValues[E::ID_ADDITIONAL_INCOME] = -1e9;
         }},
        {"additional income 1e300", [](ProgressText::Content& c) {
             c.usedIds[E::ID_ADDITIONAL_INCOME] = E::NULL_ID;
             c.overWriteValues[E::ID_ADDITIONAL_INCOME] = 1e300;
         }},
        {"additional income NaN", [nan](ProgressText::Content& c) {
             c.usedIdsFuture[E::ID_ADDITIONAL_INCOME] = E::NULL_ID;
             c.overWriteValuesFuture[E::ID_ADDITIONAL_INCOME] = nan;
         }},
        {"an expense of -1e9", [](ProgressText::Content& c) {
             c.usedIds[E::ID_HOUSING] = E::NULL_ID;
             c.overWriteValues[E::ID_HOUSING] = -1e9;
         }},
        {"a pension start expense above the bound", [](ProgressText::Content& c) {
             c.usedIdsFuture[E::ID_VACATION] = E::NULL_ID;
             c.overWriteValuesFuture[E::ID_VACATION] = MasterData::MAX_RECORD_AMOUNT + 1;
         }},
        {"a salary of 1e308", [](ProgressText::Content& c) { c.salary = 1e308; }},
        {"a negative salary", [](ProgressText::Content& c) { c.salary = -2; }},
        {"a salary of NaN", [nan](ProgressText::Content& c) { c.salary = nan; }},
    };
    for (const auto& c : cases) {
        ProgressText::Content absurd = sane;
        c.add(absurd);
        LogCapture logs;
        QuorbService fresh;
        fresh.setup(text(familyRecord()), ProgressText::write(absurd));
        EXPECT_EQ(figures(fresh), figures(reference)) << c.name;
        EXPECT_EQ(fresh.progressData(), reference.progressData()) << c.name;
        EXPECT_TRUE(logs.contains("left out")) << c.name;
    }
}

TEST_F(ProgressTest, FamiliesWithoutMemberIdsAreNotTakenButTheRestIs)
{
    ProgressText::Content content;
    content.usedIds = {{1, ExpenseIDs::PET_MIDDLE}};
    FamilyMemberDAO nameless;
    nameless.age = 4;
    content.family.vecFamilyMembers = {nameless};
    content.salary = 5100;

    LogCapture logs;
    service.setup(text(familyRecord()), ProgressText::write(content));
    EXPECT_EQ(members(service.getFamily(false)), (std::vector<std::pair<double, bool>>{{9, false}, {30, true}}));
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_MIDDLE);
    EXPECT_EQ(service.salary(), 5100);
    EXPECT_TRUE(logs.contains("lack member ids"));
}

TEST_F(ProgressTest, SavedFamiliesReplaceTheRecords)
{
    service.setup(text(familyRecord()));
    service.removeChild(0, false);
    service.addChild(1, 2, true);
    const FamilyDAO family = service.getFamily(false);
    const FamilyDAO familyFuture = service.getFamily(true);
    relogin(familyRecord());
    EXPECT_EQ(service.getFamily(false), family);
    EXPECT_EQ(service.getFamily(true), familyFuture);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, true), 21);
}
} // namespace
