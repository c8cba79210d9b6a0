/*
 * Connects the conversion panel with the pension service. A complete set-up builds or reuses the
 * model's lists, hands them to the panel and sets _setUp; from then on slider moves and income or
 * expense changes run through setValues, which gives the amount to the service and reads the
 * figures back into the shared records, and a redraw follows. Logout clears _setUp until the next
 * set-up. Navigation notices open, hide or slide the panel, with _open telling whether a tap on
 * the dimmed dashboard concerns it.
 */
#include "calculator/conversion/OffCanvasConversionLayerMediator.h"

#include "calculator/conversion/ConversionModel.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "quorbmath/api/VersorgungVO.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuView.h"

#include <cmath>

namespace {

using VO = CalcConsiderationConversionVO;

// The share of the pension from past capital conversion, by the coverage
// record's rule: its part of the gross pensions times the covered share.
double pastCapitalShare(const QuorbService& s, const VersorgungVO& coverage)
{
    const double gross = s.pensionsBrutto();
    // Either zero gives a share of zero, and the first check also avoids a division by zero.
    // Otherwise 100 out of 2000 gross at a gap of 20 gives 0.05 * 80 = 4.
    if (gross == 0 || s.totalExpensesFuture() == 0)
        return 0;
    return s.previousKapitalWandlungAsPension() / gross * (100 - coverage.versorgungsLueckePercentage());
}

} // namespace

OffCanvasConversionLayerView& OffCanvasConversionLayerMediator::panel() const
{
    return view<OffCanvasConversionLayerView>();
}

void OffCanvasConversionLayerMediator::onRegister()
{
    // Both pointers are set before the listeners, as listenOnService dereferences the service and
    // the handlers use both.
    _convModel = &inject<ConversionModel>();
    _quorbService = &inject<QuorbService>();
    listenOnService();
    listenOnPanel();
    listenOnBus();
}

void OffCanvasConversionLayerMediator::onRemove()
{
    // A slide still running would go on moving the view after its mediator is gone.
    Tween::killTweensOf(&viewComponent());
}

void OffCanvasConversionLayerMediator::listenOnService()
{
    QuorbService& service = *_quorbService;
    listeners().listen(service, QuorbEvent::SETUP_COMPLETE, [this](const Event&) { onQuorbSetupComplete(); });
    listeners().listen(service, QuorbEvent::INCOME_CHANGED, [this](const Event&) { onFinanceChange(); });
    listeners().listen(service, QuorbEvent::EXPENSES_CHANGED, [this](const Event&) { onFinanceChange(); });
}

void OffCanvasConversionLayerMediator::listenOnPanel()
{
    using C = ConversionSideBarEvent;
    addViewListener(C::ON_SLIDER_CHANGE, [this](const Event&) { onSliderChange(); });
    addViewListener(C::ON_HELP_BTN_CLICK, [this](const Event&) { openHelp(); });
    addViewListener(C::ON_HELP_OVERLAY_CLICK, [this](const Event&) { onHelpOverlayClick(); });
    addViewListener(C::ON_INFO_ICON_CLICK, [this](const Event& e) {
        const auto* event = e.as<ConversionSideBarEvent>();
        if (!event)
            return;
        panel().openInfoOverlay();
        panel().highlightItem(event->values().value(QStringLiteral("id")).toInt(),
                              event->values().value(QStringLiteral("infoText")).toString());
    });
    addViewListener(C::ON_INFO_OVERLAY_CLICK, [this](const Event&) { panel().disposeHelp(); });
    addViewListener(C::ON_CLOSE_BTN_CLICK, [this](const Event&) { close(); });
}

void OffCanvasConversionLayerMediator::listenOnBus()
{
    using N = NavigationEvent;
    addContextListener(N::SWITCH_VIEW, [this](const Event& e) { onSwitchView(e.as<N>()->to()); });
    addContextListener(N::DASHBOARD_BLUROVERLAY_CLICKED, [this](const Event&) { close(); });
    addContextListener(N::SHOW_MAIN_MENU, [this](const Event&) { slideWithMenu(true); });
    addContextListener(N::HIDE_MAIN_MENU, [this](const Event&) { slideWithMenu(false); });
    addContextListener(SecurityEvent::LOGOUT_RESPONSE, [this](const Event&) {
        // The next login's set-up sends notices before it is complete.
        _setUp = false;
        hide();
        // The snapshot is a picture of this user's figures.
        panel().dropOverlays();
    });
}

