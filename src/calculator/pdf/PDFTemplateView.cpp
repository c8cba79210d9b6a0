/*
 * Composes the page as a tree of display objects. The constructor adds the template picture as the
 * first child, and each later shape or text is laid above what is already there, so a bar has to
 * be added before the text that lies on it.
 */
#include "calculator/pdf/PDFTemplateView.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <stdexcept>

PDFTemplateView::PDFTemplateView()
{
    auto picture = getDrawable(TEMPLATE_ID);
    if (!picture)
        throw std::runtime_error("The report's template picture is missing");
    addChild(std::move(picture));
}

void PDFTemplateView::addShape(int x, int y, int width, int height, quint32 colour)
{
    auto shape = std::make_unique<DisplayObject>();
    // The mask drops an alpha byte: 0xFF336699 is filled as 0x336699.
    shape->graphics().beginFill(colour & 0xFFFFFF, 1.0);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    shape->setPos(x, y);
    addChild(std::move(shape));
}

void PDFTemplateView::addText(const QString& text, int x, int y, const QString& format, const QString& align)
{
    auto field = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*field, getStyle(format));
    field->setText(text);
    // Sized by its final style and text first, so a right edge lands on x.
    const qreal left = align == ALIGN_RIGHT ? x - field->width() : x;
    // Right-aligned at x = 500, a field 120 wide starts at 380.
    field->setPos(left, y);
    addChild(std::move(field));
}
