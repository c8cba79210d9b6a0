/*
 * Links the calculator panel to the service that holds the income and expense figures: it listens
 * to the application bus, the service and the panel, turns taps into service writes and pushes
 * figures and rows back. SETUP_COMPLETE supplies the income and expenditure trees; before that
 * both are null and the list methods return early. A tap typically changes a node, the node is
 * written to the service, and refreshValues() reads the sums back. Rows reach the screen through
 * refreshListContent(), which records the shown list in _lastDataList, the starting point for
 * redraws and for going back. _isFuture selects present or retirement figures along the way.
 */
#include "calculator/OffCanvasLayerViewMediator.h"

#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalculatorModel.h"
#include "calculator/OffCanvasLayerView.h"
#include "platform/Stage.h"
#include "services/ExpenseIDs.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/TimeTravelEvent.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {

using VO = CalcListDataVO;
using E = ExpenseIDs;

// These values are passed to the panel as both the sub-navigation state and the tab button index,
// so they must match the numbering used there.
constexpr int TAB_INCOME = 0;
constexpr int TAB_OUTGOING = 1;

// Guards the service writers against a node whose value is still NaN: such a value is written as 0
// instead of spreading through the sums.
double orZero(double v)
{
    return std::isnan(v) ? 0 : v;
}

} // namespace

// Static, so the mode belongs to the class and not to one mediator; registering any instance puts
// it back to the present.
bool OffCanvasLayerViewMediator::_isFuture = false;

OffCanvasLayerViewMediator::OffCanvasLayerViewMediator() = default;
OffCanvasLayerViewMediator::~OffCanvasLayerViewMediator() = default;

OffCanvasLayerView& OffCanvasLayerViewMediator::panel() const
{
    return view<OffCanvasLayerView>();
}

// The family editor must exist before the listeners are attached, because their handlers call it
// without a null check. Its two hooks lead back here, so the editor can have a list shown or the
// figures refreshed without knowing the panel.
void OffCanvasLayerViewMediator::onRegister()
{
    _isFuture = false;
    _calcModel = &inject<CalculatorModel>();
    _quorbService = &inject<QuorbService>();
    _family = std::make_unique<CalcFamilyEditor>(
        *_calcModel, *_quorbService,
        CalcFamilyEditor::Hooks{[this](const CalcListPtr& list) { refreshListContent(list); },
                                [this] { refreshValues(); }});
    listenOnBus();
    listenOnService();
    listenOnPanel();
}

void OffCanvasLayerViewMediator::listenOnBus()
{
    addContextListener(NavigationEvent::SWITCH_VIEW, [this](const Event& e) {
        const quint32 to = e.as<NavigationEvent>()->to();
        // Runs for every target, so a switch to any other view also puts the panel away. Only the
        // calculator target opens it again, and the wizard target returns the figures to the
        // present.
        hidePanel();
        if (to == NavigationEvent::TARGET_CALCULATOR_OVERLAY)
            openByNavigation();
        else if (to == NavigationEvent::TARGET_WIZARD)
            switchMode(false);
    });
    addContextListener(NavigationEvent::DASHBOARD_BLUROVERLAY_CLICKED, [this](const Event&) { close(); });
    addContextListener(NavigationEvent::CALC_OVER_WIZARD, [this](const Event&) { openOverWizard(); });
    addContextListener(TimeTravelEvent::ON_TIME_TRAVEL_START, [this](const Event&) {
        setSwitchToFutureBtnEnabled(true);
        switchMode(true);
    });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) {
        // With the page index back at 0, a tour opened after the next login starts on its first
        // page.
        hidePanel();
        // The snapshot is a picture of this user's figures.
        _helpPartIndex = 0;
        panel().dropOverlays();
    });
}

void OffCanvasLayerViewMediator::listenOnService()
{
    QuorbService& service = *_quorbService;
    listeners().listen(service, QuorbEvent::SETUP_COMPLETE, [this](const Event&) { setupForUser(); });
    // Writes the new amounts into the existing income nodes and then shows the totals; the row
    // list is not created anew here.
    listeners().listen(service, QuorbEvent::INCOME_CHANGED, [this](const Event&) {
        updateCostPositions(_currentIncomeList);
        showTotals();
    });
    // The gap follows the expenditure at once, not only at the next edit.
    listeners().listen(service, QuorbEvent::EXPENSES_CHANGED, [this](const Event&) { showTotals(); });
    // The expenditure list is first assigned in setupForUser(), so a sync request that arrives
    // earlier is ignored: there are no family rows to rebuild yet.
    listeners().listen(service, QuorbEvent::REQUEST_FAMILY_SYNC, [this](const Event&) {
        if (_currentOutgoingList)
            rebuildFamily();
    });
}

