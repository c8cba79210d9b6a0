#pragma once

#include "shell/components/ToggleButton.h"

// The player's play/pause toggle: the play icon while not toggled, the pause
// icon while toggled (playing).
class PlayPauseButton : public ToggleButton
{
    Q_OBJECT

public:
    PlayPauseButton();

protected:
    void handleToggle() override;

private:
    DisplayObject* _play;
    DisplayObject* _pause;
};
