/*
 * Draws a text field inside a box with an arrow as one filled shape, then shifts the whole bubble
 * so the arrow's tip meets the origin. The constructor creates the first field through setText(),
 * since text(), draw() and place() all use it unchecked. setText() redraws, while place() runs
 * from setAlign(), so set the text before the alignment.
 */
#include "content/ToolTipView.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QPainterPath>

#include <cmath>

ToolTipView::ToolTipView() : _bubble(addChild(std::make_unique<DisplayObject>()))
{
    setMouseEnabled(false);
    setText(QString());
}

void ToolTipView::setText(const QString& text)
{
    if (_text)
        _bubble->takeChild(_text);
    auto field = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*field, getStyle(QStringLiteral("@styles/uiVideoToolTipStyle")));
    field->setText(text);
    field->setPos(MARGIN, MARGIN);
    _text = _bubble->addChild(std::move(field));
    draw();
}

QString ToolTipView::text() const
{
    return _text->text();
}

void ToolTipView::setAlign(int align)
{
    _align = align;
    draw();
    place();
}

void ToolTipView::draw()
{
    const double w = _text->width();
    const double h = _text->height();
    const double boxWidth = w + 2 * MARGIN;
    const double boxHeight = h + 2 * MARGIN;
    QPainterPath path;
    path.addRect(0, 0, boxWidth, boxHeight);
    QPolygonF arrow;
    // The literals 3 and 67 are MARGIN minus and plus ARROW_SIZE and must change with them. For a
    // centred text 200 wide and 40 high, the box is 270 by 110, the arrow's base runs from 103 to
    // 167 and its tip is at 135, 142.
    if (_align == ALIGN_LEFT)
        arrow << QPointF(ARROW_SIZE, boxHeight) << QPointF(0, boxHeight) << QPointF(0, boxHeight + ARROW_SIZE);
    else if (_align == ALIGN_RIGHT)
        arrow << QPointF(w + MARGIN + 3, boxHeight) << QPointF(boxWidth, boxHeight)
              << QPointF(boxWidth, boxHeight + ARROW_SIZE);
    else
        arrow << QPointF(w / 2 + 67, boxHeight) << QPointF(w / 2 + 3, boxHeight)
              << QPointF(w / 2 + MARGIN, boxHeight + ARROW_SIZE);
    path.addPolygon(arrow);
    path.closeSubpath();
    _bubble->graphics().clear();
    _bubble->graphics().beginFill(getColor(QStringLiteral("@colors/uiVideoToolTipBackgroundColor")), BACKGROUND_ALPHA);
    // Merges box and arrow into one outline, without the edge they share.
    _bubble->graphics().drawPath(path.simplified());
    _bubble->graphics().endFill();
}

// Moves the drawing so that the arrow's tip lies at the origin.
void ToolTipView::place()
{
    const double width = _text->width() + 2 * MARGIN;
    const double height = _text->height() + 2 * MARGIN + ARROW_SIZE;
    // Must match the tip that draw() chose: the centred example above moves by -135, -142.
    const double left = _align == ALIGN_LEFT ? 0 : _align == ALIGN_CENTER ? std::floor(width / 2) : std::floor(width);
    _bubble->setPos(-left, -height);
}