// Adapts a member function to the listener interface. The handler is called only if the event
// really is a CalcSideBarEvent, so handlers can read the node and values without checking the type
// again.
void OffCanvasLayerViewMediator::onPanel(const QString& type,
                                         void (OffCanvasLayerViewMediator::*handler)(const CalcSideBarEvent&))
{
    addViewListener(type, [this, handler](const Event& e) {
        if (const auto* event = e.as<CalcSideBarEvent>())
            (this->*handler)(*event);
    });
}

// Simple commands are bound as lambdas that ignore the event, while handlers that need the tapped
// node or the event's values go through onPanel().
void OffCanvasLayerViewMediator::listenOnPanel()
{
    using C = CalcSideBarEvent;
    using M = OffCanvasLayerViewMediator;
    addViewListener(C::ON_CLOSE_BTN_CLICK, [this](const Event&) { close(); });
    addViewListener(C::ON_TOOGLE_BAR_INCOME, [this](const Event&) { showTab(TAB_INCOME); });
    addViewListener(C::ON_TOOGLE_BAR_OUTGOING, [this](const Event&) { showTab(TAB_OUTGOING); });
    addViewListener(C::ON_GO_BACK_BUTTON_CLICK, [this](const Event&) { goBack(); });
    addViewListener(C::ON_SUB_NAVIGATION_SWITCH_TO_EXPENDITURE_CLICK, [this](const Event&) { backToWizard(); });
    addViewListener(C::ON_SUB_NAVIGATION_SWITCH_TO_INCOME_CLICK,
                    [this](const Event&) { panel().setSelectedTabBarBtn(TAB_INCOME); });
    addViewListener(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK, [this](const Event&) { switchMode(true); });
    addViewListener(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK, [this](const Event&) { switchMode(false); });
    addViewListener(C::ON_INFO_OVERLAY_CLICK, [this](const Event&) { panel().disposeHelp(); });
    onPanel(C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK, &M::onSubTotalPlus);
    onPanel(C::ON_SUB_TOTAL_MINUS_BUTTON_CLICK, &M::onSubTotalMinus);
    onPanel(C::ON_SUB_TOTAL_CHANGE, &M::onSubTotalChange);
    onPanel(C::ON_ITEM_RENDERER_CLICK, &M::onItemClick);
    onPanel(C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS, &M::onStepperPlus);
    onPanel(C::ON_ITEM_RENDERER_NUM_STEPPER_MINUS, &M::onStepperMinus);
    onPanel(C::ON_ITEM_RENDERER_AGE_STEPPER_PLUS, &M::onAgePlus);
    onPanel(C::ON_ITEM_RENDERER_AGE_STEPPER_MINUS, &M::onAgeMinus);
    onPanel(C::ON_ITEM_RENDERER_DELETE_ITEM, &M::onDelete);
    onPanel(C::ON_HELP_BTN_CLICK, &M::onHelp);
    onPanel(C::ON_HELP_OVERLAY_CLICK, &M::onHelpOverlayClick);
    onPanel(C::ON_INFO_ICON_CLICK, &M::onInfoIcon);
}

// --- set-up and opening --------------------------------------------------------

void OffCanvasLayerViewMediator::setupForUser()
{
    const bool kapitalWandler = _quorbService->isKapitalWandler();
    // A user of the other variant gets their own income rows.
    if (_calcModel->listIncome() && _calcModel->incomeListIsKapitalWandler() != kapitalWandler)
        _calcModel->dropIncomeList();
    // The list must be created before the pointers below are taken, and buildClaims() in turn
    // needs _currentIncomeList to hang the pension claims into it.
    _calcModel->createIncomeList(kapitalWandler);
    _currentIncomeList = _calcModel->listIncome();
    _currentOutgoingList = _calcModel->listOutgoing();
    // Rebuilding the family comes before initSelection(), so that freshly made rows also receive
    // their selection. The flag tells the editor that this rebuild starts from the service's data.
    rebuildFamily(true);
    initSelection(_currentOutgoingList);
    buildClaims();
    refreshListContent(_currentIncomeList);
    showTab(TAB_INCOME);
    panel().setSelectedTabBarBtn(TAB_INCOME);
}

// Builds the rows below the company pension. The first claim is always present; the two second
// claims come as a pair as soon as either has an amount. With amounts 0 and 50 both rows appear,
// with 0 and 0 neither does.
void OffCanvasLayerViewMediator::buildClaims()
{
    QuorbService& s = *_quorbService;
    CalcList claims{CalculatorModel::getSubItemForComapnyPension(
        s.firstClaimName(), E::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM, _currentIncomeList)};
    if (s.secClaimAmount() != 0 || s.secClaimAmountTwo() != 0) {
        claims.push_back(CalculatorModel::getSubItemForComapnyPension(
            s.secClaimName(), E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM, _currentIncomeList));
        claims.push_back(CalculatorModel::getSubItemForComapnyPension(
            s.secClaimNameTwo(), E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO, _currentIncomeList));
    }
    setCompanyPensionSubItems(std::move(claims));
}

