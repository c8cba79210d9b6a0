/*
 * Checks the path between the wizard's state record and the pension service in both directions.
 * The service fills the record after login and prices the stages' scenes; updateWizardDAO() copies
 * stage records into the state, and notifyAboutUpdate() writes the state's picks and family to the
 * service. The tests build stage records by hand with record() or edit the state through the
 * pointers it holds, then read the service back. The provider and the stage manager are
 * singletons, so several tests call reset() first instead of relying on what an earlier one left.
 */
#include "wizard/WizardTestSupport.h"

#include "services/ExpenseIDs.h"
#include "services/QuorbEvent.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardOptionTables.h"
#include "wizard/stageManager/StageManager.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace wizardtest;

namespace {

class DataBridge : public ::testing::Test
{
protected:
    WizardDataProvider& provider() { return WizardDataProvider::getInstance(); }
    // Asked for anew on each call, so a test that has called reset() reads the record the provider
    // holds now, not one kept from before.
    std::shared_ptr<WizardDAO> state() { return provider().getWizardDAO(); }
    QuorbService& service() { return logged.service(); }

    // The selection list starts empty, so a test that needs a pick assigns the list itself. The
    // ownership flag is set whatever the stage.
    static std::shared_ptr<StageInitDAO> record(const QString& id, quint32 sceneNr, bool owned = false)
    {
        auto r = std::make_shared<StageInitDAO>();
        r->stageIdStr = id;
        r->sceneNr = sceneNr;
        r->selectedSceneStatesArr = std::make_shared<SceneStates>();
        // True stands for an owned home: with the same pick, the update test below gets the owned
        // townhouse for true and the rented one for false.
        r->housingDAO->rent_property = owned;
        return r;
    }

    LoggedInShell logged;
};

} // namespace

TEST_F(DataBridge, TheServiceBuildsTheRecordAfterLogin)
{
    ASSERT_TRUE(state());
    EXPECT_EQ(state()->characterIdStr, "f40");
    const TimelapseDAO& t = *state()->st_08_timelapseDAO;
    EXPECT_EQ(t.yearStart, quint32(QDate::currentDate().year()));
    EXPECT_EQ(t.yearEnd, quint32(service().pensionStartDate().year()));
    // The closing balance belongs to the pension start, so it takes the future expenses, not the
    // present ones.
    EXPECT_DOUBLE_EQ(t.balance_end, service().pensionsNetto() - service().totalExpensesFuture());
}

TEST_F(DataBridge, EveryOptionIsPricedAsTheServicePricesIt)
{
    using namespace WizardOptionTables;
    // Housing is listed twice because one stage id is priced from two tables, chosen by the
    // ownership flag.
    const struct { QString stage; QList<qint32> table; bool owned; } stages[] = {
        {"03_pet", PET, false}, {"05_vehicles", VEHICLES, false}, {"06_housing", HOUSING_RENTED, false},
        {"06_housing", HOUSING_OWNED, true}, {"07_vacation", VACATION, false}};
    for (const auto& s : stages)
        for (int scene = 0; scene < s.table.size(); ++scene) {
            // The table turns a scene number into the service's option id. The provider gives
            // whole amounts, so an expense of 412.5 has to come back as 413.
            const double expected = service().calcExpensesById(expenseIdFor(s.stage), false, quint32(s.table[scene]));
            EXPECT_EQ(provider().getPriceBySelection(*record(s.stage, scene, s.owned)), quint32(std::lround(expected)))
                << s.stage.toStdString() << " " << scene;
        }
    // The intro carries the family's price. Its scene number, 5 here, has no part in the expected
    // amount.
    EXPECT_EQ(provider().getPriceBySelection(*record("01_intro", 5)),
              quint32(std::lround(service().calcExpensesById(ExpenseIDs::ID_FAMILY, false))));
    for (const char* free : {"01_preIntro", "08_timelapse", "02_family"})
        EXPECT_EQ(provider().getPriceBySelection(*record(free, 0)), 0u) << free;
    // A scene beyond its table is priced 0.
    EXPECT_EQ(provider().getPriceBySelection(*record("03_pet", 4)), 0u);
    EXPECT_EQ(provider().getPriceBySelection(*record("07_vacation", 99)), 0u);
}

