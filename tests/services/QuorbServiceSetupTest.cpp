#include "ServiceTestSupport.h"

#include "quorbmath/errors/RecordError.h"
#include "services/ExpenseIDs.h"

#include <QDate>

namespace {
using namespace servicetest;

using SetupTest = ServiceTest;

TEST_F(SetupTest, SingleEmployeeWithoutProgress)
{
    EventLog log(service);
    service.setup(text(singleRecord()));

    EXPECT_EQ(log.take(), (QStringList{"expensesChanged", "expensesChanged", "expensesChanged", "requestFamilySync",
                                       "setupComplete"}));
    for (const bool future : {false, true}) {
        EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_VACATION, future), ExpenseIDs::VACATION_LOW_BUDGET);
        EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_HOUSING, future), ExpenseIDs::HOUSING_FLAT_RENTED);
        EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, future), 10);
        EXPECT_TRUE(service.getFamily(future).vecFamilyMembers.empty());
    }
    // Only the family's flag is set: the progress text of the first set-up.
    const QByteArray selections = QByteArray::fromHex("09 01 03 32 04 01 03 33 04 0A 03 34 04 0A 01");
    const QByteArray emptyFamily = QByteArray::fromHex("0A 13 13") + "FamilyDAO" + QByteArray::fromHex("21")
        + "vecFamilyMembers" + QByteArray::fromHex("10 01 00 1F") + "FamilyMemberDAO";
    const QByteArray expected = selections + selections + QByteArray::fromHex("09 01 01 09 01 01") + emptyFamily
        + emptyFamily + QByteArray::fromHex("09 01 03 34 03 01 BF F0 00 00 00 00 00 00");
    EXPECT_EQ(QByteArray::fromBase64(service.progressData().toLatin1()).toHex(' '), expected.toHex(' '));
}

TEST_F(SetupTest, ListenersOfSetupSeeTheBuiltModel)
{
    bool read = false;
    ListenerScope scope;
    scope.listen(service, QuorbEvent::EXPENSES_CHANGED, [&](const Event&) {
        EXPECT_NO_THROW(service.totalExpenses());
        read = true;
    });
    service.setup(text(singleRecord()));
    EXPECT_TRUE(read);
}

TEST_F(SetupTest, MarriedWithChildrenBuildsBothFamilies)
{
    // Partner 38, children 5 and 12; the pension start lies 25 calendar years ahead.
    service.setup(text(marriedRecord("01.01.1987", {child("01.01.2020"), child("01.01.2013", "w")})));
    ASSERT_EQ(service.pensionStartDate().year() - 2025, 25);

    const auto& today = service.getFamily(false).vecFamilyMembers;
    EXPECT_EQ(members(service.getFamily(false)),
              (std::vector<std::pair<double, bool>>{{5, false}, {12, false}, {30, true}}));
    EXPECT_EQ(today[0].gender, "m");
    EXPECT_EQ(today[1].gender, "f");
    EXPECT_EQ(today[2].gender, "m");
    EXPECT_EQ(members(service.getFamily(true)), (std::vector<std::pair<double, bool>>{{55, true}}));
    EXPECT_EQ(service.getFamily(true).vecFamilyMembers[0].uid, today[2].uid);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 22);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, true), 20);
}

TEST_F(SetupTest, PartnerAgeIsCutToDecadesAndNeverCountsAsChild)
{
    struct Case
    {
        const char* partnerBirth;
        double memberAge;
    };
    // 27, 64 and 15 years old on the fixed day.
    for (const Case& c : {Case{"01.01.1998", 20}, Case{"01.01.1961", 50}, Case{"01.01.2010", 10}}) {
        QuorbService fresh;
        fresh.setup(text(marriedRecord(c.partnerBirth)));
        ASSERT_EQ(fresh.getFamily(false).vecFamilyMembers.size(), 1u) << c.partnerBirth;
        EXPECT_EQ(fresh.getFamily(false).vecFamilyMembers[0].age, c.memberAge) << c.partnerBirth;
        EXPECT_EQ(fresh.getNumAdults(false), 2u) << c.partnerBirth;
        EXPECT_EQ(fresh.getNumChildren(false), 0u) << c.partnerBirth;
        EXPECT_EQ(fresh.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 20) << c.partnerBirth;
    }
}

TEST_F(SetupTest, FamilyIdsCountAtMostFiveChildren)
{
    QJsonArray seven;
    for (int i = 0; i < 7; ++i)
        seven.append(child("01.01.2015"));
    QJsonObject single = singleRecord();
    single["Children"] = seven;
    service.setup(text(single));
    EXPECT_EQ(service.getNumChildren(false), 7u);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 15);

    QuorbService married;
    married.setup(text(marriedRecord("01.01.1985", seven)));
    EXPECT_EQ(married.getSelectionForId(ExpenseIDs::ID_FAMILY, false), 25);
    EXPECT_EQ(QuorbService::calcFamilyID(1, 0), 10u);
    EXPECT_EQ(QuorbService::calcFamilyID(2, 2), 22u);
}

