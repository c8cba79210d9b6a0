/*
 * Stacks two icons in one button and swaps their visibility with the toggled state.
 */
#include "content/PlayPauseButton.h"

PlayPauseButton::PlayPauseButton()
    : _play(addChild(getDrawable(QStringLiteral("@drawables/iconPlay")))),
      _pause(addChild(getDrawable(QStringLiteral("@drawables/iconPause"))))
{
    _play->setMouseEnabled(false);
    _pause->setMouseEnabled(false);
    _pause->setVisible(false);
    // Both icons ignore the mouse, so this transparent rectangle gives the button its clickable
    // area.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, _play->width(), _play->height());
    graphics().endFill();
}

void PlayPauseButton::handleToggle()
{
    _play->setVisible(!toggled());
    _pause->setVisible(toggled());
}
