/*
 * Turns the pension service's answers into texts and stores them in the shared map under keys of
 * the form @name@. The work is done in one pass: execute fetches both objects, fill reads the
 * getters, and the three text helpers give dates, numbers and flags one fixed form whatever the
 * system's locale. An exception on the way ends the step with complete(false), otherwise it ends
 * with complete(true).
 */
#include "content/CreateReplacementMapCommand.h"

#include "content/ReplacementMapModel.h"
#include "services/QuorbService.h"
#include "shell/Debug.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <exception>

void CreateReplacementMapCommand::execute()
{
    Debug::info(this, QStringLiteral("init"));
    try {
        // Both the inject calls and the getters stand inside the try. Values set before a throw
        // stay in the map, since fill neither clears it first nor rolls back.
        fill(inject<ReplacementMapModel>(), inject<QuorbService>());
    } catch (const std::exception& error) {
        // The service holds no model when its set-up failed; that failure
        // was reported already, this step only fails with it.
        Debug::error(this, QString::fromUtf8(error.what()));
        complete(false);
        return;
    }
    Debug::info(this, QStringLiteral("done"));
    complete(true);
}

void CreateReplacementMapCommand::fill(ReplacementMapModel& map, const QuorbService& s)
{
    // Wraps the bare name, so "taxPart" is stored as "@taxPart@"; the names below are written
    // without the signs.
    auto set = [&map](const char* name, const QString& value) {
        map.setValue(QLatin1Char('@') + QLatin1String(name) + QLatin1Char('@'), value);
    };
    set("pensionAge", s.pensionAge() + QLatin1Char('n'));
    set("pensionStartDate", dateText(s.pensionStartDate()));
    set("difLongInsured", numberText(s.pensionReduction()));
    set("pensionStartAgeSuperLongInsured", s.pensionAgeSuperLongInsured());
    set("pensionStartDateLongInsured", dateText(s.pensionStartDateLongInsured()));
    set("pensionStartDateSuperLongInsured", dateText(s.pensionStartDateSuperLongInsured()));
    set("pensionStartDateDisabled", dateText(s.pensionStartDateDisabled()));
    set("optPension1", booleanText(!s.isOlderThan27YearsOld()));
    set("optPension2", booleanText(s.isBetween27and55YearsOld()));
    set("optPension3", booleanText(s.isOlderThan55YearsOld()));
    set("optPension4", booleanText(!s.isOlderThan55YearsOld()));
    set("taxPart", numberText(s.svRenteBesteuerungsanteil()));
    set("primaryCare", s.firstClaimName());
    set("subPension1", booleanText(!s.isOlderThan27YearsOld()));
    set("optPensionGap1", booleanText(false));
    set("optPensionGap2", booleanText(true));
    set("optPensionHandicapped1", booleanText(s.bornBefore1962()));
    set("optPensionHandicapped2", booleanText(s.bornAfter1961()));
    set("ageDisPensPensionHandicapped", s.ageDisPens());
    set("optHiBliLawOld", booleanText(s.marriedBefore2002() && s.bornBefore1962()));
    // Reduces to the exact opposite of optHiBliLawOld: false only if marriedBefore2002 and
    // bornBefore1962 both hold. optHiBliLawNew2 is no such opposite: it is true whenever lawNew is
    // false, and also when lawNew is true for a married user with mpAge up to 47.
    const bool lawNew = (s.marriedBefore2002() && !s.bornBefore1962()) || !s.marriedBefore2002();
    set("optHiBliLawNew", booleanText(lawNew));
    set("optHiBliLawNew2", booleanText(!(lawNew && (s.mpAge() > 47 || !s.isMarried()))));
    set("kVPVPercentage", numberText(std::round(s.kVPVSatzInPercentageForVideo() * 100) / 100));
}

QString CreateReplacementMapCommand::dateText(const QDate& date)
{
    // Day and month are padded to two digits: 1 March 2031 becomes "01.03.2031".
    return QLocale(QLocale::German).toString(date, QStringLiteral("dd.MM.yyyy"));
}

QString CreateReplacementMapCommand::numberText(double value)
{
    // Writes no trailing zeros, so 84.0 becomes "84" and 14.60 becomes "14.6".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString CreateReplacementMapCommand::booleanText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
