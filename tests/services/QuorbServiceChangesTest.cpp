/*
 * Runs the changing calls of QuorbService against a single person's record and checks the stored
 * choices, the computed figures and the events sent. The bool argument picks the mode: false is
 * today, true the start of the pension. A choice made for today also counts for later until one is
 * made there, and members of today's family are paired with aged clones by uid. Many tests open an
 * EventLog just before the call and take its events afterwards, so that only the call in question
 * is judged. Refused calls are compared with a snapshot of progress and figures.
 */
#include "ServiceTestSupport.h"

#include "quorbmath/api/Expenses.h"
#include "quorbmath/api/MasterData.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "services/ExpenseIDs.h"

#include <QDate>

namespace {
using namespace servicetest;

class ChangesTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first and the record is loaded after it, so each test starts from
        // the same single person without family.
        ServiceTest::SetUp();
        service.setup(text(singleRecord()));
    }
};

TEST_F(ChangesTest, ChoiceOfTodayStandsForThePensionStartUntilOneIsMadeThere)
{
    service.setPetExpenseById(ExpenseIDs::PET_MIDDLE, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, true), ExpenseIDs::PET_MIDDLE);

    // From this choice on the two modes are separate: the later change of today to the small pet
    // no longer reaches the pension start.
    service.setPetExpenseById(ExpenseIDs::PET_BIG, true);
    service.setPetExpenseById(ExpenseIDs::PET_SMALL, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_SMALL);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, true), ExpenseIDs::PET_BIG);
}

TEST_F(ChangesTest, IncomesAreNeverCopiedToThePensionStart)
{
    service.setSvPension(1000, false);
    // A typed amount belongs to no option, so the selection becomes NULL_ID and the amount is kept
    // as a manual value.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_INCOME_STATUTORY_PENSION, false), ExpenseIDs::NULL_ID);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_INCOME_STATUTORY_PENSION, false), 1000);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_INCOME_STATUTORY_PENSION, true), 0);
    EXPECT_EQ(service.svPension(), 1000);
}

TEST_F(ChangesTest, TypedValueForTodayIsKeptThroughFamilyChanges)
{
    service.setHousingExpense(700, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::NULL_ID);
    // The later mode loses its option too, yet the typed 700 is not copied there, so its manual
    // value stays 0.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, true), ExpenseIDs::NULL_ID);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_HOUSING, false), 700);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_HOUSING, true), 0);

    service.addChild(3, 1, false);
    EXPECT_EQ(service.getHousingExpense(false), 700);

    service.setVacationExpense(99.9, false);
    // The two getters treat a fraction differently: 99.9 is cut to 99 as the manual value but
    // rounded to 100 as the expense.
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_VACATION, false), 99);
    EXPECT_EQ(service.getVacationExpense(false), 100);
}

TEST_F(ChangesTest, TypedFamilyCostLastsUntilTheFamilyChanges)
{
    service.setFamilyExpense(900, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), ExpenseIDs::NULL_ID);
    EXPECT_EQ(service.getFamilyExpense(false), 900);
    service.addChild(3, 2, false);
    // The family id holds the partner in its tens digit and the children in its units: 10 is a
    // single person, 11 one with a child, 20 a couple. A change of family chooses this id anew and
    // so drops the typed 900, unlike the typed housing cost above.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 11);
    EXPECT_NE(service.getFamilyExpense(false), 900);
}

TEST_F(ChangesTest, AdditionalIncomeIsOneAmountForBothModes)
{
    const double netBefore = service.incomeNetto();
    // Set for the later mode, yet today's net income rises as well. The amount is stored under the
    // later mode only, so the manual value for today remains 0.
    service.setAdditionalIncome(300, true);
    EXPECT_EQ(service.additionalIncome(), 300);
    EXPECT_GT(service.incomeNetto(), netBefore);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_ADDITIONAL_INCOME, true), 300);
    EXPECT_EQ(service.getManualValueForId(ExpenseIDs::ID_ADDITIONAL_INCOME, false), 0);
}

