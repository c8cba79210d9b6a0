#pragma once

#include "shell/components/ToggleButton.h"

#include <QPointer>

class Tween;

// The player's volume toggle (desktop mode): tinted to its highlight colour
// while toggled; its icon follows the volume it is given.
class VolumeButton : public ToggleButton
{
    Q_OBJECT

public:
    static constexpr qint64 TINT_DURATION = 200;

    explicit VolumeButton(quint32 normalColor = 0xFFFFFF, quint32 highlightColor = 0xF59B00);

    // 0..1: above 0.5 the loud icon, above 0 the soft one, else the muted one.
    void setVolume(double volume);
    // The icon shown: 2 loud, 1 soft, 0 muted.
    int iconLevel() const;

protected:
    void handleToggle() override;

private:
    quint32 _normalColor;
    quint32 _highlightColor;
    DisplayObject* _loud;
    DisplayObject* _soft;
    DisplayObject* _muted;
    QPointer<Tween> _tint;
};
