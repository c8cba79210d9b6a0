/*
 * Carries data both ways between the pension service and the wizard state. Notices from the
 * service lead to rebuildRecord(), which refreshes the derived figures and hands the state to
 * WizardDataProvider; UPDATE leads to writeIntoService(), which writes changed picks and ends with
 * one rebuild. The last written values are kept between calls to tell a change from a repeat.
 * init() must run before any of this, as it sets the provider and the listeners.
 */
#include "wizard/WizardMainViewController.h"

#include "platform/Injector.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"
#include "shell/DeviceUtil.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardOptionTables.h"
#include "wizard/WizardResolutionProvider.h"

#include <QDate>

namespace {
struct Pick
{
    QString stageId;
    qint32 option;
};

// The first picked scene of a selection list, as the stage's option.
std::optional<Pick> firstPick(const QString& stageId, const SceneStates& states, bool owned)
{
    // The lowest scene with a value above 0 wins: for 0, 0, 1, 1 it is scene 2, and scene 3 is not
    // looked at. If that scene has no option the search ends without a pick, and an empty list
    // gives none either.
    for (int scene = 0; scene < states.size(); ++scene)
        if (states[scene] > 0) {
            const auto option = WizardOptionTables::optionFor(stageId, quint32(scene), owned);
            if (!option)
                return std::nullopt;
            return Pick{stageId, *option};
        }
    return std::nullopt;
}
} // namespace

WizardMainViewController::WizardMainViewController(Injector& injector)
    : _quorbService(injector.get<QuorbService>()), _wizardDAO(std::make_shared<WizardDAO>())
{
}

WizardMainViewController::~WizardMainViewController() = default;

void WizardMainViewController::init()
{
    // The asset package is chosen once per start, at the start: the wizard's
    // screen is made only when it is first shown, and whatever set another
    // package by then keeps it.
    WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(DeviceUtil::isSmartphone() ? QStringLiteral("lo")
                                                                                                 : QStringLiteral("hi"));
    _wizardDAO = std::make_shared<WizardDAO>();
    _dataProvider = &WizardDataProvider::getInstance();
    // Dropping the old listeners keeps a second init() from handling each notice twice.
    _listeners.clear();
    for (const QString& type : {QuorbEvent::EXPENSES_CHANGED, QuorbEvent::INCOME_CHANGED, QuorbEvent::FAMILY_CHANGED})
        _listeners.listen(_quorbService, type, [this](const Event&) {
            if (!_writing)
                rebuildRecord();
        });
    _listeners.listen(*_dataProvider, WizardDataProvider::UPDATE, [this](const Event&) { writeIntoService(); });
    _listeners.listen(*_dataProvider, WizardDataProvider::RESET, [this](const Event&) { startFreshRecord(); });
}

void WizardMainViewController::rebuildRecord()
{
    // Changes the present record in place, so the scene numbers, selections and housing flag the
    // user made survive a rebuild.
    WizardDAO& r = *_wizardDAO;
    // Only "f" or "m" reach the asset paths built from the character id.
    const QString sex = _quorbService.sex() == QLatin1String("f") ? QStringLiteral("f") : QStringLiteral("m");
    // For example, "f" and a normalized age of 40 give "f40".
    r.characterIdStr = sex + QString::number(_quorbService.normalizedAge());
    TimelapseDAO& t = *r.st_08_timelapseDAO;
    t.yearStart = quint32(QDate::currentDate().year());
    // An invalid QDate has the year 0, and a negative year is raised to 0 before the unsigned
    // conversion, where it would turn into a huge number.
    t.yearEnd = quint32(std::max(0, _quorbService.pensionStartDate().year()));
    t.income_start = _quorbService.incomeNetto();
    t.income_end = _quorbService.pensionsNetto();
    t.cost_start = _quorbService.totalExpenses();
    t.cost_end = _quorbService.totalExpensesFuture();
    t.balance_start = t.income_start - t.cost_start;
    t.balance_end = t.income_end - t.cost_end;
    FamilyDAO::clone(_quorbService.getFamily(false), *r.st_02_family_familyDAO);
    // Until the first rebuild the provider has no state from here, and the wizard's start then
    // ends in LOAD_FAILED.
    _dataProvider->setWizardDAO(_wizardDAO);
}

void WizardMainViewController::startFreshRecord()
{
    _wizardDAO = std::make_shared<WizardDAO>();
    rebuildRecord();
    // With the memory cleared, the first pick of a new visit is written even if it equals the last
    // one of the visit before.
    _lastWrittenOption.clear();
    // The family just read from the service counts as already written, so an untouched family is
    // not written back.
    _lastWrittenFamily = *_wizardDAO->st_02_family_familyDAO;
}

void WizardMainViewController::writeIntoService()
{
    const std::shared_ptr<WizardDAO> state = _dataProvider->getWizardDAO();
    if (!state)
        return;
    // Everything to write is read before the first write changes the record.
    const bool owned = state->st_06_housingDAO->rent_property;
    QList<Pick> picks;
    // The -1 stands for "not written yet", so option 0 still counts as a change the first time. If
    // 2 was written last and 2 is picked again, the stage is skipped.
    for (const auto& [stageId, states] : {std::pair{QStringLiteral("03_pet"), state->st_03_pet_selectedSceneStatesArr},
                                          std::pair{QStringLiteral("05_vehicles"), state->st_05_vehicles_selectedSceneStatesArr},
                                          std::pair{QStringLiteral("06_housing"), state->st_06_housing_selectedSceneStatesArr},
                                          std::pair{QStringLiteral("07_vacation"), state->st_07_vacation_selectedSceneStatesArr}})
        if (auto pick = firstPick(stageId, *states, owned); pick && _lastWrittenOption.value(stageId, -1) != pick->option)
            picks << *pick;
    const FamilyDAO family = *state->st_02_family_familyDAO;
    // Without a remembered family, as before the first reset, the family counts as changed.
    const bool familyChanged = !_lastWrittenFamily || !(*_lastWrittenFamily == family);

    // While this is set the service's notices do not trigger a rebuild, which would otherwise
    // replace the state's family halfway through the writes.
    _writing = true;
    for (const Pick& pick : picks) {
        const auto option = quint32(pick.option);
        if (pick.stageId == QLatin1String("03_pet"))
            _quorbService.setPetExpenseById(option, false);
        else if (pick.stageId == QLatin1String("05_vehicles"))
            _quorbService.setTransportExpenseById(option, false);
        else if (pick.stageId == QLatin1String("06_housing"))
            _quorbService.setHousingExpenseById(option, false);
        else
            _quorbService.setVacationExpenseById(option, false);
        _lastWrittenOption.insert(pick.stageId, pick.option);
    }
    if (familyChanged) {
        FamilyDAO::clone(family, _quorbService.getFamily(false));
        _quorbService.syncPresentAndFutureFamily();
        _lastWrittenFamily = family;
    }
    _writing = false;
    // Makes up for the rebuilds skipped during the writes, so the totals and balances reflect all
    // of them at once.
    rebuildRecord();
}
