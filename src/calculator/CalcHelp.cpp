/*
 * Shows one step of a tour at a time: addPagination sets up the row of dots, and each showHelpPart
 * call replaces picture and text and redraws the dots for the new index. Positions are pixels,
 * while the label is laid out unscaled and then enlarged by the factor.
 */
#include "calculator/CalcHelp.h"

#include "platform/TextField.h"
#include "shell/Debug.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"
#include "shell/whitelabel/ResourceBitmap.h"

#include <algorithm>
#include <cmath>

CalcHelp::CalcHelp(int totalW, int totalH, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor()), _width(smartphone ? totalW : int(std::trunc(totalW * _scale))),
      _height(totalH)
{
    _bg = addChild(ShapeUtil::drawRect(_width, _height, 0x000000, 0));
}

void CalcHelp::addPagination(int maxItems)
{
    delete _paginationContainer;
    _paginationContainer = nullptr;
    // These pointers belong to the container just deleted, so they must go with it.
    _dots.clear();
    _maxItems = maxItems;
    if (maxItems <= 0)
        return;
    _paginationContainer = addChild(std::make_unique<DisplayObject>());
    _paginationContainer->setMouseEnabled(false);
    const double r = CIRCLE_SIZE * _scale;
    for (int i = 0; i < maxItems; ++i) {
        DisplayObject* dot = _paginationContainer->addChild(std::make_unique<DisplayObject>());
        dot->setMouseEnabled(false);
        dot->setPos(i * ITEM_X_MARGIN * _scale, 0);
        _dots.push_back(dot);
    }
    // Width from the first dot's edge to the last one's: five dots at factor 1 take 4 * 50 + 22 =
    // 222, which puts the row at x = 273 on a 768 wide page.
    const double rowWidth = (maxItems - 1) * ITEM_X_MARGIN * _scale + 2 * r;
    _paginationContainer->setPos((_width - rowWidth) / 2, DOTS_Y * _scale);
    drawDots();
}

void CalcHelp::drawDots()
{
    // Stays -1 if there are no dots or drawing throws; a failure costs the dots, not the page.
    _markedDot = -1;
    if (_dots.empty())
        return;
    try {
        const double r = CIRCLE_SIZE * _scale;
        for (DisplayObject* dot : _dots)
            ShapeUtil::drawCircle(*dot, r, getColor(QStringLiteral("@colors/white")));
        // An index outside the row marks the nearest end: 7 with five dots marks dot 4.
        const int marked = std::clamp(_index, 0, _maxItems - 1);
        ShapeUtil::drawCircle(*_dots[size_t(marked)], r, getColor(QStringLiteral("@colors/calcSelectColor")));
        _markedDot = marked;
    } catch (const std::exception&) {
        Debug::log(QStringLiteral("PaginationHandle Failure"));
    }
}

void CalcHelp::showHelpPart(const QImage& helpPart, QPointF at, const QString& text, int textPosition, int index)
{
    _index = index;
    delete _helpPart;
    _helpPart = nullptr;
    delete _label;
    _label = nullptr;
    drawDots();
    if (!helpPart.isNull()) {
        _helpPart = static_cast<ResourceBitmap*>(addChild(std::make_unique<ResourceBitmap>(helpPart)));
        _helpPart->setMouseEnabled(false);
        _helpPart->setPos(at);
    }
    if (text.isEmpty())
        return;
    const double m = std::trunc(50 * _scale);
    _label = static_cast<TextField*>(addChild(TextFieldUtil::getSingleLineTextField()));
    _label->setMouseEnabled(false);
    _label->setMultiline(true);
    _label->setWordWrap(true);
    _label->setUniformScale(_scale);
    // Divided by the factor because the label is scaled up afterwards: 1536 pixels at factor 2
    // leave (1536 - 200) / 2 = 668.
    _label->setWidth((_width - 2 * m) / _scale);
    _label->setText(text);
    TextStyle style = getStyle(QStringLiteral("@styles/calcHelpOverlayText"));
    style.leading = 12;
    TextStyleFormat::apply(*_label, style);
    // Worked out after text and style are set, since placing the label above the picture needs its
    // final height. Without a picture `textPosition` has no effect, and the text goes below the
    // dots or, without dots, to the top margin.
    double y;
    if (_helpPart && textPosition == TEXT_POSITION_TOP)
        y = _helpPart->y() - _label->height() - m;
    else if (_helpPart)
        y = _helpPart->y() + _helpPart->height() + m;
    else
        y = _paginationContainer ? _paginationContainer->y() + CIRCLE_SIZE * _scale + m : m;
    _label->setPos(m, y);
}