TEST_F(ChangesTest, EachSetterSendsItsOneEventAfterTheChange)
{
    struct Case
    {
        const char* name;
        std::function<void(QuorbService&)> change;
        QString event;
    };
    // An empty event name means that the call must send nothing. The cases share one service and
    // build on one another, so each of them has to bring a real change of its own.
    const std::vector<Case> cases = {
        {"transport by value", [](QuorbService& s) { s.setTransportExpense(80); }, "expensesChanged"},
        {"transport by id", [](QuorbService& s) { s.setTransportExpenseById(4, true); }, "expensesChanged"},
        {"partner share", [](QuorbService& s) { s.setPartnerExpenses(500); }, "expensesChanged"},
        {"salary", [](QuorbService& s) { s.setSalary(5000); }, "incomeChanged"},
        {"first claim", [](QuorbService& s) { s.setFirstClaimAmount(120, true); }, "incomeChanged"},
        {"past capital", [](QuorbService& s) { s.setPreviousKapitalWandlungAsPension(40); }, "incomeChanged"},
        {"conversion", [](QuorbService& s) { s.updateConversionValue(100); }, QString()},
    };
    for (const Case& c : cases) {
        // A new log for each case, opened before the change, keeps the events of the cases apart.
        EventLog log(service);
        c.change(service);
        EXPECT_EQ(log.take(), c.event.isEmpty() ? QStringList() : QStringList{c.event}) << c.name;
    }
}

TEST_F(ChangesTest, ListenersReadTheNewValueAndMayChangeMore)
{
    double seen = -1;
    ListenerScope scope;
    // The first call sees 5000 and no additional income, so it sets 100. That sends the event
    // again before the outer call returns; the inner call sees 5100, finds the income set and ends
    // the chain. Without the check for 0 the listener would call itself without end.
    scope.listen(service, QuorbEvent::INCOME_CHANGED, [&](const Event&) {
        seen = service.incomeBrutto();
        if (service.additionalIncome() == 0)
            service.setAdditionalIncome(100);
    });
    EventLog log(service);
    service.setSalary(5000);
    EXPECT_EQ(seen, 5100); // the nested setter's listener ran last
    EXPECT_EQ(log.take(), (QStringList{"incomeChanged", "incomeChanged"}));
}

TEST_F(ChangesTest, UnknownOptionChangesNothing)
{
    const QString before = service.progressData();
    const QJsonObject figuresBefore = figures(service);
    EventLog log(service);
    // EXPECT_THROW checks only the type, so the message needs a try block; ADD_FAILURE catches the
    // case that nothing is thrown.
    try {
        service.setPetExpenseById(9, false);
        ADD_FAILURE() << "unknown pet accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown Pet ID");
    }
    EXPECT_THROW(service.setHousingExpenseById(12, false), std::runtime_error);
    EXPECT_TRUE(log.take().isEmpty());
    // The refusal has to come before the first write, since even a half-made change would show up
    // here or in the figures.
    EXPECT_EQ(service.progressData(), before);
    EXPECT_EQ(figures(service), figuresBefore);
}

