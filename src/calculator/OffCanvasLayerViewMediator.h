#pragma once

#include "calculator/CalcFamilyEditor.h"
#include "calculator/CalcListDataVO.h"
#include "calculator/LocalPropertiesStore.h"
#include "platform/Mediator.h"

#include <memory>

class CalcSideBarEvent;
class CalculatorModel;
class OffCanvasLayerView;
class QuorbService;

// The calculator panel's controller, one for the app's whole run. It owns
// the mode (today or the pension start), decides which list the panel shows,
// fills the list nodes from the pension service, writes every edit back to
// the service by expense or income id, opens and closes the panel and runs
// the help tours. The family rows follow CalcFamilyEditor's rules.
class OffCanvasLayerViewMediator : public Mediator
{
public:
    static constexpr int MAX_CHILDREN = CalcFamilyEditor::MAX_CHILDREN;
    static constexpr double VALUE_COUNT_STEP = 10;
    static inline const QString HELP_KEY = QStringLiteral("calcHelpOverlayAlreadyOpened");
    static inline const QString FUTURE_HELP_KEY = QStringLiteral("calcFutureHelpOverlayAlreadyOpened");
    static inline const QString BACK_LABEL = QStringLiteral("Zurück");

    // The calculator's mode, read by the panel and its rows; only this class writes it.
    static bool isFuture() { return _isFuture; }

    OffCanvasLayerViewMediator();
    ~OffCanvasLayerViewMediator() override;

    void onRegister() override;

    void refreshCurrentListView();
    void setCompanyPensionSubItems(CalcList subItems);
    void setSwitchToFutureBtnEnabled(bool enabled);
    void addNewFamilyItem(int gender, double age) { _family->addNewFamilyItem(gender, age); }
    void removeFamilyItem(const CalcListNode& vo) { _family->removeFamilyItem(vo); }

    // --- state, for tests ---------------------------------------------------
    const CalcListPtr& lastDataList() const { return _lastDataList; }
    int helpPartIndex() const { return _helpPartIndex; }
    int helpPageCount() const { return _helpPageCount; }
    bool wizardLock() const { return _wizardLock; }
    bool switchToFutureBtnEnabled() const { return _switchToFutureBtnEnabled; }
    CalcFamilyEditor& family() const { return *_family; }

private:
    OffCanvasLayerView& panel() const;
    void listenOnBus();
    void listenOnService();
    void listenOnPanel();
    void onPanel(const QString& type, void (OffCanvasLayerViewMediator::*handler)(const CalcSideBarEvent&));

    void setupForUser();
    void buildClaims();
    void prepare();
    void openByNavigation();
    void openOverWizard();
    void close();
    void hidePanel();
    void backToWizard();
    void switchMode(bool future);
    void showTab(int tab);

    void refreshListContent(const CalcListPtr& list);
    void refreshValues();
    // Income, expenditure and their difference of the mode, as the service has them now.
    void showTotals();
    void updateCostPositions(const CalcListPtr& list);
    void initSelection(const CalcListPtr& list);
    void rebuildFamily(bool fromService = false);
    void goBack();
    void setBreadCrumbPath(const CalcListDataVO& node);
    void writeToService(const CalcListDataVO& node);
    void writeTotalByHand(const CalcListDataVO& node);

    void onItemClick(const CalcSideBarEvent& e);
    void onStepperPlus(const CalcSideBarEvent& e);
    void onStepperMinus(const CalcSideBarEvent& e);
    void onSubTotalPlus(const CalcSideBarEvent& e);
    void onSubTotalMinus(const CalcSideBarEvent& e);
    void stepSubTotal(const CalcListNode& node, double direction);
    void onSubTotalChange(const CalcSideBarEvent& e);
    void onAgePlus(const CalcSideBarEvent& e);
    void onAgeMinus(const CalcSideBarEvent& e);
    void onDelete(const CalcSideBarEvent& e);
    void onHelp(const CalcSideBarEvent& e);
    void onHelpOverlayClick(const CalcSideBarEvent& e);
    void onInfoIcon(const CalcSideBarEvent& e);
    void openHelp(bool forFuture);
    void showHelpPage();
    void firstTimeHelp(bool forFuture);
    void endHelp();

    static bool _isFuture;

    CalculatorModel* _calcModel = nullptr;
    QuorbService* _quorbService = nullptr;
    std::unique_ptr<CalcFamilyEditor> _family;
    LocalPropertiesStore _store;
    CalcListPtr _currentIncomeList;
    CalcListPtr _currentOutgoingList;
    CalcListPtr _lastDataList;
    int _helpPartIndex = 0;
    int _helpPageCount = 0;
    bool _lastHelpWasForFuture = false;
    bool _switchToFutureBtnEnabled = false;
    bool _wizardLock = false;
};
