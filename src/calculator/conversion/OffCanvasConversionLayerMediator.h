#pragma once

#include "calculator/LocalPropertiesStore.h"
#include "platform/Mediator.h"

class ConversionModel;
class OffCanvasConversionLayerView;
class QuorbService;

// The deferred-compensation panel's controller, one for the app's whole run.
// Every change of the conversion amount (the slider) or of the user's income
// or expenses goes into the pension service, and the coverage shares, the
// three amounts, the recommended amount and the gap come back into the
// model's records and the panel. It also opens and closes the panel, runs
// the three help pages and the info overlay, shows the first-time help once
// per device and keeps the panel out of the main menu's way.
class OffCanvasConversionLayerMediator : public Mediator
{
public:
    static inline const QString HELP_KEY = QStringLiteral("calcConversionHelpOverlayAlreadyOpened");
    static inline const QString USER_ICON_STUB = QStringLiteral("iconCalcUser");
    static constexpr int HELP_PAGES = 3;

    void onRegister() override;
    void onRemove() override;

    int helpPageIndex() const { return _helpPageIndex; }
    // True from this login's set-up until the logout.
    bool isSetUp() const { return _setUp; }

private:
    OffCanvasConversionLayerView& panel() const;
    void listenOnService();
    void listenOnPanel();
    void listenOnBus();

    void onQuorbSetupComplete();
    void setValues(double amount);
    void onSliderChange();
    void onFinanceChange();
    void updateUserIcon();
    void onSwitchView(quint32 to);
    void firstTimeHelp();
    void openHelp();
    void onHelpOverlayClick();
    QString helpText(int page) const;
    void hide();
    void close();
    void slideWithMenu(bool menuShown);
    void slideTo(double x, qint64 ms, const QString& ease);

    ConversionModel* _convModel = nullptr;
    QuorbService* _quorbService = nullptr;
    LocalPropertiesStore _store;
    int _helpPageIndex = 0;
    bool _setUp = false;
    bool _open = false; // between an opening and the next closing or hiding
};
