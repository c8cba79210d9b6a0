#pragma once

#include "platform/Event.h"
#include "platform/ListenerScope.h"
#include "services/FigureReport.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

// Records, a fixed today and an event log for the pension service's tests.
namespace servicetest {

// Every test computes against this day.
inline DumbDate fixedToday()
{
    return DumbDate(2025, 7, 1);
}

inline QJsonObject child(const char* dateOfBirth, const char* sex = "m")
{
    return QJsonObject{{"ChildFirstName", "Kim"}, {"ChildDateOfBirth", dateOfBirth}, {"ChildSex", sex}};
}

// A single employee born 1983: regular pension start in 2050, 25 years ahead.
inline QJsonObject singleRecord()
{
    return QJsonObject{{"FirstName", "Eva"},     {"LastName", "Muster"}, {"Sex", "w"},
                       {"DateOfBirth", "15.03.1983"}, {"FamilyStatus", 0}, {"BeforeTax", 4200},
                       {"RV_EINKOMMEN", 50400}, {"PensBenefits", 310}, {"dcName", "VO2004"}};
}

inline QJsonObject marriedRecord(const char* partnerBirth, QJsonArray children = {})
{
    QJsonObject record = singleRecord();
    record["FamilyStatus"] = 1;
    record["mpDateOfBirth"] = partnerBirth;
    record["mpSex"] = "m";
    record["Children"] = children;
    return record;
}

inline QString text(const QJsonObject& record)
{
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

inline const QStringList& allEventTypes()
{
    static const QStringList types{QuorbEvent::SETUP_COMPLETE, QuorbEvent::EXPENSES_CHANGED,
                                   QuorbEvent::INCOME_CHANGED, QuorbEvent::REQUEST_FAMILY_SYNC,
                                   QuorbEvent::FAMILY_CHANGED};
    return types;
}

// Short names of the events, in the order they were heard.
class EventLog
{
public:
    explicit EventLog(QuorbService& service)
    {
        for (const QString& type : allEventTypes())
            _scope.listen(service, type, [this](const Event& e) { _types.append(e.type().section('.', 1)); });
    }
    QStringList take() { return std::exchange(_types, {}); }

private:
    ListenerScope _scope;
    QStringList _types;
};

// Every figure the service hands out, for comparing two states.
inline QJsonObject figures(QuorbService& service)
{
    return FigureReport::collect(service);
}

inline std::vector<std::pair<double, bool>> members(const FamilyDAO& family)
{
    std::vector<std::pair<double, bool>> result;
    for (const auto& m : family.vecFamilyMembers)
        result.emplace_back(m.age, m.isPartner);
    return result;
}

class ServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { Today::setToday(fixedToday()); }
    void TearDown() override { Today::setToday(std::nullopt); }

    QuorbService service;
};

} // namespace servicetest
