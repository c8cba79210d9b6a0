#pragma once

#include "platform/AsyncCommand.h"

#include <QByteArray>
#include <optional>
#include <vector>

class MaintenanceNotification;

// Applies the stored maintenance file before a login: the first notice whose
// version and date windows hold the app's version and the present moment is
// shown as an alert, and a locking notice stops the login. Otherwise (also
// without a file, or with one that cannot be read) it sends
// "SecurityEvent.loginRequest" just before it completes with success.
class CheckMaintenanceFileCommand : public AsyncCommand
{
public:
    void execute() override;

    // The notices of a maintenance file, in file order; nothing when the text
    // is not a maintenance file with a list of notices.
    static std::optional<std::vector<MaintenanceNotification>> parseNotifications(const QByteArray& text);

private:
    bool allowsLogin(const std::vector<MaintenanceNotification>& notices);
    void finish(bool allowed);
};
