#include "quorbmath/api/Constants.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// What the loader is to see of a rule file: each entry's value alone.
QJsonObject valuesOf(const char* ruleFile)
{
    QFile file(QStringLiteral(QUORB_TEST_FIXTURES "/../../src/quorbmath/rules/") + QLatin1String(ruleFile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ruleFile;
    const QJsonObject entries = parse(file.readAll());
    QJsonObject values;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        values.insert(entry.key(), entry.value().toObject().value(u"value"));
    return values;
}

} // namespace

// The build writes the texts from the rule files: every value, numbers to
// the very same double, strings and tables included, and neither year nor
// source.
TEST(ConstantsDefaults, TheBuiltInTextsHoldTheValuesOfTheRuleFiles)
{
    const struct
    {
        const QString& text;
        const char* ruleFile;
    } cases[] = {{Constants::DEFAULT_GLOBAL, "constants_global.json"},
                 {Constants::DEFAULT_COMPANY, "constants_company.json"},
                 {Constants::DEFAULT_EXPENSES, "expenses.json"},
                 {Constants::DEFAULT_STATISTICS, "statistics.json"}};
    for (const auto& c : cases) {
        const QJsonObject expected = valuesOf(c.ruleFile);
        ASSERT_FALSE(expected.isEmpty()) << c.ruleFile;
        EXPECT_EQ(parse(c.text.toUtf8()), expected) << c.ruleFile;
    }
}