// --- set-up and computing ------------------------------------------------------

void OffCanvasConversionLayerMediator::onQuorbSetupComplete()
{
    QuorbService& s = *_quorbService;
    OffCanvasConversionLayerView& p = panel();
    const bool kapitalWandler = s.isKapitalWandler();
    // A user of the other variant gets that variant's texts.
    _convModel->dropListsUnlessBuiltFor(kapitalWandler);
    // For the same variant the lists of the last login are reused, and setValues below overwrites
    // their figures.
    _convModel->createChartData(kapitalWandler);
    _convModel->createListData(kapitalWandler);
    _setUp = true;
    p.setChartData(*_convModel->chartData());
    p.setListData(*_convModel->listData());
    p.setRecommendedSliderValueLabel(kapitalWandler
                                         ? QStringLiteral("@strings/calcCCRecommendedSliderValueCaptialChange")
                                         : QStringLiteral("@strings/calcCCRecommendedSliderValue"));
    p.setRoundValue(s.dcSuggestionStepSize());
    // The amount comes straight from the service, because the slider gets it only a few lines
    // further down.
    setValues(s.initialConversionValue());
    p.setSliderMinValue(s.minimumDCAmount());
    p.setSliderMaxValue(s.maximumDCAmount());
    p.setSliderValue(s.initialConversionValue());
    p.init();
    // A built panel redraws only on request.
    p.updateChart();
    p.setSliderKnobTextfieldVisibility(true);
    updateUserIcon();
}

// Changes the records in place and does not redraw the chart; callers follow it with updateChart.
void OffCanvasConversionLayerMediator::setValues(double amount)
{
    QuorbService& s = *_quorbService;
    // The service learns the amount first, so that the figures read below belong to it.
    s.updateConversionValue(amount);
    const VersorgungVO coverage = s.calcDiagrammVO();
    // The indexes below are fixed, so a list of another length, or none yet, is left alone.
    if (const auto& segments = _convModel->chartData(); segments && segments->size() == 6) {
        const bool capital = s.isKapitalWandler();
        const auto& seg = *segments;
        seg[VO::ID_PENSION]->value = coverage.svPensionPercentage();
        seg[VO::ID_OPERATIONAL_PENSION]->value = coverage.companyPensionPercentage();
        // Entries 2 and 3 carry other labels in the capital variant. The current deferred
        // compensation then moves from entry 3 to entry 2, and entry 3 takes the share from past
        // capital conversion.
        seg[2]->value = capital ? coverage.deferredCompensationCurrentPercentage() : coverage.additionalIncomePercentage();
        seg[3]->value = capital ? pastCapitalShare(s, coverage) : coverage.deferredCompensationCurrentPercentage();
        seg[4]->value = coverage.deferredCompensationPercentage();
        seg[VO::ID_SUPPLYGAP]->value = coverage.versorgungsLueckePercentage();
    }
    if (const auto& rows = _convModel->listData(); rows && rows->size() == 3) {
        (*rows)[0]->setValue(s.supplyTargetValue());
        (*rows)[1]->setValue(s.calcFutureNettoWithoutFutureDC());
        (*rows)[2]->setValue(s.calcFutureNettoPension());
    }
    panel().setRecommendedSliderValue(s.getSupplyTargetClosingValue());
    panel().setTotalValue(s.getSupplyTargetGapValue());
}

void OffCanvasConversionLayerMediator::onSliderChange()
{
    if (!_setUp)
        return;
    OffCanvasConversionLayerView& p = panel();
    setValues(p.sliderValue());
    p.updateChart();
    // The caption marks the initial amount and goes as soon as the slider stands anywhere else.
    p.setSliderKnobTextfieldVisibility(p.sliderValue() == _quorbService->initialConversionValue());
}

void OffCanvasConversionLayerMediator::onFinanceChange()
{
    // Notices of a set-up still under way (or of the last user's) would
    // compute with the last login's amount.
    if (!_setUp)
        return;
    // The amount on the slider stays; the figures for it are computed anew.
    setValues(panel().sliderValue());
    panel().updateChart();
    updateUserIcon();
}