TEST_F(DataBridge, UpdateWritesTheFirstPickOfEachStage)
{
    // The pet list is left alone in this test, so the service's pet selection must come through
    // both updates unchanged.
    const int petBefore = service().getSelectionForId(ExpenseIDs::ID_PET, false);
    *state()->st_05_vehicles_selectedSceneStatesArr = {0, 0, 1, 0, 1, 0, 0};
    *state()->st_06_housing_selectedSceneStatesArr = {0, 1, 0};
    state()->st_06_housingDAO->rent_property = true;
    provider().notifyAboutUpdate();
    // The vehicles list is set at indices 2 and 4. Index 2 comes first and stands for the bus; the
    // later one must not replace it.
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_TRANSPORT, false), ExpenseIDs::TRANSPORT_BUS);
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::HOUSING_TOWNHOUSE_OWNED);
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_PET, false), petBefore);
    // The housing pick stays at index 1 and only the flag changes, which is enough for the next
    // update to write another option.
    state()->st_06_housingDAO->rent_property = false;
    provider().notifyAboutUpdate();
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_HOUSING, false), ExpenseIDs::HOUSING_TOWNHOUSE_RENTED);
}

// The pick stands at index 4, one past the last pet scene, so there is no option to write and the
// earlier selection has to stay.
TEST_F(DataBridge, AScenePastItsTableWritesNothing)
{
    const int before = service().getSelectionForId(ExpenseIDs::ID_PET, false);
    *state()->st_03_pet_selectedSceneStatesArr = {0, 0, 0, 0, 1};
    provider().notifyAboutUpdate();
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_PET, false), before);
}

TEST_F(DataBridge, TheFamilySetUpInTheWizardReachesTheService)
{
    provider().reset();
    FamilyMemberDAO partner = FamilyMemberDAO::getUniqueInstance();
    partner.gender = "m";
    partner.age = 41;
    partner.isPartner = true;
    state()->st_02_family_familyDAO->vecFamilyMembers = {partner};
    *state()->st_03_pet_selectedSceneStatesArr = {0, 1, 0, 0};
    provider().notifyAboutUpdate();
    ASSERT_EQ(service().getFamily(false).vecFamilyMembers.size(), 1u);
    // Comparing the uid shows that the same member arrived, not just one of equal age and gender.
    EXPECT_EQ(service().getFamily(false).vecFamilyMembers[0].uid, partner.uid);
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_PET, false), ExpenseIDs::PET_MIDDLE);
    // Writing to the service must neither empty the wizard's own family list nor add to it.
    EXPECT_EQ(state()->st_02_family_familyDAO->vecFamilyMembers.size(), 1u);
}

TEST_F(DataBridge, EditsMadeInTheCalculatorSurviveALaterUpdate)
{
    provider().reset();
    *state()->st_07_vacation_selectedSceneStatesArr = {0, 0, 1};
    provider().notifyAboutUpdate();
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_VACATION, false), ExpenseIDs::VACATION_EXPENSIVE);
    // Over the wizard the user picks another holiday and sets a family amount.
    service().setVacationExpenseById(ExpenseIDs::VACATION_LOW_BUDGET, false);
    service().setFamilyExpense(777, false);
    // The wizard's pick still stands at index 2 here. An update that wrote every pick again would
    // bring back the expensive holiday and lose the 777.
    provider().notifyAboutUpdate(); // leaving the timelapse
    EXPECT_EQ(service().getSelectionForId(ExpenseIDs::ID_VACATION, false), ExpenseIDs::VACATION_LOW_BUDGET);
    EXPECT_DOUBLE_EQ(service().getFamilyExpense(false), 777);
}

