#pragma once

#include "platform/Mediator.h"

#include <QString>

// Shows the logged-in user's report state on the screen each time it enters,
// opens the report with the platform when the screen asks for it, and slides
// the screen aside together with the main menu.
class OpenPDFViewMediator : public Mediator
{
public:
    void onRegister() override;
    void onRemove() override;

    // The copy shared on Android, made afresh at every opening so that it is
    // never an older report: "shared/" in the app's cache folder.
    static QString freshShareCopy(const QString& report);

private:
    void openReport();
    void listenToTheMenu();
    void slideTo(double x);

    bool _menuOnTheLeft = true;
    double _slideDistance = 0;
};
