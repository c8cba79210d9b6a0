#pragma once

#include "platform/Mediator.h"

#include <QString>
#include <memory>

// Shows the logged-in user's report state on the screen each time it enters,
// opens the report with the platform when the screen asks for it (and says
// in an alert where the file lies when nothing opens it), and slides the
// screen aside together with the main menu.
class OpenPDFViewMediator : public Mediator
{
public:
    static inline const QString NOT_OPENED_MESSAGE = QStringLiteral("@strings/openPDFNotOpenedMessage");

    void onRegister() override;
    void onRemove() override;

    // The copy shared on Android, made afresh at every opening so that it is
    // never an older report: "shared/" in the app's cache folder.
    static QString freshShareCopy(const QString& report);

private:
    void openReport();
    void tellNotOpened(const QString& report) const;
    void listenToTheMenu();
    void slideTo(double x);

    // The platform answers later; an answer after the mediator is gone is dropped.
    std::shared_ptr<int> _lifetime = std::make_shared<int>();
    bool _menuOnTheLeft = true;
    double _slideDistance = 0;
};