TEST_F(DataBridge, StageRecordsAreCopiedIntoTheState)
{
    auto family = record("01_intro", 0);
    FamilyMemberDAO child;
    child.age = 34.7;
    family->familyDAO->vecFamilyMembers = {child};
    auto pet = record("03_pet", 2);
    *pet->selectedSceneStatesArr = {0, 0, 1, 0};
    auto housing = record("06_housing", 1, true);
    *housing->selectedSceneStatesArr = {0, 1, 0};
    provider().updateWizardDAO({record("01_preIntro", 0), family, pet, housing});
    // The family of the intro's record lands in the state's 02_family field. Ages are cut to whole
    // years, not rounded: 34.7 becomes 34, where rounding would give 35.
    EXPECT_DOUBLE_EQ(state()->st_02_family_familyDAO->vecFamilyMembers.at(0).age, 34);
    EXPECT_EQ(state()->st_03_pet_sceneNr, 2u);
    EXPECT_EQ(*state()->st_03_pet_selectedSceneStatesArr, (SceneStates{0, 0, 1, 0}));
    // Compares the pointers, not the contents: the state keeps a list of its own, so later changes
    // to the stage's list do not reach it.
    EXPECT_NE(state()->st_03_pet_selectedSceneStatesArr, pet->selectedSceneStatesArr);
    EXPECT_TRUE(state()->st_06_housingDAO->rent_property);
    // An id that names no stage is refused with an exception, not passed over.
    EXPECT_THROW(provider().updateWizardDAO({record("04_garden", 0)}), ApplicationError);
}

TEST_F(DataBridge, EndPictureIsSplitIntoTwoHalves)
{
    // The odd width shows where the spare column goes: 751 splits into 375 on the left and 376 on
    // the right, so none is lost.
    QImage picture(751, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    provider().setEndBitmapData(picture);
    EXPECT_EQ(provider().leftEndBitmap().width(), 375);
    EXPECT_EQ(provider().rightEndBitmap().width(), 376);
    EXPECT_EQ(provider().rightEndBitmap().height(), 20);
}

TEST_F(DataBridge, ResetPointsTheRecordsAtTheFreshState)
{
    StageInitDAOs records;
    for (const char* id : {"01_preIntro", "01_intro", "03_pet", "05_vehicles", "06_housing", "07_vacation", "08_timelapse"})
        records << record(id, 3);
    // Copied by value, since resetRecords() works on the record behind the pointer and the old
    // scene number is needed for comparison.
    const auto preIntro = *records[0];
    const auto introFamily = records[1]->familyDAO;
    provider().reset();
    const auto fresh = state();
    StageManager::resetRecords(records, *fresh);
    // The pre-intro keeps its scene number of 3 and the intro its family, while the intro's
    // timelapse data is exchanged for the fresh state's.
    EXPECT_EQ(records[0]->sceneNr, preIntro.sceneNr);
    EXPECT_EQ(records[1]->familyDAO, introFamily);
    EXPECT_EQ(records[1]->timelapseDAO, fresh->st_08_timelapseDAO);
    // Here the pointers must be equal, unlike after updateWizardDAO(): the record shares the
    // state's list, so a pick made in one shows in the other.
    EXPECT_EQ(records[2]->selectedSceneStatesArr, fresh->st_03_pet_selectedSceneStatesArr);
    EXPECT_EQ(records[2]->sceneNr, 0u);
    EXPECT_EQ(records[4]->housingDAO, fresh->st_06_housingDAO);
    EXPECT_TRUE(records[6]->selectedSceneStatesArr->isEmpty());
    records << record("04_garden", 0);
    EXPECT_THROW(StageManager::resetRecords(records, *fresh), ApplicationError);
}

TEST_F(DataBridge, ResetDataStartsTheStateAfresh)
{
    auto pet = record("03_pet", 2, true);
    provider().updateWizardDAO({record("01_preIntro", 0), pet});
    // Makes sure there is something to clear, as the 0 expected below would otherwise prove
    // nothing.
    ASSERT_EQ(state()->st_03_pet_sceneNr, 2u);
    auto& manager = StageManager::getInstance();
    manager.resetData();
    EXPECT_EQ(state()->st_03_pet_sceneNr, 0u);
    // The manager outlasts the fixture, so it is disposed of here, while the logged-in shell still
    // exists.
    manager.dispose();
}