// Turns the company pension row from a stepper into a row that opens a level of its own. The row
// is expected at index 3, so the list needs at least four entries, and the identifier is checked
// as well; if either test fails, the claims are dropped and the list stays as it is.
void OffCanvasLayerViewMediator::setCompanyPensionSubItems(CalcList subItems)
{
    if (!_currentIncomeList || _currentIncomeList->size() <= 3)
        return;
    const CalcListNode node = _currentIncomeList->at(3);
    if (node->uniqueIdentifier != VO::COMPANY_PENSION_ITEM)
        return;
    // The subtotal is appended after the claims, which makes it the last row of the new level.
    subItems.push_back(CalculatorModel::getSubTotal(_currentIncomeList, node));
    node->children = std::make_shared<CalcList>(std::move(subItems));
    node->setParent(node->parent());
    // From here on the amounts live in the children: updateCostPositions() descends into a node
    // that has children and leaves the node's own value alone. The old stepper state and values
    // are therefore cleared.
    node->goDeeper = true;
    node->isStepper = false;
    node->factor = 0;
    node->setSelected(false);
    node->setValue(0);
    node->setValueBrutto(0);
    node->setValueNetto(0);
    node->setStepperCount(0);
    refreshValues();
    node->forceUpdateRenderer();
}

// Fills the panel with the current user's data before it slides in. Without a user it returns
// early, and the callers still show the panel.
void OffCanvasLayerViewMediator::prepare()
{
    if (!_currentIncomeList)
        return; // no user has been set up in this run
    QuorbService& s = *_quorbService;
    OffCanvasLayerView& p = panel();
    p.setUserName(s.name());
    // In future mode refreshValues() below replaces this date with the start of the pension.
    p.setDate(QDate::currentDate());
    // The date is spelled in German whatever the system language, for example "Renteneintritt 01.
    // März 2040".
    p.setUserInfo(QStringLiteral("Renteneintritt ") +
                  QLocale(QLocale::German).toString(s.pensionStartDate(), QStringLiteral("dd. MMMM yyyy")));
    refreshValues();
    // Selections are set on the nodes before the rows are created from them, and the first-time
    // tour opens last, over the finished list.
    initSelection(_currentOutgoingList);
    refreshCurrentListView();
    firstTimeHelp(_isFuture);
}

void OffCanvasLayerViewMediator::openByNavigation()
{
    hidePanel();
    // Allowed before the preparation, so that a first-time tour counts the
    // future button's page as the panel will show it.
    setSwitchToFutureBtnEnabled(true);
    prepare();
    panel().show({});
    // Makes close() report OFFCANVAS_CLOSED and not the wizard's variant.
    _wizardLock = false;
}

// Opens the panel on top of the wizard. The lock set here decides which event close() sends, and
// it stays set until the panel is next opened by navigation. The future button is disabled only in
// present mode; in future mode it keeps its state.
void OffCanvasLayerViewMediator::openOverWizard()
{
    prepare();
    _wizardLock = true;
    if (!_isFuture)
        setSwitchToFutureBtnEnabled(false);
    panel().show({});
}

void OffCanvasLayerViewMediator::hidePanel()
{
    panel().hide({});
}

// Slides the panel out along one axis and announces it. A menu on the right moves x to minus the
// panel width, a phone in landscape moves y to 0, and the remaining cases move x to the stage
// width. Without a stage that width counts as 0.
void OffCanvasLayerViewMediator::close()
{
    OffCanvasLayerView& p = panel();
    QVariantMap target;
    const Stage* stage = p.stage();
    const qreal stageW = stage ? stage->stageWidth() : 0;
    if (p.mainMenuPosition() == QLatin1String("right"))
        target.insert(QStringLiteral("x"), -p.panelWidth());
    else if (p.isSmartphone() && stage && stage->stageWidth() > stage->stageHeight())
        target.insert(QStringLiteral("y"), 0.0);
    else
        target.insert(QStringLiteral("x"), stageW);
    // The speed is given in seconds and slideTo() wants milliseconds: 0.3 becomes 300 on tablets,
    // and 0 on phones means the panel jumps at once.
    const auto ms = qint64(OffCanvasLayerView::slideInSpeedSeconds(p.isSmartphone()) * 1000);
    p.slideTo(target, ms, QStringLiteral("quintOut"));
    _helpPartIndex = 0;
    p.disposeHelp();
    // Sent right after the slide has been started, not when it ends, so listeners must not assume
    // that the panel has already left the screen.
    dispatch(NavigationEvent(_wizardLock ? NavigationEvent::WIZARD_OFFCANVAS_CLOSED
                                         : NavigationEvent::OFFCANVAS_CLOSED));
}