void OffCanvasConversionLayerMediator::updateUserIcon()
{
    QuorbService& s = *_quorbService;
    // The upper-case sex and the age end the key: "m" and 40 give M40.
    panel().setUserIcon(USER_ICON_STUB + s.sex().toUpper() + QString::number(s.normalizedAge()));
}

// --- opening, closing, the menu ------------------------------------------------

void OffCanvasConversionLayerMediator::onSwitchView(quint32 to)
{
    // A switch to the dashboard itself changes nothing here, so the panel stays as it is; a switch
    // to any other target hides it.
    if (to == NavigationEvent::TARGET_CONVERSION_CALCULATOR_OVERLAY) {
        _open = true;
        panel().show({});
        firstTimeHelp();
    } else if (to != NavigationEvent::TARGET_DASHBOARD) {
        hide();
    }
}

void OffCanvasConversionLayerMediator::hide()
{
    _open = false;
    panel().hide({});
}

void OffCanvasConversionLayerMediator::close()
{
    // A tap on the dashboard's dimmed layer also comes while another panel is open.
    if (!_open)
        return;
    // Cleared before the dispatch, so that a close notice set off by it stops at the check above.
    _open = false;
    OffCanvasConversionLayerView& p = panel();
    const double stageW = p.stage() ? p.stage()->stageWidth() : 0;
    const bool right = p.mainMenuPosition() == QLatin1String("right");
    // With the menu at the right the panel leaves over the left edge: a width of 400 ends at x
    // -400. Otherwise it goes to the stage width, past the right edge.
    slideTo(right ? -p.panelWidth() : stageW, MainMenuView::slideMs(), QStringLiteral("quintOut"));
    dispatch(NavigationEvent(NavigationEvent::OFFCANVAS_CLOSED));
    if (p.isSmartphone())
        p.hide({});
}

void OffCanvasConversionLayerMediator::slideWithMenu(bool menuShown)
{
    OffCanvasConversionLayerView& p = panel();
    const double stageW = p.stage() ? p.stage()->stageWidth() : 0;
    const bool right = p.mainMenuPosition() == QLatin1String("right");
    double x = stageW;
    // With the menu at the right, the panel makes way to the left while the menu shows and returns
    // to 0 after.
    if (right)
        x = menuShown ? -p.panelWidth() : 0;
    slideTo(x, MainMenuView::slideMs(), QStringLiteral("linear"));
}

void OffCanvasConversionLayerMediator::slideTo(double x, qint64 ms, const QString& ease)
{
    OffCanvasConversionLayerView& p = panel();
    // Two slides at once would both write x, so a new one replaces the old, also when x is set
    // without a tween.
    Tween::killTweensOf(&p);
    if (ms <= 0) {
        p.setX(x);
        return;
    }
    Tween::to(&p, ms, {{QStringLiteral("x"), x}}, Tween::Options::eased(ease));
}

// --- help --------------------------------------------------------------------

QString OffCanvasConversionLayerMediator::helpText(int page) const
{
    const QStringList keys = _quorbService->dcHelpLayerKeys();
    // A page without a key gets an empty text instead of an out-of-range access.
    if (page < 0 || page >= keys.size())
        return QString();
    return WhiteLabelContext::instance().getResource(QStringLiteral("@strings/") + keys.at(page)).toString();
}

void OffCanvasConversionLayerMediator::openHelp()
{
    // The count restarts, since an earlier round may have ended on a later page.
    _helpPageIndex = 0;
    panel().openHelpOverlay();
    panel().showHelpPart(0, helpText(0));
}

void OffCanvasConversionLayerMediator::onHelpOverlayClick()
{
    ++_helpPageIndex;
    // Pages count from 0, so the click on page HELP_PAGES - 1 closes the help.
    if (_helpPageIndex >= HELP_PAGES)
        panel().disposeHelp();
    else
        panel().showHelpPart(_helpPageIndex, helpText(_helpPageIndex));
}

void OffCanvasConversionLayerMediator::firstTimeHelp()
{
    // Before the set-up is complete the flag stays unset, so a later opening can still show the
    // help.
    if (!_setUp || _store.flag(HELP_KEY))
        return;
    openHelp();
    // Stored as soon as the help opens, whether or not the user pages to its end.
    _store.setFlag(HELP_KEY, true);
}
