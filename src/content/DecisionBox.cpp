/*
 * Draws an answer box whose height follows from its texts. The constructor creates the children
 * and ends in setText, which measures both fields and repaints; resize replaces the measured size
 * until setText is called again. Both paths end in draw, the one place that paints and positions.
 */
#include "content/DecisionBox.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QCursor>

#include <cmath>

namespace {

std::unique_ptr<TextField> boxText(double width, bool wordWrap, const TextStyle& style)
{
    auto field = TextFieldUtil::getDefaultTextField(width);
    field->setWordWrap(wordWrap);
    // Taps on the text are meant for the box, whose users listen there.
    field->setMouseEnabled(false);
    TextStyleFormat::apply(*field, style);
    return field;
}

} // namespace

DecisionBox::DecisionBox(double width, const QString& headline, const QString& subline, bool wordWrap)
    : _width(width),
      _headline(addChild(boxText(width - 2 * MARGIN, wordWrap, getStyle(QStringLiteral("@styles/overlayBoxHeadlineStyle"))))),
      _subline(addChild(boxText(width - 2 * MARGIN, wordWrap, getStyle(QStringLiteral("@styles/overlayBoxSublineStyle"))))),
      _icon(addChild(getDrawable(QStringLiteral("@drawables/iconArrow"))))
{
    _icon->setUniformScale(ICON_SCALE);
    _icon->setMouseEnabled(false);
    setCursor(Qt::PointingHandCursor);
    setText(headline, subline);
}

void DecisionBox::setText(const QString& headline, const QString& subline)
{
    _headline->setText(headline);
    _subline->setText(subline);
    // With texts 40 and 30 high this gives 2 * 60 + 40 + 32 + 30 = 222.
    _height = 2 * MARGIN + _headline->height() + SUBLINE_SPACER + _subline->height();
    draw();
}

void DecisionBox::resize(double width, double height)
{
    // Only the box changes: the text fields keep the width set in the constructor.
    _width = width;
    _height = height;
    draw();
}

void DecisionBox::draw()
{
    // Without this, every redraw would add another rectangle over the last.
    graphics().clear();
    graphics().beginFill(getColor(QStringLiteral("@colors/overlayBoxColor")), 1);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
    _headline->setPos(MARGIN, MARGIN);
    _subline->setPos(MARGIN, std::floor(MARGIN + SUBLINE_SPACER + _headline->textHeight()));
    _icon->setPos(_width - _icon->width() - ICON_MARGIN, _height - _icon->height() - ICON_MARGIN);
}
