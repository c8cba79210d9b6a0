#pragma once

#include "platform/ListenerScope.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class AfterFramePaint;
class DisplayObject;
class EventBus;
class Injector;
class NavigationEvent;
class ScreenTable;
struct ScreenSetup;
class Stage;

// Owns every screen, bar and slide-in panel of the context's screen table,
// kept by target id (bars need none). The bars and the panels are created
// once the first screen has been drawn, or at a switch before that (a panel
// also when one is asked for earlier), each screen once when it is first
// shown or asked for, so a start
// makes only the screen it shows before its first frame. One screen at a time stands in the screen container; a
// switch pushes the one it replaces onto the history, "goBack" pops it. The
// panels slide in over the current screen without touching either.
//
// On phone builds the player and the wizard want the stage landscape and all
// other screens portrait, and the calculator over the wizard wants the
// landscape stage shown turned (StageView::showTurned); the windows showing
// the stage follow. A rotation watch waits (for a bounded time)
// until the stage stands landscape before it tells the wizard. Tablet
// builds stay landscape throughout.
class ViewController
{
public:
    static constexpr qint64 ROTATION_CHECK_MS = 500;
    // Checks after the first before the rotation watch gives up (10 s).
    static constexpr int ROTATION_MAX_RECHECKS = 20;
    static constexpr qint64 WIZARD_ROTATED_DELAY_MS = 500;

    // The layout comes from the build (phone or tablet).
    explicit ViewController(Injector& injector);
    ViewController(Injector& injector, bool smartphone);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // Makes the screen and panel containers and starts listening. Called
    // once, after the brand's resources have loaded.
    void init();

    // The screen shown, -1 before the first switch.
    qint32 currentView() const { return _currentView; }
    // The last non-null referral that came with a "switchView".
    const QString& referral() const { return _referral; }
    void setReferral(const QString& referral) { _referral = referral; }

    // A screen shown in portrait asks for landscape (phone builds only).
    void turnLandscape();

    // The screen or panel held under a target id (a screen or the panels
    // not made yet are made now), or nullptr.
    DisplayObject* viewOf(quint32 targetId);
    // Bottom first; -1 stands for "no screen".
    const std::vector<qint32>& history() const { return _viewStack; }

private:
    void indexScreens(const ScreenTable& table);
    void createBars();
    void createOverlays();

    void onSwitchView(const NavigationEvent& event);
    void showView(quint32 id, bool saveHistory = true);
    void callViewChange(quint32 id, bool saveHistory);
    void showOverlay(quint32 id);
    void goBack();
    void onBootComplete();

    void turnStage(bool landscape);
    void showTurnedForThePanel(bool turned);
    void safeRotateStage(int recheck);
    void sendStageRotated();
    Stage& stage() const;

    Injector& _injector;
    EventBus& _bus;
    bool _smartphone;
    DisplayObject* _root = nullptr;
    // The screens' entries of the table by target id, and the panels.
    const ScreenTable* _screenTable = nullptr;
    QHash<quint32, size_t> _screenEntries;
    std::vector<DisplayObject*> _madeScreens;
    QHash<quint32, DisplayObject*> _panels;
    DisplayObject* _viewContainer = nullptr;
    DisplayObject* _overlayContainer = nullptr;
    bool _barsMade = false;
    bool _overlaysMade = false;
    std::unique_ptr<AfterFramePaint> _afterFirstScreen;
    std::vector<qint32> _viewStack;
    qint32 _currentView = -1;
    QString _referral;
    // Pending delayed calls end with the controller.
    QObject _timerContext;
    ListenerScope _listeners;
};