void OffCanvasLayerViewMediator::backToWizard()
{
    rebuildFamily();
    initSelection(_currentOutgoingList);
    close();
}

// The mediator keeps its own copy of the state because showTab() and endHelp() set it on the panel
// again, and openHelp() derives the page count from it.
void OffCanvasLayerViewMediator::setSwitchToFutureBtnEnabled(bool enabled)
{
    _switchToFutureBtnEnabled = enabled;
    panel().setEnableSwitchToFutureBtn(enabled);
}

// The mode is stored first because the rebuild, the selections and the figures below all read
// _isFuture. Before a user is set up, only the mode and the panel's flag change.
void OffCanvasLayerViewMediator::switchMode(bool future)
{
    _isFuture = future;
    panel().setIsFuture(future);
    if (!_currentOutgoingList)
        return; // no user yet
    // The rebuild may replace family rows, so selections are applied afterwards, and the list is
    // shown once more to bring those selections to the screen.
    rebuildFamily();
    initSelection(_currentOutgoingList);
    refreshCurrentListView();
    if (future)
        firstTimeHelp(true);
}

// Both tabs start at the top level of their tree, hence the breadcrumb is removed first. If the
// lists are still null, the sub-navigation switches but the rows stay as they are.
void OffCanvasLayerViewMediator::showTab(int tab)
{
    OffCanvasLayerView& p = panel();
    p.removeBreadCrumb();
    p.setEnableSwitchToFutureBtn(_switchToFutureBtnEnabled);
    p.switchSubNavigation(tab);
    refreshListContent(tab == TAB_INCOME ? _currentIncomeList : _currentOutgoingList);
}

// --- lists -------------------------------------------------------------------------

void OffCanvasLayerViewMediator::refreshCurrentListView()
{
    refreshListContent(_lastDataList);
}

// The single way to put a list on screen. The family editor may answer with a different list from
// the one asked for, so its answer is what gets remembered and shown. Costs and sums are brought
// up to date before the rows are created.
void OffCanvasLayerViewMediator::refreshListContent(const CalcListPtr& asked)
{
    if (!asked)
        return;
    // refreshCurrentListView() passes _lastDataList itself by reference, so "asked" may change
    // with the assignment below; use "list" from there on.
    const CalcListPtr list = _family->navigate(_lastDataList, asked);
    _lastDataList = list;
    _family->offerAddNew(list);
    updateCostPositions(_currentIncomeList);
    updateCostPositions(_currentOutgoingList);
    refreshValues();
    panel().createListItems(list);
}

void OffCanvasLayerViewMediator::rebuildFamily(bool fromService)
{
    // Choices, a member's gender node and its editor hang below rows the
    // rebuild replaces: shown again they would edit a member that is gone.
    const bool shownGoes = CalcFamilyEditor::hangsBelowFamilyRow(_lastDataList);
    _family->rebuild(_isFuture, fromService);
    if (!shownGoes) {
        refreshCurrentListView();
        return;
    }
    // Forgotten before the family list is shown, so that navigate() is not handed the replaced
    // list as the place the user comes from.
    _lastDataList.reset();
    const CalcListPtr family = _family->familyList();
    refreshListContent(family);
    if (!family->empty())
        setBreadCrumbPath(*family->front());
}

// Copies the service's figures into the nodes and the panel. It relies on the order of the income
// list: the salary is the first row and the sum is the last.
void OffCanvasLayerViewMediator::refreshValues()
{
    if (!_currentIncomeList || _currentIncomeList->empty())
        return;
    QuorbService& s = *_quorbService;
    _currentIncomeList->front()->setValueBrutto(s.salary());
    _calcModel->refreshValues();
    // The sum row is filled after the model's own refresh, so the service's totals are the values
    // that remain.
    const CalcListNode& sum = _currentIncomeList->back();
    sum->setValueBrutto(_isFuture ? s.pensionsBrutto() : s.incomeBrutto());
    sum->setValueNetto(_isFuture ? s.pensionsNetto() : s.incomeNetto());
    OffCanvasLayerView& p = panel();
    p.setDate(_isFuture ? s.pensionStartDate() : QDate::currentDate());
    showTotals();
    // The icon name is put together from sex and age: sex "m" at age 40 gives "iconCalcUserM40".
    // Future mode uses 60 whatever the user's age.
    const QString age = _isFuture ? QStringLiteral("60") : QString::number(s.normalizedAge());
    p.setUserIcon(QStringLiteral("iconCalcUser") + s.sex().toUpper() + age);
    _calcModel->setFamilyMeIcon(s.sex());
}

