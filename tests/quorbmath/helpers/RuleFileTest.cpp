#include "quorbmath/helpers/RuleFile.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The loader sees the values alone; year and source stay in the rule file, and
// an entry without a value is missing for the loader.
TEST(RuleFileTest, SectionHoldsTheValuesOfTheEntries)
{
    const QString text = QStringLiteral(R"({
        "RV_SATZ": {"year": 2025, "source": "§ 158 SGB VI", "value": 18.6},
        "NVGD": {"year": 2026, "source": "Anlage 1 SGB VI", "value": {"2025": 50493}},
        "VO2003": {"year": 2003, "source": "plan", "value": "9400"},
        "AV_SATZ": {"year": 2025, "source": "§ 341 SGB III"}
    })");
    const QJsonObject section = QJsonDocument::fromJson(RuleFile::values(text).toUtf8()).object();
    const QJsonObject expected{{"RV_SATZ", 18.6}, {"NVGD", QJsonObject{{"2025", 50493}}}, {"VO2003", "9400"}};
    EXPECT_EQ(section, expected);
}

} // namespace
