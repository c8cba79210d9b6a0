/*
 * Checks the sizing rules of the text fields the factory functions make: labels grow with their
 * text, paragraphs and input lines keep the width they were given.
 */
#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFieldUtil, LabelReportsItsTextsSize)
{
    const auto label = TextFieldUtil::getSingleLineTextField();
    EXPECT_EQ(label->fieldType(), TextField::Type::Dynamic);
    EXPECT_FALSE(label->selectable());
    label->setText("Hinweis");
    EXPECT_GT(label->width(), 1);
    EXPECT_GT(label->height(), 1);
    // The field is wider than its text by one gutter on each side.
    EXPECT_DOUBLE_EQ(label->width(), label->textWidth() + 2 * TextField::GUTTER);
}

TEST(TextFieldUtil, ParagraphKeepsItsWidth)
{
    const auto paragraph = TextFieldUtil::getDefaultTextField(200);
    // Sixty words are far too long for one line of 200, so the width holds only because the text
    // wraps.
    paragraph->setText(QString("Wort ").repeated(60));
    EXPECT_DOUBLE_EQ(paragraph->width(), 200);
    EXPECT_TRUE(paragraph->wordWrap());
    EXPECT_TRUE(paragraph->multiline());
}

TEST(TextFieldUtil, InputLineHasTheDefaultHeightAndKeepsItsSize)
{
    const auto input = TextFieldUtil::getSingleLineInputTextField(250);
    EXPECT_EQ(input->fieldType(), TextField::Type::Input);
    EXPECT_EQ(input->autoSize(), TextField::AutoSize::None);
    input->setText(QString("x").repeated(200));
    EXPECT_DOUBLE_EQ(input->width(), 250);
    EXPECT_DOUBLE_EQ(input->height(), TextFieldUtil::DEFAULT_LINE_HEIGHT);
    // Without an argument the width is 1, so callers have to set one themselves.
    EXPECT_DOUBLE_EQ(TextFieldUtil::getSingleLineInputTextField()->width(), 1);
}

} // namespace