TEST_F(ChangesTest, PricingAnOptionLeavesTheModelUntouched)
{
    service.setPetExpenseById(ExpenseIDs::PET_SMALL, false);
    const QString before = service.progressData();
    const QJsonObject figuresBefore = figures(service);
    EventLog log(service);

    const QDate startDate = service.pensionStartDate();
    const DumbDate start(startDate.year(), startDate.month(), startDate.day());
    // Works out the expected price independently, on an Expenses object made for this one call
    // with the same start date. The household goes in for both modes, and future picks which of
    // the two amounts is returned.
    auto familyPrice = [&](int household, bool future) {
        Expenses scratch(start);
        scratch.updateFamilyExpensesById(household, household);
        return FormatHelper::roundHalfUp(future ? scratch.getFamilyExpensesFuture() : scratch.getFamilyExpenses());
    };
    EXPECT_EQ(service.calcExpensesById(ExpenseIDs::ID_INCOME_SALARY, false), 0);
    // The person is single without children, so adding a partner prices household 20, and three
    // children price household 13.
    EXPECT_EQ(service.calcExpensesById(ExpenseIDs::ID_PARTNER, false, ExpenseIDs::PARTNER_YES), familyPrice(20, false));
    EXPECT_EQ(service.calcExpensesById(ExpenseIDs::ID_CHILDREN, true, 3), familyPrice(13, true));
    EXPECT_GT(service.calcExpensesById(ExpenseIDs::ID_PET, true, ExpenseIDs::PET_BIG),
              service.calcExpensesById(ExpenseIDs::ID_PET, false, ExpenseIDs::PET_BIG));
    EXPECT_GT(service.calcExpensesById(ExpenseIDs::ID_HOUSING, false, ExpenseIDs::HOUSING_SINGLE_HOUSE_OWNED), 0);
    EXPECT_GE(service.calcExpensesById(ExpenseIDs::ID_VACATION, false, ExpenseIDs::VACATION_EXPENSIVE), 0);
    EXPECT_GE(service.calcExpensesById(ExpenseIDs::ID_TRANSPORT, true, ExpenseIDs::TRANSPORT_CAR_MODERATE), 0);
    EXPECT_GT(service.calcExpensesById(ExpenseIDs::ID_FAMILY, false), 0);
    // Having no partner is not an option that can be priced, so id 0 is refused.
    EXPECT_THROW(service.calcExpensesById(ExpenseIDs::ID_PARTNER, false, 0), std::runtime_error);

    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(service.progressData(), before);
    EXPECT_EQ(figures(service), figuresBefore);
}

// --- family operations ------------------------------------------------------

TEST_F(ChangesTest, AddingAPartnerTodayAddsItsAgedClone)
{
    EventLog log(service);
    service.addChild(40, 3, false);
    EXPECT_EQ(log.take(), (QStringList{"expensesChanged", "expensesChanged", "expensesChanged", "familyChanged"}));
    const auto& partner = service.getFamily(false).vecFamilyMembers.at(0);
    // Code 3 adds a male partner, and the age becomes 31 in place of the 40 passed in.
    EXPECT_EQ(partner.age, 31);
    EXPECT_EQ(partner.gender, "m");
    EXPECT_TRUE(partner.isPartner);
    const auto& clone = service.getFamily(true).vecFamilyMembers.at(0);
    // The clone is older by the 25 years until the pension starts, so 31 becomes 56. The shared
    // uid is what ties the two together.
    EXPECT_EQ(clone.age, 31 + 25);
    EXPECT_EQ(clone.uid, partner.uid);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 20);
}

TEST_F(ChangesTest, MemberAddedForThePensionStartOnlyGoesAtTheNextSync)
{
    service.addChild(4, 2, true);
    // Adding works in one direction only: a member for the later mode is not copied back to today.
    EXPECT_TRUE(service.getFamily(false).vecFamilyMembers.empty());
    ASSERT_EQ(service.getFamily(true).vecFamilyMembers.size(), 1u);
    EXPECT_EQ(service.getFamily(true).vecFamilyMembers[0].gender, "f");
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, true), 11);

    EventLog log(service);
    service.syncPresentAndFutureFamily();
    // Syncing goes by today's family. This member has no counterpart there, so it is dropped.
    EXPECT_TRUE(service.getFamily(true).vecFamilyMembers.empty());
    EXPECT_EQ(log.take().last(), "requestFamilySync");
}

