/*
 * Builds text fields and hands their ownership to the caller; the two display kinds share one
 * helper, while the input field is set up separately.
 */
#include "shell/TextFieldUtil.h"

#include "platform/TextField.h"
#include "shell/DeviceUtil.h"

namespace {
// The paragraph flag switches multiline and word wrap together, so a label neither breaks nor
// wraps.
std::unique_ptr<TextField> displayField(double width, double height, bool paragraph)
{
    auto field = std::make_unique<TextField>();
    field->setFieldType(TextField::Type::Dynamic);
    field->setWidth(width);
    field->setHeight(height);
    field->setMultiline(paragraph);
    field->setWordWrap(paragraph);
    field->setSelectable(false);
    field->setEmbedFonts(true);
    field->setAutoSize(TextField::AutoSize::Left);
    return field;
}
} // namespace

std::unique_ptr<TextField> TextFieldUtil::getDefaultTextField(double width)
{
    // Height 1 is only a start value; auto-size grows the field.
    return displayField(width, 1, true);
}

std::unique_ptr<TextField> TextFieldUtil::getSingleLineTextField()
{
    return displayField(1, 1, false);
}

std::unique_ptr<TextField> TextFieldUtil::getSingleLineInputTextField(double width)
{
    auto field = std::make_unique<TextField>();
    field->setFieldType(TextField::Type::Input);
    field->setWidth(width);
    // Sets no auto-size, unlike the display fields, so typing leaves the size alone.
    field->setHeight(DEFAULT_LINE_HEIGHT);
    field->setMultiline(false);
    field->setWordWrap(false);
    // iOS draws input with the device's own fonts.
    field->setEmbedFonts(!DeviceUtil::isIOs());
    return field;
}