// The total is net income minus expenditure: 2500 and 1800 show 700, while 1800 and 2500 show
// -700, a gap. Service events can call this before a user is set up, hence the check.
void OffCanvasLayerViewMediator::showTotals()
{
    if (!_currentIncomeList)
        return; // no user has been set up in this run
    const QuorbService& s = *_quorbService;
    const double netto = _isFuture ? s.pensionsNetto() : s.incomeNetto();
    const double expenditure = _isFuture ? s.totalExpensesFuture() : s.totalExpenses();
    OffCanvasLayerView& p = panel();
    p.setTotalIncome(netto);
    p.setTotalExpenditure(expenditure);
    p.setTotalValue(netto - expenditure);
}

// Walks the tree and writes the service's current amounts into its leaves; a node with children is
// only descended into. It reads amounts for the current mode, so it has to run again after a mode
// change, which refreshListContent() takes care of.
void OffCanvasLayerViewMediator::updateCostPositions(const CalcListPtr& list)
{
    if (!list)
        return;
    QuorbService& s = *_quorbService;
    const bool mode = _isFuture;
    const quint32 adults = s.getNumAdults(mode);
    const quint32 children = s.getNumChildren(mode);
    // The cost of two adults applies for exactly two, otherwise that of one. The children's figure
    // is treated as including the adults, so their part is taken off first: with 1500 for two
    // adults and 2300 with two children, each adult row gets 750 and each child row (2300 - 1500)
    // / 2 = 400.
    const double adultsCost = s.calcExpensesById(E::ID_PARTNER, mode, adults == 2 ? 2 : 1);
    const double childCost =
        children >= 1 ? (s.calcExpensesById(E::ID_CHILDREN, mode, children) - adultsCost) / children : 0;

    for (const CalcListNode& node : *list) {
        if (node->children) {
            updateCostPositions(node->children);
        } else if (node->gender == VO::GENDER_ADULT_MALE || node->gender == VO::GENDER_ADULT_FEMALE) {
            node->setValue(adultsCost / adults);
        } else if (node->gender == VO::GENDER_CHILD_MALE || node->gender == VO::GENDER_CHILD_FEMALE) {
            node->setValue(childCost);
        } else if (node->isSelection && node->expenseId >= 0) {
            // A selectable option shows the price of that option, whether or not it is chosen.
            // Options of other categories keep the value they have.
            const int id = node->expenseId;
            if (id == E::ID_PET || id == E::ID_VACATION || id == E::ID_HOUSING || id == E::ID_TRANSPORT)
                node->setValue(s.calcExpensesById(id, mode, quint32(node->expenseIdValue)));
        } else if (node->expenseId >= 0 && (node->itemJustVisibleInFuture || node->isStepper)) {
            double value = 0;
            bool gross = true;
            switch (node->expenseId) {
            case E::ID_PET: value = s.getPetExpense(mode); break;
            case E::ID_VACATION: value = s.getVacationExpense(mode); break;
            case E::ID_HOUSING: value = s.getHousingExpense(mode); break;
            case E::ID_TRANSPORT: value = s.getTransportExpense(mode); break;
            case E::ID_FAMILY: value = s.getFamilyExpense(mode); gross = false; break;
            case E::ID_INCOME_SALARY: value = s.salary(); break;
            case E::ID_ADDITIONAL_INCOME: value = s.additionalIncome(); break;
            case E::ID_INCOME_STATUTORY_PENSION: value = s.svPension(); break;
            case E::ID_INCOME_OCCUPATIONAL_PENSION: value = s.companyPension(); break;
            case E::ID_INCOME_DEFERRED_COMPENSATION_CURRENT: value = s.previousDcBenefits(); break;
            case E::ID_INCOME_DEFERRED_COMPENSATION_FUTURE: value = s.onwardDcBenefits(); break;
            case E::ID_INCOME_ADDITIONAL_MONTHLY_PENSION: value = s.additionalPensionMonthly(); break;
            case E::ID_INCOME_CAPTIAL_SERVICES: value = s.additionalInvestmentAsPension(); break;
            case E::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM: value = s.firstClaimAmount(); break;
            case E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM: value = s.secClaimAmount(); break;
            case E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO: value = s.secClaimAmountTwo(); break;
            case E::ID_INCOME_CAPITAL_CHANGE_CURRENT: value = s.previousKapitalWandlungAsPension(); break;
            case E::ID_INCOME_CAPITAL_CHANGE_FUTURE: value = s.onwardKapitalWandlungAsPension(); break;
            // Skips the assignments below, so a row with an id not listed here keeps its value,
            // start value and step count.
            default: continue;
            }
            // The amount becomes the new base for the steppers and the count restarts at 0. With a
            // base of 200 and a factor of 50, the next plus gives 250; without the reset, earlier
            // steps would be added a second time.
            node->setValue(value);
            node->startValue = value;
            node->setStepperCount(0);
            if (gross)
                node->setValueBrutto(value);
        }
    }
}

