/*
 * Builds the bar from a clickable background, an arrow and two labels, and turns a click on the
 * background into a bubbling event. The arrow's place is fixed at construction, while each label
 * is placed anew whenever its text is set, since its size depends on the text.
 */
#include "calculator/renderer/CalcBreadCrumb.h"

#include "calculator/CalcLabel.h"
#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/CalcClickBg.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"

#include <cmath>

// _scale must stay declared before _width and _height, which are computed from it. A smartphone's
// width is taken as given; otherwise a factor of 0.5 turns 801 into 400.
CalcBreadCrumb::CalcBreadCrumb(int totalW, int totalH, bool smartphone)
    : _scale(DimensionsUtil::instance().getFactor()), _width(smartphone ? totalW : int(std::trunc(totalW * _scale))),
      _height(int(std::trunc(totalH * _scale)))
{
    _bg = static_cast<CalcClickBg*>(addChild(std::make_unique<CalcClickBg>(
        _width, _height, getColor(QStringLiteral("@colors/calcSelectColor")),
        getColor(QStringLiteral("@colors/calcSelectColorTapped")), 1)));
    _listeners.listen(*_bg, PointerEvent::CLICK, [this](const Event&) {
        dispatchEvent(CalcSideBarEvent(CalcSideBarEvent::ON_GO_BACK_BUTTON_CLICK, true));
    });
    _arrow = addChild(getDrawable(QStringLiteral("@drawables/iconCalcGoBack")));
    _arrow->setUniformScale(_scale);
    // Lets taps on the arrow through to the background, which has the click listener.
    _arrow->setMouseEnabled(false);
    _arrow->setPos(35 * _scale, CalcLabel::centred(_height, _arrow->height()));
    _backLabel = CalcLabel::add(*this, _scale);
    _valueLabel = CalcLabel::add(*this, _scale);
}

void CalcBreadCrumb::setBackLabelText(const QString& text)
{
    CalcLabel::set(*_backLabel, text, getStyle(QStringLiteral("@styles/calcBreadCrumb")));
    _backLabel->setPos(_arrow->x() + _arrow->width() + 26 * _scale, CalcLabel::centred(_height, _backLabel->height()));
}

void CalcBreadCrumb::setValueLabelText(const QString& text)
{
    CalcLabel::set(*_valueLabel, text, getStyle(QStringLiteral("@styles/calcBreadCrumb")));
    // Keeps the right margin: at scale 1, a bar 800 wide and a label 100 wide give x = 665.
    _valueLabel->setPos(_width - _valueLabel->width() - 35 * _scale,
                        CalcLabel::centred(_height, _valueLabel->height()));
}

QString CalcBreadCrumb::backLabelText() const
{
    return _backLabel->text();
}

QString CalcBreadCrumb::valueLabelText() const
{
    return _valueLabel->text();
}
