/*
 * Holds three icons of which one is visible at a time: setVolume() picks it, and iconLevel() reads
 * the level back from their visibility. Toggling leaves the icons alone and animates the tint.
 */
#include "content/VolumeButton.h"

#include "platform/Tween.h"

#include <QColor>

VolumeButton::VolumeButton(quint32 normalColor, quint32 highlightColor)
    : _normalColor(normalColor), _highlightColor(highlightColor),
      _loud(addChild(getDrawable(QStringLiteral("@drawables/iconVolume2")))),
      _soft(addChild(getDrawable(QStringLiteral("@drawables/iconVolume1")))),
      _muted(addChild(getDrawable(QStringLiteral("@drawables/iconVolumeX"))))
{
    for (DisplayObject* icon : {_loud, _soft, _muted})
        icon->setMouseEnabled(false);
    _soft->setVisible(false);
    _muted->setVisible(false);
    // The icons take no mouse events, so this transparent rectangle gives the button a solid area
    // to hit.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, _muted->width(), _muted->height());
    graphics().endFill();
    // A full tint in the normal colour gives the colour tween its start.
    setTint(QColor(QRgb(normalColor)));
    setTintAmount(1.0);
}

void VolumeButton::setVolume(double volume)
{
    _loud->setVisible(volume > 0.5);
    _soft->setVisible(volume > 0 && volume <= 0.5);
    // Written as a negation, this also shows the muted icon for NaN.
    _muted->setVisible(!(volume > 0));
}

int VolumeButton::iconLevel() const
{
    return _loud->isVisible() ? 2 : _soft->isVisible() ? 1 : 0;
}

void VolumeButton::handleToggle()
{
    // Two running tweens would both set the tint, so the old one ends first.
    if (_tint)
        _tint->kill();
    _tint = Tween::to(this, TINT_DURATION, {{"tint", QColor(QRgb(toggled() ? _highlightColor : _normalColor))}});
}
