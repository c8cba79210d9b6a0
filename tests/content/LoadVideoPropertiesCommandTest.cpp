/*
 * Checks how names such as @primaryCare@ in a video description are replaced and how dates,
 * numbers and booleans become replacement text. The first test fills a template and parses the
 * result, so a value that broke the JSON would fail there; the second pins the text forms alone.
 */
#include "content/CreateReplacementMapCommand.h"
#include "content/LoadVideoPropertiesCommand.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(VideoPlaceholders, TextsStayInsideTheirStringsAndFlagsBecomeLiterals)
{
    // @subPension1@ stands outside quotes, so the template is no valid JSON until that name has
    // become the bare word false.
    const QString description = QStringLiteral(
        R"({"videos":[{"id":0,"subtitles":[{"text":"Ihr Rentenbeginn: @pensionStartDate@, Plan @primaryCare@",
        "enabled":@subPension1@}],"label":"@unknown@"}]})");
    // Quotes, backslash and line break in the second value need escaping inside a JSON string, or
    // the parse fails.
    const QHash<QString, QString> map = {
        {"@pensionStartDate@", "01.08.2031"},
        {"@primaryCare@", "Plan \"A\" \\ neu\nzeile"},
        {"@subPension1@", "false"},
    };
    const QJsonDocument parsed = QJsonDocument::fromJson(LoadVideoPropertiesCommand::fillPlaceholders(description, map).toUtf8());
    ASSERT_TRUE(parsed.isObject());
    const QJsonObject video = parsed.object().value("videos").toArray().at(0).toObject();
    const QJsonObject subtitle = video.value("subtitles").toArray().at(0).toObject();
    EXPECT_EQ(subtitle.value("text").toString(), "Ihr Rentenbeginn: 01.08.2031, Plan Plan \"A\" \\ neu\nzeile");
    EXPECT_TRUE(subtitle.value("enabled").isBool());
    EXPECT_FALSE(subtitle.value("enabled").toBool());
    EXPECT_EQ(video.value("label").toString(), "@unknown@");
}

TEST(VideoPlaceholders, ValuesAreWrittenInTheirPlainForms)
{
    EXPECT_EQ(CreateReplacementMapCommand::dateText(QDate(2031, 8, 1)), "01.08.2031");
    // 100 must carry no decimal point, and 18.61 none of the digits of its inexact binary form.
    const struct
    {
        double value;
        const char* text;
    } numbers[] = {{82.5, "82.5"}, {100, "100"}, {14.4, "14.4"}, {9.3, "9.3"}, {18.61, "18.61"}};
    for (const auto& n : numbers)
        EXPECT_EQ(CreateReplacementMapCommand::numberText(n.value), n.text);
    EXPECT_EQ(CreateReplacementMapCommand::booleanText(true), "true");
    EXPECT_EQ(CreateReplacementMapCommand::booleanText(false), "false");
}

} // namespace
