#pragma once

#include "platform/Mediator.h"

#include <QString>
#include <functional>
#include <memory>

class MainMenuView;
#include "shell/NavigationEvent.h"

// Builds the main menu after each login, slides it in and out, changes its
// columns, dims the video entry while a package it needs is missing, and
// turns a chosen entry into one pending request that is sent 50 ms after
// the menu's slide-out has ended (or the download dialog of a locked
// package, or the dashboard when a web page has no network).
class MainMenuViewMediator : public Mediator
{
public:
    void onRegister() override;
    void onRemove() override;

private:
    MainMenuView& menu();
    void slideIn();
    void slideOut(std::function<void()> onEnd);
    void onChoice(const NavigationEvent& event);
    void afterSlideOut();
    void onSwitchView(quint32 to);
    void onLayout();
    qreal stageWidth();

    bool _hidden = true;
    bool _wizardLocked = false;
    bool _videosLocked = false;
    qreal _width = 0;
    std::unique_ptr<NavigationEvent> _pending;
    quint32 _pendingTarget = 0;
    QString _pendingReferral;
    quint64 _pendingCall = 0;
};
