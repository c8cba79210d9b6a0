/*
 * Centres the icons in a box of fixed size and turns pointer events on that box into press
 * feedback and a toggle event. The pointer listeners are set up when the button enters the stage
 * and dropped when it leaves, together with the stage listeners, so a button added again stays
 * without reaction. Clicks and setToggled share one path through handleToggle, but only a click
 * sends the event.
 */
#include "calculator/renderer/IconButton.h"

#include "platform/PointerEvent.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/ToggleEvent.h"

#include <cmath>

IconButton::IconButton(int maxW, int maxH, std::unique_ptr<DisplayObject> icon, int iconOffsetX, int iconOffsetY,
                       bool isToggleBtn, std::unique_ptr<DisplayObject> selectedIcon, bool enableScale,
                       qint64 defaultColor)
    : _maxW(maxW), _maxH(maxH), _offsetX(iconOffsetX), _offsetY(iconOffsetY), _isToggle(isToggleBtn),
      _enableScale(enableScale), _factor(DimensionsUtil::instance().getFactor())
{
    // The transparent rectangle gives the button its full tap area; the icons themselves take no
    // pointer input.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, maxW, maxH);
    graphics().endFill();
    _icon = place(std::move(icon));
    // The second icon is used only by a toggle button; otherwise _selectedIcon stays null and
    // handleToggle leaves the first icon visible.
    if (_isToggle && selectedIcon) {
        _selectedIcon = place(std::move(selectedIcon));
        _selectedIcon->setVisible(false);
    }
    if (defaultColor >= 0)
        setSolidTint(quint32(defaultColor));
    _stageListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAdded(); });
    _stageListeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemoved(); });
}

IconButton::~IconButton() = default;

DisplayObject* IconButton::place(std::unique_ptr<DisplayObject> icon)
{
    if (!icon)
        return nullptr;
    // Scaled before it is measured, since the centring needs the final size: an icon 40 wide in a
    // box of 130 starts at 45, plus the offset.
    if (_enableScale)
        icon->setUniformScale(_factor);
    icon->setMouseEnabled(false);
    icon->setPos(std::trunc((_maxW - icon->width()) / 2 + _offsetX), std::trunc((_maxH - icon->height()) / 2 + _offsetY));
    return addChild(std::move(icon));
}

void IconButton::onAdded()
{
    // Cleared first, so a repeated notice cannot attach the handlers twice and flip the state
    // twice per click.
    _pointerListeners.clear();
    for (const QString& type : {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::RELEASE_OUTSIDE,
                                PointerEvent::CLICK, PointerEvent::MOUSE_OUT, PointerEvent::CANCEL})
        _pointerListeners.listen(*this, type, [this](const Event& e) { handleMouse(e); });
}

void IconButton::onRemoved()
{
    // Finished: its owner builds a new button when it needs one again.
    _pointerListeners.clear();
    _stageListeners.clear();
}

void IconButton::setToggled(bool toggled)
{
    _toggled = toggled;
    handleToggle();
}

void IconButton::handleToggle()
{
    if (!_isToggle || !_selectedIcon)
        return;
    _selectedIcon->setVisible(_toggled);
    if (_icon)
        _icon->setVisible(!_toggled);
}

void IconButton::handleMouse(const Event& event)
{
    if (event.type() == PointerEvent::MOUSE_DOWN) {
        if (_icon)
            _icon->setAlpha(0.5);
    } else if (event.type() == PointerEvent::CLICK) {
        if (_icon)
            _icon->setAlpha(1);
        // State and icons change before the event goes out, so a listener that asks toggled() gets
        // the new value.
        setToggled(!_toggled);
        dispatchEvent(ToggleEvent(ToggleEvent::TOGGLED, _toggled));
    } else if (_icon) {
        // Release, leaving and cancel all end up here, so the icon does not stay dimmed when a
        // press ends without a click.
        _icon->setAlpha(1);
    }
}
