/*
 * Builds the row's children once, then refills and re-places them as records come and change.
 * setData() swaps the record and its listener, updateValue() writes the amount, and place() runs
 * last because it measures the finished texts.
 */
#include "calculator/conversion/CalcConversionListRenderer.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcLabel.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"

#include <cmath>

namespace {
constexpr double ICON_GAP = 10;
constexpr double ICON_RISE = 15;
constexpr quint32 DIVIDER_COLOR = 0xCCCCCC;
} // namespace

CalcConversionListRenderer::CalcConversionListRenderer(int w, int h)
    : _scale(DimensionsUtil::instance().getFactor()), _width(w), _height(h),
      _sideGap(std::trunc(SIDE_GAP * _scale))
{
    // Fully transparent, but it gives the row its whole width and height.
    addChild(ShapeUtil::drawRect(_width, _height, 0xFFFFFF, 0));
    _label = CalcLabel::add(*this, _scale);
    _value = CalcLabel::add(*this, _scale);
    _infoIcon = addChild(getDrawable(QStringLiteral("@drawables/iconCalcInfo")));
    _infoIcon->setUniformScale(_scale);
    _infoIcon->setMouseEnabled(false);
    _infoIcon->setVisible(false);
    _divider = addChild(ShapeUtil::drawRect(_width, 1, DIVIDER_COLOR, 1));
    _divider->setPos(0, _height - 1);
    _divider->setVisible(false);
    // The record is looked up at the time of the tap, so this one listener serves every record the
    // row is given later.
    _listeners.listen(*this, PointerEvent::CLICK, [this](const Event&) {
        if (!_data || !_data->infoText())
            return;
        dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_INFO_ICON_CLICK, true,
                                             {{QStringLiteral("id"), _data->id()},
                                              {QStringLiteral("infoText"), *_data->infoText()}}));
    });
}

void CalcConversionListRenderer::setData(std::shared_ptr<CalcConsiderationListVO> data)
{
    // Must come before the swap: otherwise the former record, if still held elsewhere, would go on
    // refreshing this row.
    _dataListeners.clear();
    _data = std::move(data);
    if (_data)
        _dataListeners.listen(*_data, ConversionSideBarEvent::ON_UPDATE_LIST_ITEM,
                              [this](const Event&) { updateValue(); });
    // The label is set before updateValue(), since the icon's position depends on the label's
    // width.
    CalcLabel::set(*_label, _data ? _data->label() : QString(), getStyle(QStringLiteral("@styles/calcCCListRenderer")));
    _divider->setVisible(_data && _data->hasDivider());
    _infoIcon->setVisible(_data && _data->infoText().has_value());
    updateValue();
}

void CalcConversionListRenderer::updateValue()
{
    // A row without a record and a record without an amount both end up as NaN and show NO_VALUE.
    const double v = _data ? _data->value() : std::nan("");
    CalcLabel::set(*_value, std::isnan(v) ? NO_VALUE : CalcCurrencyFormatter::numberToEuro(v),
                   getStyle(QStringLiteral("@styles/calcCCListRendererValue")));
    // A new amount can have a new width, so the right-aligned text has to be placed again.
    place();
}

void CalcConversionListRenderer::place()
{
    _label->setPos(_sideGap, CalcLabel::centred(_height, _label->height()));
    const double labelCentre = _label->y() + _label->height() / 2;
    // At scale 1, a label at x = 34 and 100 wide puts the icon at x = 144; a label centre of 30
    // and an icon 20 high give y = 20 - 15 = 5.
    _infoIcon->setPos(std::trunc(_label->x() + _label->width() + ICON_GAP * _scale),
                      std::trunc(labelCentre - _infoIcon->height() / 2) - ICON_RISE * _scale);
    _value->setPos(_width - _sideGap + 1 - _value->width(), CalcLabel::centred(_height, _value->height()));
}

QImage CalcConversionListRenderer::getScreenShot() const
{
    // At least one pixel each way, as a QImage of zero size is null and cannot be drawn into.
    QImage image(std::max(1, _width), std::max(1, _height), QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised and the row's own background is transparent, so the white has
    // to come from here.
    image.fill(Qt::white);
    drawInto(image);
    return image;
}
