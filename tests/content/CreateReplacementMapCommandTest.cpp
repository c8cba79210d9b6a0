// The placeholder map's flags filled from a logged-in employee: the age
// bands of the optional pension segments and the survivors'-pension law.
#include "content/CreateReplacementMapCommand.h"
#include "content/ReplacementMapModel.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The map of an employee on 1 July 2025, the record's other fields plain.
QHash<QString, QString> mapOf(QJsonObject record)
{
    // The ages under test depend on the current day, so it is pinned before the service sees the
    // record and set back to the real one after the fill; otherwise the fixed day would leak into
    // later tests.
    Today::setToday(DumbDate(2025, 7, 1));
    record.insert("FirstName", "Eva");
    record.insert("LastName", "Muster");
    record.insert("Sex", "w");
    record.insert("BeforeTax", 4200);
    // Only the cases about marriage bring their own status; the others count as 0.
    if (!record.contains("FamilyStatus"))
        record.insert("FamilyStatus", 0);
    QuorbService service;
    service.setup(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
    ReplacementMapModel map;
    CreateReplacementMapCommand::fill(map, service);
    Today::setToday(std::nullopt);
    return map.map();
}

// Joins the values in the order of the names, so one string comparison covers a whole row. A
// placeholder missing from the map adds an empty value, which shows as a stray space and fails the
// comparison.
QString flags(const QHash<QString, QString>& map, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names)
        values << map.value('@' + name + '@');
    return values.join(' ');
}

// The rows sit on both sides of the 27th and 55th birthdays. Born on 02.07.1998 a person is still
// 26 on 1 July 2025 and keeps optPension1; born one day earlier the person is 27 and gets
// optPension2.
TEST(VideoPlaceholderMap, AgeBandsTurnOnTheirSegmentsFromTheBirthdayOn)
{
    const QStringList names = {"optPension1", "optPension2", "optPension3", "optPension4", "subPension1"};
    const struct
    {
        const char* birth;
        const char* age;
        const char* expected;
    } cases[] = {
        {"02.07.1998", "26, a day before 27", "true false false true true"},
        {"01.07.1998", "27 on the day", "false true false true false"},
        {"01.07.1995", "30", "false true false true false"},
        {"02.07.1970", "54, a day before 55", "false true false true false"},
        {"01.07.1970", "55 on the day", "false false true false false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flags(mapOf(QJsonObject{{"DateOfBirth", c.birth}}), names), c.expected) << c.age;
}

// Old and new law exclude each other in these rows. The rows 2001 with birth year 1962 and 2002
// with birth year 1961 each break one half of what the 1988 and 1961 row fulfils, and both give
// the new law. The third flag turns with the partner's age: born on 03.02.1977 the partner is 48
// and it stays false, born on 03.02.1978 the partner is 47 and it is true.
TEST(VideoPlaceholderMap, SurvivorsLawFollowsMarriageBirthYearAndPartnersAge)
{
    const QStringList names = {"optHiBliLawOld", "optHiBliLawNew", "optHiBliLawNew2"};
    const struct
    {
        const char* who;
        QJsonObject record;
        const char* expected;
    } cases[] = {
        {"single", {{"DateOfBirth", "15.03.1983"}, {"FamilyStatus", 0}}, "false true false"},
        {"married in 1988, born 1961",
         {{"DateOfBirth", "10.05.1961"}, {"FamilyStatus", 1}, {"DateOfMarriage", "20.08.1988"},
          {"mpDateOfBirth", "03.02.1960"}},
         "true false true"},
        {"married in 2001, born 1962, partner 48",
         {{"DateOfBirth", "10.05.1962"}, {"FamilyStatus", 1}, {"DateOfMarriage", "20.08.2001"},
          {"mpDateOfBirth", "03.02.1977"}},
         "false true false"},
        {"married in 2001, born 1962, partner 47",
         {{"DateOfBirth", "10.05.1962"}, {"FamilyStatus", 1}, {"DateOfMarriage", "20.08.2001"},
          {"mpDateOfBirth", "03.02.1978"}},
         "false true true"},
        {"married in 2002, born 1961, partner 40",
         {{"DateOfBirth", "10.05.1961"}, {"FamilyStatus", 1}, {"DateOfMarriage", "01.01.2002"},
          {"mpDateOfBirth", "03.02.1985"}},
         "false true true"},
        {"widowed, married in 1988, born 1961",
         {{"DateOfBirth", "10.05.1961"}, {"FamilyStatus", 2}, {"DateOfMarriage", "20.08.1988"}},
         "true false true"},
        {"widowed, married in 2005, born 1965",
         {{"DateOfBirth", "10.05.1965"}, {"FamilyStatus", 2}, {"DateOfMarriage", "20.08.2005"}},
         "false true false"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flags(mapOf(c.record), names), c.expected) << c.who;
}

} // namespace