// Marks the rows that match the user's stored choices in the current mode. It works on leaves and
// recurses through nodes with children; rows without an expense id are skipped.
void OffCanvasLayerViewMediator::initSelection(const CalcListPtr& list)
{
    if (!list)
        return;
    for (const CalcListNode& node : *list) {
        if (node->children) {
            initSelection(node->children);
            continue;
        }
        if (node->expenseId == E::NULL_ID)
            continue;
        const int selection = _quorbService->getSelectionForId(node->expenseId, _isFuture);
        // An amount entered by hand counts only while no option is chosen for the category. The
        // row is then selected if the amount is above 0; with an option chosen, it is left
        // untouched.
        if (node->customRendererType == VO::CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE) {
            if (selection == E::NULL_ID) {
                const int manual = _quorbService->getManualValueForId(node->expenseId, _isFuture);
                node->setValue(manual);
                node->setSelected(manual > 0);
            }
        } else if (node->expenseIdValue != E::NULL_ID) {
            // Option rows of one category share the expense id and differ in expenseIdValue, so
            // the row whose value equals the stored choice is selected and its siblings are
            // cleared.
            node->setSelected(selection == node->expenseIdValue);
        }
    }
}

// --- taps ----------------------------------------------------------------------------

void OffCanvasLayerViewMediator::setBreadCrumbPath(const CalcListDataVO& node)
{
    const int kind = node.customRendererType;
    QString path;
    // The add-new row and the gender choices get a fixed path made from two string resources,
    // whatever their parents are.
    if (kind == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM || kind == VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL) {
        path = CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamily")) + QStringLiteral(" < ") +
               CalculatorModel::text(QStringLiteral("@strings/calcCategoryFamilyAddNewBreadCrumbLabel"));
    } else {
        QStringList parts;
        if (node.goDeeper && !node.breadCrumbLabel().isEmpty())
            parts.prepend(node.breadCrumbLabel());
        // Climbs to the root and puts each label in front, so the outermost level comes first: a
        // node labelled B below A gives "A < B". Levels that cannot be opened or have no label are
        // left out.
        for (CalcListNode p = node.parent(); p; p = p->parent())
            if (p->goDeeper && !p->breadCrumbLabel().isEmpty())
                parts.prepend(p->breadCrumbLabel());
        path = parts.join(QStringLiteral(" < "));
    }
    panel().updateBreadCrumbLabel(path);
}

// Sets the breadcrumb first and then acts on the kind of row: open a level, add a family member,
// choose a gender or select an option. The add-new row is excluded from the first case so that it
// reaches the family editor even if it has children.
void OffCanvasLayerViewMediator::onItemClick(const CalcSideBarEvent& e)
{
    const CalcListNode node = e.node();
    if (!node)
        return;
    if (!node->hasChildren() && !node->isSelection && !node->goDeeper)
        panel().removeBreadCrumb();
    else
        panel().addBreadCrumb(BACK_LABEL);
    setBreadCrumbPath(*node);

    const int kind = node->customRendererType;
    if (node->goDeeper && node->hasChildren() && kind != VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM) {
        refreshListContent(node->children);
    } else if (kind == VO::CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM) {
        _family->onAddNewRowTap(node);
    } else if (kind == VO::CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL) {
        _family->onGenderTap(node, _isFuture);
    } else if (node->isSelection) {
        // Options behave like radio buttons: the tapped one is selected and written to the
        // service, then every other row in the shown list is cleared, before the sums are read
        // again.
        node->setSelected(true);
        writeToService(*node);
        if (_lastDataList)
            for (const CalcListNode& other : *_lastDataList)
                if (other != node)
                    other->setSelected(false);
        refreshValues();
    }
}

// Shows the list one level up, found through the first row's parentList(). At the top level there
// is none, so only the breadcrumb is removed.
void OffCanvasLayerViewMediator::goBack()
{
    OffCanvasLayerView& p = panel();
    if (!_lastDataList || _lastDataList->empty() || !_lastDataList->front()->parentList()) {
        p.removeBreadCrumb();
        return;
    }
    const CalcListPtr parentList = _lastDataList->front()->parentList();
    if (!parentList->empty()) {
        // If the parent list has no list above it, the user is returning to the top level, where
        // no breadcrumb belongs.
        const CalcListPtr grand = parentList->front()->parentList();
        if (!grand || grand->empty())
            p.removeBreadCrumb();
    }
    refreshListContent(parentList);
    // _lastDataList is read again because refreshListContent() may have shown a different list
    // from the parent that was asked for.
    if (!_lastDataList || _lastDataList->empty())
        return;
    const CalcListNode& first = _lastDataList->front();
    if (const CalcListPtr up = first->parentList(); up && !up->empty())
        setBreadCrumbPath(*first);
}

