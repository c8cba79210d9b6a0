#pragma once

#include "platform/AsyncCommand.h"

#include <QString>

class QDate;
class QuorbService;
class ReplacementMapModel;

// Post-login step: writes the user's values for every placeholder of the
// video texts into the map, read from the pension service. Fails when the
// service holds no model (its set-up failed).
class CreateReplacementMapCommand : public AsyncCommand
{
public:
    void execute() override;

    static void fill(ReplacementMapModel& map, const QuorbService& service);
    // The forms of the values: "dd.MM.yyyy", the shortest plain decimal with
    // a point, "true"/"false".
    static QString dateText(const QDate& date);
    static QString numberText(double value);
    static QString booleanText(bool value);
};
