/*
 * Merges a style into a field's format attribute by attribute and sets the result on the field.
 */
#include "shell/components/TextStyleFormat.h"

#include "platform/TextField.h"

TextFormat TextStyleFormat::merged(const TextFormat& base, const TextStyle& style)
{
    TextFormat format = base;
    // toFont() builds the font from family and size together, so a style that sets just one of
    // them borrows the other from the base.
    if (style.font || style.size) {
        TextStyle fontOnly = style;
        if (!fontOnly.font)
            fontOnly.font = base.font.family();
        if (!fontOnly.size)
            fontOnly.size = base.font.pixelSize() > 0 ? base.font.pixelSize() : base.font.pointSizeF();
        format.font = fontOnly.toFont();
    }
    if (style.color)
        format.color = style.toColor();
    if (style.align)
        format.align = style.alignment();
    if (style.leading)
        format.leading = *style.leading;
    return format;
}

void TextStyleFormat::apply(TextField& field, const TextStyle& style)
{
    field.setTextFormat(merged(field.textFormat(), style));
}
