/*
 * Builds the button in the constructor as layers from back to front: background, clipped ripple,
 * optional outline and label. The layers over the background take no pointer, so taps reach the
 * background, which is also what the ripple handler is given.
 */
#include "shell/components/UIButton.h"

#include "platform/TextField.h"
#include <QCursor>
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/ButtonRipple.h"
#include "shell/components/RippleMask.h"
#include "shell/components/TextStyleFormat.h"

UIButton::UIButton(int w, int h, int rf, quint32 cBackground, quint32 cBorder, quint32 cTap, const QString& title,
                   std::optional<TextStyle> buttonLabelStyle)
{
    _labelStyle = buttonLabelStyle ? *buttonLabelStyle : getStyle(QStringLiteral("@styles/uiDefaultButtonStyle"));
    // rf is the full size of the corner ellipse. Graphics takes it whole, ShapeUtil and the mask
    // take half: 12 means a radius of 6.
    const qreal radius = rf / 2.0;
    _background = addChild(std::make_unique<DisplayObject>());
    _background->setCursor(Qt::PointingHandCursor);
    ShapeUtil::drawRoundRect(*_background, radius, w, h, cBackground, 1);

    auto* mask = addChild(std::make_unique<RippleMask>());
    mask->setArea(w, h, radius);
    _ripple = mask->addChild(std::make_unique<DisplayObject>());
    _ripple->setMouseEnabled(false);
    ShapeUtil::drawCircle(*_ripple, RIPPLE_RADIUS, cTap);

    if (cBorder != 0) {
        _outline = addChild(std::make_unique<DisplayObject>());
        _outline->setMouseEnabled(false);
        Graphics& g = _outline->graphics();
        g.lineStyle(getDimension(QStringLiteral("@dimens/uiButtonBorderThickness")), cBorder, 1);
        g.drawRoundRect(0, 0, w, h, rf);
        g.lineStyle();
    }

    _label = addChild(TextFieldUtil::getSingleLineTextField());
    _label->setMouseEnabled(false);
    // Text and style go in before the position is worked out, because centring needs the label's
    // final size.
    setText(title);
    _label->setPos((w - _label->width()) / 2, (h - _label->height()) / 2);
    _rippleHandler = std::make_unique<ButtonRipple>(*_background, *_ripple);
}

// Defined here because the header only declares ButtonRipple, and destroying the unique_ptr needs
// the complete type.
UIButton::~UIButton() = default;

void UIButton::setText(const QString& text)
{
    _label->setText(text);
    TextStyleFormat::apply(*_label, _labelStyle);
}

QString UIButton::text() const
{
    return _label->text();
}

bool UIButton::isPressed() const
{
    return _rippleHandler->isPressed();
}
