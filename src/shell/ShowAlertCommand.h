#pragma once

#include "platform/AsyncCommand.h"

// A step of the command sequences that ends in a message for the user: shows
// the text of the resource id named "messageId" in an alert titled with the
// brand's hint title, and completes with success at once, without waiting
// for the user to close the alert.
class ShowAlertCommand : public AsyncCommand
{
public:
    static inline const QString MESSAGE_ID = QStringLiteral("messageId");
    static inline const QString TITLE_ID = QStringLiteral("@strings/dialogHintTitle");

    void execute() override;
};
