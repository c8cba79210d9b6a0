/*
 * Builds background and text field once, then fits the background to the text on each setText().
 */
#include "shell/components/TextOverlay.h"

#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

TextOverlay::TextOverlay(double width) : _width(width)
{
    _background = addChild(ShapeUtil::drawRect(width, INITIAL_HEIGHT,
                                               getColor(QStringLiteral("@colors/textOverlayBackgroundColor")),
                                               BACKGROUND_ALPHA));
    // Padding comes off both sides: a width of 400 leaves 340.
    _text = addChild(TextFieldUtil::getDefaultTextField(width - 2 * PADDING));
    _text->setPos(PADDING, PADDING);
}

void TextOverlay::setText(const QString& text)
{
    _text->setText(text);
    TextStyleFormat::apply(*_text, getStyle(QStringLiteral("@styles/textOverlayStyle")));
    _background->setWidth(_width);
    // Read only after the style is applied, as the font decides the text's height: 60 gives 60 + 2
    // * 30 = 120.
    _background->setHeight(_text->height() + 2 * PADDING);
    _background->setPos(0, 0);
    _text->setPos(PADDING, PADDING);
}
