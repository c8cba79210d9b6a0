/*
 * Shows a node's value as a sum with a caption and passes each new value on as an event. setData
 * binds the node, and both the first value and later updates go through setSubTotalValue, which
 * stores the number, schedules the notice and redraws the text. The sum is placed again after each
 * change because it is aligned by its right edge.
 */
#include "calculator/renderer/CalcSubTotal.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/CalcClickBg.h"
#include "platform/Clock.h"
#include "platform/TextField.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"

#include <cmath>

bool CalcSubTotal::defaultLayout()
{
    return DeviceUtil::hasSmartphoneDisplay();
}

// The width is scaled only outside the smartphone layout, the height in both: with a factor of
// 1.5, a totalW of 300 stays 300 or becomes 450. _scale has to remain declared before _width and
// _height, as members are initialised in the order of declaration.
CalcSubTotal::CalcSubTotal(int totalW, int totalH, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor()), _width(smartphone ? totalW : int(std::trunc(totalW * _scale))),
      _height(int(std::trunc(totalH * _scale))), _subTotal(CalcListDataVO::NaN)
{
    const quint32 grey = getColor(QStringLiteral("@colors/calculatorSubTotalGrey"));
    _bg = static_cast<CalcClickBg*>(addChild(std::make_unique<CalcClickBg>(_width, _height, grey, grey)));
    _bg->setMouseEnabled(false);
    _bg->background()->setMouseEnabled(false);
    _caption = CalcLabel::add(*this, _scale);
    CalcLabel::set(*_caption, getString(QStringLiteral("@strings/calcSubTotalDescription")),
                   getStyle(QStringLiteral("@styles/calcSubTotalDescription")));
    _caption->setPos(31 * _scale, CalcLabel::centred(_height, _caption->height()));
    _sum = CalcLabel::add(*this, _scale);
    CalcLabel::set(*_sum, QStringLiteral("---,--"), getStyle(QStringLiteral("@styles/calcSubTotalEditableValue")));
    placeSum();
}

void CalcSubTotal::setData(const CalcListNode& node)
{
    // Releases the old node before the new one is bound; with null the row stops listening and
    // keeps its last texts.
    _nodeListener.clear();
    CalcListRenderer::setData(node);
    if (!node)
        return;
    _nodeListener.listen(*node, CalcSideBarEvent::UPDATE_ITEM_RENDERER_VALUE,
                         [this](const Event&) { setSubTotalValue(_data->value()); });
    // The listener reports later changes only, so the current value is fetched here.
    setSubTotalValue(node->value());
    const QString caption =
        node->label.isEmpty() ? getString(QStringLiteral("@strings/calcSubTotalDescription")) : node->label;
    CalcLabel::set(*_caption, caption, getStyle(QStringLiteral("@styles/calcSubTotalDescription")));
    _caption->setY(CalcLabel::centred(_height, _caption->height()));
}

void CalcSubTotal::setSubTotalValue(double value)
{
    _subTotal = value;
    // Later, so that the panel hears it also while the row is being bound;
    // dropped when the row is thrown away or off the stage by then.
    Clock::instance().delayedCall(
        NOTICE_DELAY_MS,
        [this, value] {
            if (isOnStage())
                dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_SUB_TOTAL_CHANGE, true, nullptr,
                                               {{QStringLiteral("subTotal"), value}}));
        },
        this);
    // Zero and NaN both appear as dashes, but subTotalValue and the notice still carry the raw
    // number, so listeners must cope with NaN.
    const QString text =
        std::isnan(value) || value == 0 ? QStringLiteral("---,--") : CalcCurrencyFormatter::numberToEuro(value);
    CalcLabel::set(*_sum, text, getStyle(QStringLiteral("@styles/calcSubTotalEditableValue")));
    placeSum();
}

void CalcSubTotal::placeSum()
{
    // The right edge stays fixed while the text grows to the left: with scale 1, a width of 800
    // and a sum 90 wide, x is 606 and the text ends at 696.
    _sum->setPos(_width - 104 * _scale - _sum->width(), CalcLabel::centred(_height, _sum->height()));
}
