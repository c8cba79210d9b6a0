/*
 * Draws the whole button from its size, rounding and current colour set, and does so again when
 * size, colours or focus change. The background takes the pointer and is paired with the ripple,
 * while Return, Enter and Space send a click from the button itself. setEnabled() loads one of two
 * brand colour sets; custom colours replace the loaded set until setEnabled() is called again.
 */
#include "shell/components/UIStateButton.h"

#include "platform/PointerEvent.h"
#include "platform/TextField.h"

#include <QCursor>
#include <QKeyEvent>
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/ButtonRipple.h"
#include "shell/components/RippleMask.h"
#include "shell/components/TextStyleFormat.h"

// Height, rounding and colours come from the brand resources, so the context must have loaded
// before a button is built.
UIStateButton::UIStateButton(int width, const QString& title)
    : _width(width), _height(int(getDimension(QStringLiteral("@dimens/uiButtonHeight")))),
      _rounding(int(getDimension(QStringLiteral("@dimens/uiButtonBorderRadius")))), _colors(brandColors(true))
{
    _background = addChild(std::make_unique<DisplayObject>());
    _background->setCursor(Qt::PointingHandCursor);
    _rippleMask = addChild(std::make_unique<RippleMask>());
    _ripple = _rippleMask->addChild(std::make_unique<DisplayObject>());
    _ripple->setMouseEnabled(false);
    _outline = addChild(std::make_unique<DisplayObject>());
    _outline->setMouseEnabled(false);
    _label = addChild(TextFieldUtil::getSingleLineTextField());
    _label->setMouseEnabled(false);
    _rippleHandler = std::make_unique<ButtonRipple>(*_background, *_ripple);
    setFlag(ItemIsFocusable);
    // The text is set before redraw(), whose last step centres the label by its size.
    setText(title);
    redraw();
}

// Destroying the ripple handler needs the complete ButtonRipple, which this file includes.
UIStateButton::~UIStateButton() = default;

// The values follow the order that setCustomColors() also uses: background, tap, border, label
// style.
UIStateButton::ColorSet UIStateButton::brandColors(bool enabled) const
{
    if (enabled)
        return {getColor(QStringLiteral("@colors/uiButtonDefaultBackgroundColor")),
                getColor(QStringLiteral("@colors/uiButtonDefaultOnTapBackgroundColor")),
                getColor(QStringLiteral("@colors/uiButtonDefaultBorderColor")),
                getStyle(QStringLiteral("@styles/uiDefaultButtonStyle"))};
    return {getColor(QStringLiteral("@colors/uiButtonDisabledBackgroundColor")),
            getColor(QStringLiteral("@colors/uiButtonDisabledOnTapBackgroundColor")),
            getColor(QStringLiteral("@colors/uiButtonDisabledBorderColor")),
            getStyle(QStringLiteral("@styles/uiDisabledButtonStyle"))};
}

void UIStateButton::setEnabled(bool enabled)
{
    _enabled = enabled;
    // Replaces custom colours even when the enabled state stays the same, so an owner that wants
    // them sets them again afterwards.
    _colors = brandColors(enabled);
    TextStyleFormat::apply(*_label, _colors.label);
    redraw();
}

void UIStateButton::setCustomColors(quint32 defaultColor, quint32 tapColor, quint32 borderColor,
                                    const TextStyle& buttonLabelStyle)
{
    _colors = {defaultColor, tapColor, borderColor, buttonLabelStyle};
    // The style comes before redraw(), because a new font changes the label size that the centring
    // reads.
    TextStyleFormat::apply(*_label, _colors.label);
    redraw();
}

void UIStateButton::setWidth(qreal width)
{
    _width = int(width);
    redraw();
}

void UIStateButton::setHeight(qreal height)
{
    _height = int(height);
    redraw();
}

void UIStateButton::setText(const QString& text)
{
    _label->setText(text);
    TextStyleFormat::apply(*_label, _colors.label);
}

QString UIStateButton::text() const
{
    return _label->text();
}

bool UIStateButton::isPressed() const
{
    return _rippleHandler->isPressed();
}

void UIStateButton::redraw()
{
    // The rounding is the corner ellipse's size: half of it is the radius.
    const qreal radius = _rounding / 2.0;
    ShapeUtil::drawRoundRect(*_background, radius, _width, _height, _colors.background, 1);
    // The mask must follow each new size, or the ripple would be cut to the old outline.
    _rippleMask->setArea(_width, _height, radius);
    ShapeUtil::drawCircle(*_ripple, 1, _colors.tap);
    Graphics& outline = _outline->graphics();
    // Without clearing, the border of an earlier size and an earlier focus ring would remain under
    // the new lines.
    outline.clear();
    outline.lineStyle(getDimension(QStringLiteral("@dimens/uiButtonBorderThickness")), _colors.border, 1);
    outline.drawRoundRect(0, 0, _width, _height, _rounding);
    if (hasFocus()) {
        outline.lineStyle(FOCUS_RING_WIDTH, _colors.border, 1);
        // The ring starts one gap outside the button and is two gaps larger each way, which keeps
        // the distance equal on all sides: with a gap of 3, a button 200 wide gets a ring 206 wide
        // from -3. The rounding is an ellipse size too, so it also grows by two gaps.
        outline.drawRoundRect(-FOCUS_RING_GAP, -FOCUS_RING_GAP, _width + 2 * FOCUS_RING_GAP,
                              _height + 2 * FOCUS_RING_GAP, _rounding + 2 * FOCUS_RING_GAP);
    }
    outline.lineStyle();
    centreLabel();
}

void UIStateButton::centreLabel()
{
    // A label 80 wide on a button 200 wide starts at 60; a label wider than the button gets a
    // negative position and sticks out equally on both sides.
    _label->setPos((_width - _label->width()) / 2, (_height - _label->height()) / 2);
}

void UIStateButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        // Ignoring the event lets Qt offer the key to the parent item.
        event->ignore();
        return;
    }
    // A disabled button still takes these keys but sends nothing. A key has no pointer position,
    // so the button's own scene position is given.
    if (_enabled)
        dispatchEvent(PointerEvent(PointerEvent::CLICK, scenePos(), QPointF()));
}

void UIStateButton::focusInEvent(QFocusEvent* event)
{
    // By now the item holds the focus, so the hasFocus() check in redraw() adds the ring.
    DisplayObject::focusInEvent(event);
    redraw();
}

void UIStateButton::focusOutEvent(QFocusEvent* event)
{
    DisplayObject::focusOutEvent(event);
    redraw();
}