void OffCanvasLayerViewMediator::onStepperPlus(const CalcSideBarEvent& e)
{
    const CalcListNode node = e.node();
    if (!node)
        return;
    node->setStepperCount(node->stepperCount() + 1);
    node->setSelected(true);
    // Computed from the start value and not added to the current value: start 200, factor 50 and
    // count 2 give 300. updateCostPositions() may move the start and reset the count between two
    // taps; the result continues from the same amount.
    node->setValue(node->startValue + node->factor * node->stepperCount());
    node->setValueBrutto(node->value());
    writeToService(*node);
    refreshValues();
}

// Does nothing at 0 or below, and the negated comparison also stops NaN. The value is held at 0
// while the count is not: start 30, factor 50 and count -1 give 0, and the next plus returns to 30
// unless the start was reset meanwhile.
void OffCanvasLayerViewMediator::onStepperMinus(const CalcSideBarEvent& e)
{
    const CalcListNode node = e.node();
    if (!node || !(node->value() > 0))
        return;
    node->setStepperCount(node->stepperCount() - 1);
    node->setSelected(true);
    node->setValue(std::max(0.0, node->startValue + node->factor * node->stepperCount()));
    node->setValueBrutto(node->value());
    writeToService(*node);
    refreshValues();
    // A row stepped down to 0 no longer counts as chosen. This follows the write, so the service
    // has already received the 0.
    if (node->value() == 0)
        node->setSelected(false);
}

void OffCanvasLayerViewMediator::onSubTotalPlus(const CalcSideBarEvent& e)
{
    stepSubTotal(e.node(), 1);
}

void OffCanvasLayerViewMediator::onSubTotalMinus(const CalcSideBarEvent& e)
{
    stepSubTotal(e.node(), -1);
}

// Changes a category's total by hand, which takes the place of the single choices in the shown
// list. NaN starts as 0, and the result cannot fall below 0.
void OffCanvasLayerViewMediator::stepSubTotal(const CalcListNode& node, double direction)
{
    if (!node)
        return;
    if (std::isnan(node->value()))
        node->setValue(0);
    // The count multiplies the step, so 0 would leave the total unchanged. With a count of 3, one
    // call moves the total by three times VALUE_COUNT_STEP.
    if (node->accelerationCount == 0)
        node->accelerationCount = 1;
    const double value = node->value() + direction * VALUE_COUNT_STEP * node->accelerationCount;
    node->setValue(std::max(0.0, value));
    _family->setAside(node, _lastDataList);
    writeTotalByHand(*node);
    if (_lastDataList)
        for (const CalcListNode& other : *_lastDataList) {
            // Clears each row of the list, the total's own row included if it is there; only the
            // row for the user stays selected. Step counts restart at 0 as well.
            other->setSelected(other->uniqueIdentifier == VO::FAM_ME_ITEM);
            other->setStepperCount(0);
        }
    refreshValues();
}

// Only updates the amount beside the breadcrumb and writes nothing to the service. An event
// without "subTotal" shows 0.
void OffCanvasLayerViewMediator::onSubTotalChange(const CalcSideBarEvent& e)
{
    panel().updateBreadCrumbValue(e.values().value(QStringLiteral("subTotal")).toDouble());
}

// Expense categories are written as the chosen option, income rows as an amount. Ids without a
// case are dropped silently, so a new kind of row needs its own case here and in
// updateCostPositions().
void OffCanvasLayerViewMediator::writeToService(const CalcListDataVO& node)
{
    QuorbService& s = *_quorbService;
    const bool mode = _isFuture;
    // A negative value is raised to 0 before the conversion, since -1 as quint32 would turn into
    // 4294967295.
    const auto option = quint32(std::max(0, node.expenseIdValue));
    const double value = orZero(node.value());
    switch (node.expenseId) {
    case E::ID_PET: s.setPetExpenseById(option, mode); break;
    case E::ID_TRANSPORT: s.setTransportExpenseById(option, mode); break;
    case E::ID_HOUSING: s.setHousingExpenseById(option, mode); break;
    case E::ID_VACATION: s.setVacationExpenseById(option, mode); break;
    case E::ID_INCOME_SALARY: s.setSalary(value); break;
    case E::ID_ADDITIONAL_INCOME: s.setAdditionalIncome(value, mode); break;
    case E::ID_INCOME_STATUTORY_PENSION: s.setSvPension(value, mode); break;
    case E::ID_INCOME_OCCUPATIONAL_PENSION: s.setOccupationalPension(value, mode); break;
    case E::ID_INCOME_OCCUPATIONAL_PENSION_FIRST_CLAIM: s.setFirstClaimAmount(value, mode); break;
    case E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM: s.setSecondClaimAmount(value, mode); break;
    case E::ID_INCOME_OCCUPATIONAL_PENSION_SECOND_CLAIM_TWO: s.setSecondClaimAmountTwo(value, mode); break;
    case E::ID_INCOME_CAPTIAL_SERVICES: s.setAdditionalInvestmentAsPension(value, mode); break;
    case E::ID_INCOME_ADDITIONAL_MONTHLY_PENSION: s.setAdditionalPensionMonthly(value, mode); break;
    case E::ID_INCOME_CAPITAL_CHANGE_CURRENT: s.setPreviousKapitalWandlungAsPension(value); break;
    default: break;
    }
}