TEST_F(SetupTest, ChildrenStayAtThePensionStartOnlyBelowEighteen)
{
    // Born in 1959: the regular pension start falls in the current year.
    QJsonObject record = singleRecord();
    record["DateOfBirth"] = "01.01.1959";
    record["Children"] = QJsonArray{child("01.01.2008"), child("01.01.2007")}; // 17 and 18
    service.setup(text(record));
    ASSERT_EQ(service.pensionStartDate().year(), 2025);
    EXPECT_EQ(members(service.getFamily(true)), (std::vector<std::pair<double, bool>>{{17, false}}));
}

TEST_F(SetupTest, PensionStartInThePastCountsAsNow)
{
    // Started years ago: the family at the start is today's, no one aged
    // by a wrapped-around year count.
    QJsonObject record = marriedRecord("01.01.1955", {child("01.01.2012"), child("01.01.2000")});
    record["DateOfBirth"] = "01.01.1950";
    service.setup(text(record));
    ASSERT_LT(service.pensionStartDate().year(), 2025);
    EXPECT_EQ(members(service.getFamily(true)), (std::vector<std::pair<double, bool>>{{13, false}, {50, true}}));
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_FAMILY, true), 21);
}

TEST_F(SetupTest, RecordThatIsNoJsonObjectChangesNothing)
{
    service.setup(text(singleRecord()));
    const QString progress = service.progressData();
    EventLog log(service);
    for (const QString& bad : {QStringLiteral("{no json"), QStringLiteral("[1, 2]"), QString()}) {
        EXPECT_THROW(service.setup(bad), std::runtime_error) << bad.toStdString();
        EXPECT_EQ(service.progressData(), progress);
    }
    EXPECT_TRUE(log.take().isEmpty());
}

// A record no person can have is refused like one that is no JSON: the
// service keeps what it had, no event is sent, no figure is computed.
TEST_F(SetupTest, RecordThatCannotBeAPersonsChangesNothing)
{
    service.setup(text(singleRecord()));
    const QJsonObject before = figures(service);
    EventLog log(service);
    QJsonObject futureBirth = singleRecord();
    futureBirth["DateOfBirth"] = "02.07.2025";
    QJsonObject negativeClaim = singleRecord();
    negativeClaim["PensBenefits"] = -310;
    for (const QJsonObject& refused : {futureBirth, negativeClaim}) {
        EXPECT_THROW(service.setup(text(refused)), RecordError);
        EXPECT_EQ(figures(service), before);
    }
    EXPECT_TRUE(log.take().isEmpty());
}

TEST_F(SetupTest, RepeatedSetupStartsFromAnEmptyService)
{
    const QJsonObject record = marriedRecord("01.01.1987", {child("01.01.2020")});
    service.setup(text(record));
    service.setPetExpenseById(ExpenseIDs::PET_BIG);
    service.setup(text(record));
    EXPECT_EQ(service.getFamily(false).vecFamilyMembers.size(), 2u);
    EXPECT_EQ(service.getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::NULL_ID);
}

TEST_F(SetupTest, BeforeSetupAndAfterClearOnlyTheListsAnswer)
{
    auto expectEmpty = [](QuorbService& s) {
        EXPECT_EQ(s.minimumDCAmount(), 0);
        EXPECT_EQ(s.maximumDCAmount(), 0);
        EXPECT_EQ(s.getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::NULL_ID);
        EXPECT_EQ(s.getManualValueForId(ExpenseIDs::ID_HOUSING, false), 0);
        EXPECT_EQ(s.getNumAdults(false), 1u);
        EXPECT_TRUE(s.getFamily(true).vecFamilyMembers.empty());
        try {
            s.coreData();
            ADD_FAILURE() << "coreData answered without a record";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Missing core data. Use setup() method to initialize service.");
        }
        EXPECT_THROW(s.totalExpenses(), std::logic_error);
        EXPECT_THROW(s.setPetExpenseById(1), std::logic_error);
    };
    expectEmpty(service);

    service.setup(text(marriedRecord("01.01.1987")));
    service.setHousingExpense(700);
    EventLog log(service);
    service.clear();
    EXPECT_TRUE(log.take().isEmpty());
    expectEmpty(service);
}

TEST_F(SetupTest, RecordValuesPassThrough)
{
    service.setup(text(marriedRecord("01.01.1987")));
    EXPECT_EQ(service.age(), 42);
    EXPECT_EQ(service.sex(), "f");
    EXPECT_EQ(service.mpSex(), "m");
    EXPECT_EQ(service.name(), "Eva Muster");
    EXPECT_EQ(service.pensionAge(), "67 Jahre und 0 Monate");
    EXPECT_TRUE(service.isMarried());
    EXPECT_TRUE(service.isBetween27and55YearsOld());
    EXPECT_EQ(service.coreData().value("BeforeTax").toInt(), 4200);
    EXPECT_EQ(service.salary(), 4200);
}

TEST_F(SetupTest, NormalizedAgeIsTheDecadeBetweenThirtyAndFifty)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"01.01.2000", 30}, {"01.01.1978", 40}, {"01.01.1962", 50}, {"01.01.1990", 30}};
    for (const auto& [birth, normalized] : cases) {
        QJsonObject record = singleRecord();
        record["DateOfBirth"] = birth;
        QuorbService fresh;
        fresh.setup(text(record));
        EXPECT_EQ(fresh.normalizedAge(), normalized) << birth << " (age " << fresh.age() << ")";
    }
}
} // namespace