TEST_F(ChangesTest, RemovingAndEditingAddressPositions)
{
    service.addChild(2, 1, false); // 27 at the start: today only
    service.addChild(40, 4, false);
    ASSERT_EQ(service.getFamily(true).vecFamilyMembers.size(), 1u);

    EventLog log(service);
    // Positions count within the family of the chosen mode. The partner is at 1 today but at 0
    // later, because the child has no clone. Editing today's age leaves the clone at 56.
    service.editChildAge(1, 45, false);
    EXPECT_EQ(service.getFamily(false).vecFamilyMembers[1].age, 45);
    EXPECT_EQ(service.getFamily(true).vecFamilyMembers[0].age, 56);
    EXPECT_EQ(log.take().last(), "familyChanged");

    // Removing the clone does not touch today's family, while removing a member of today does take
    // its clone along.
    service.removeChild(0, true); // the partner's clone
    EXPECT_EQ(service.getFamily(false).vecFamilyMembers.size(), 2u);
    EXPECT_TRUE(service.getFamily(true).vecFamilyMembers.empty());

    service.addChild(0, 2, false);
    service.removeChild(2, false);
    EXPECT_EQ(service.getFamily(false).vecFamilyMembers.size(), 2u);
    // Adding and removing another child must not bring back the partner's clone that was removed
    // before.
    EXPECT_TRUE(service.getFamily(true).vecFamilyMembers.empty());
}

TEST_F(ChangesTest, RemovingTodaysMemberRemovesItsClone)
{
    service.addChild(5, 1, false);
    service.addChild(40, 3, false);
    const QString partnerUid = service.getFamily(false).vecFamilyMembers[1].uid;
    // Today's position 1 corresponds to position 0 later, so the removal below has to find the
    // clone by uid and not by position.
    ASSERT_EQ(service.getFamily(true).vecFamilyMembers.at(0).uid, partnerUid);

    service.removeChild(1, false);
    EXPECT_EQ(members(service.getFamily(false)), (std::vector<std::pair<double, bool>>{{5, false}}));
    EXPECT_TRUE(service.getFamily(true).vecFamilyMembers.empty());
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 11);
    // The child of 5 will be 30 at the start and has no clone, so without the partner the later
    // household is a single person, 10, while today's is still 11.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, true), 10);
}

TEST_F(ChangesTest, PositionsOutsideTheFamilyAndUnknownCodesAreRefused)
{
    service.addChild(5, 1, false);
    const QString before = service.progressData();
    EventLog log(service);
    // With one member, position 0 is the only valid one today. The later family is empty, so there
    // even position 0 is out of range.
    EXPECT_THROW(service.removeChild(1, false), std::out_of_range);
    EXPECT_THROW(service.removeChild(-1, false), std::out_of_range);
    EXPECT_THROW(service.editChildAge(0, 3, true), std::out_of_range);
    // 0 and 5 lie just outside the codes 1 to 4 that the other tests use for adding.
    EXPECT_THROW(service.addChild(5, 0, false), std::invalid_argument);
    EXPECT_THROW(service.addChild(5, 5, false), std::invalid_argument);
    EXPECT_TRUE(log.take().isEmpty());
    EXPECT_EQ(service.progressData(), before);
}

TEST_F(ChangesTest, NoLimitIsEnforcedHere)
{
    for (int i = 0; i < 7; ++i)
        service.addChild(i, 1 + i % 2, false);
    service.addChild(30, 3, false);
    service.addChild(30, 4, false);
    EXPECT_EQ(service.getFamily(false).vecFamilyMembers.size(), 9u);
    EXPECT_EQ(service.getNumChildren(false), 7u);
    // All seven children are kept and counted, but the units digit of the family id stops at 5: a
    // partner and seven children give 25, not 27.
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 25);
}

TEST_F(ChangesTest, CallersMayEditTheLiveFamilyAndRefresh)
{
    service.addChild(6, 1, false);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 11);
    // getFamily hands out the live object, so this edit takes effect without the service noticing;
    // the selection follows only once refreshFamily is called. At 30 the member no longer counts
    // as a child, which turns 11 into 10.
    service.getFamily(false).vecFamilyMembers[0].age = 30;
    EventLog log(service);
    service.refreshFamily();
    EXPECT_EQ(log.take().last(), "requestFamilySync");
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 10);
}
} // namespace