// The counterpart of writeToService() for totals: it stores an amount for the category instead of
// an option number, and covers the five expense categories only.
void OffCanvasLayerViewMediator::writeTotalByHand(const CalcListDataVO& node)
{
    QuorbService& s = *_quorbService;
    const bool mode = _isFuture;
    const double value = orZero(node.value());
    switch (node.expenseId) {
    case E::ID_PET: s.setPetExpense(value, mode); break;
    case E::ID_VACATION: s.setVacationExpense(value, mode); break;
    case E::ID_HOUSING: s.setHousingExpense(value, mode); break;
    case E::ID_FAMILY: s.setFamilyExpense(value, mode); break;
    case E::ID_TRANSPORT: s.setTransportExpense(value, mode); break;
    default: break;
    }
}

void OffCanvasLayerViewMediator::onAgePlus(const CalcSideBarEvent& e)
{
    if (e.node())
        _family->onAgeStep(e.node(), 1, _isFuture);
}

void OffCanvasLayerViewMediator::onAgeMinus(const CalcSideBarEvent& e)
{
    if (e.node())
        _family->onAgeStep(e.node(), -1, _isFuture);
}

void OffCanvasLayerViewMediator::onDelete(const CalcSideBarEvent& e)
{
    const CalcListNode& editor = e.node();
    if (!editor)
        return;
    // The way back leads through the member's nodes, which the delete
    // unhooks from the family: they stay alive until the way back is taken.
    [[maybe_unused]] const CalcListNode gender = editor->parent();
    [[maybe_unused]] const CalcListNode member = gender ? gender->parent() : nullptr;
    [[maybe_unused]] const CalcListPtr memberChildren = editor->parentList();
    _family->onDelete(editor, _isFuture);
    // goBack() finds its way through the lists of the removed member, so it has to run while the
    // three locals above still hold them.
    goBack();
}

// --- help ------------------------------------------------------------------------------

void OffCanvasLayerViewMediator::onHelp(const CalcSideBarEvent&)
{
    openHelp(_isFuture);
}

// Opens the tour at the current _helpPartIndex, which ending the tour, closing the panel and
// logging out set to 0. The mode is stored so that the tour keeps its own pages even if _isFuture
// changes while it is open.
void OffCanvasLayerViewMediator::openHelp(bool forFuture)
{
    _lastHelpWasForFuture = forFuture;
    // Fixed now, for the dots and for the end of the tour alike.
    _helpPageCount = forFuture || _switchToFutureBtnEnabled ? 3 : 4;
    panel().openHelpOverlay(forFuture, _helpPageCount);
    showHelpPage();
}

void OffCanvasLayerViewMediator::showHelpPage()
{
    if (_lastHelpWasForFuture)
        panel().showFutureHelpPart(_helpPartIndex);
    else
        panel().showHelpPart(_helpPartIndex);
}

void OffCanvasLayerViewMediator::onHelpOverlayClick(const CalcSideBarEvent&)
{
    // With three pages, the first two taps show index 1 and 2, and the third raises the index to 3
    // and ends the tour.
    ++_helpPartIndex;
    if (_helpPartIndex >= _helpPageCount)
        endHelp();
    else
        showHelpPage();
}

// Besides closing the overlay, this gives the panel's future button the state the mediator holds
// for it.
void OffCanvasLayerViewMediator::endHelp()
{
    _helpPartIndex = 0;
    panel().disposeHelp();
    panel().setEnableSwitchToFutureBtn(_switchToFutureBtnEnabled);
}

// Present and future each have a stored flag, so each tour opens by itself once. The flag is set
// as soon as the tour opens, so one that is broken off does not come back on its own.
void OffCanvasLayerViewMediator::firstTimeHelp(bool forFuture)
{
    const QString& key = forFuture ? FUTURE_HELP_KEY : HELP_KEY;
    if (_store.flag(key))
        return;
    openHelp(forFuture);
    _store.setFlag(key, true);
}

void OffCanvasLayerViewMediator::onInfoIcon(const CalcSideBarEvent& e)
{
    // The overlay is opened before the item is highlighted in it. Missing entries in the event
    // turn into id 0 and an empty text.
    panel().openInfoOverlay();
    panel().highlightItem(e.values().value(QStringLiteral("id")).toInt(),
                          e.values().value(QStringLiteral("infoText")).toString());
}
