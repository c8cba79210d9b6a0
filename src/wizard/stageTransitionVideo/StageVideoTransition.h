#pragma once

#include "wizard/SpriteMobile.h"
#include "wizard/stageTransitionVideo/VideoPlayerMobile.h"

#include <QPointer>



// The transition clip player: plays the clip named by a stage id from the
// package's clip folder over a quad of the stage's colour and sends
// "videoComplete" at its end; a missing clip sends it at once, within the
// call. The last picture stays until reset().
class StageVideoTransition : public SpriteMobile
{
    Q_OBJECT

public:
    StageVideoTransition();
    ~StageVideoTransition() override;

    // The clip file of an id in the package in use.
    static QString clipPath(const QString& stageIdStr);

    void play(const QString& stageIdStr, quint32 stageTransitionColor, double startDelaySeconds);
    // Where no clip plays: the stage fades into the colour the clip would
    // play over (within COLOR_FADE_MS), and holds it until hideColor.
    void showColor(quint32 stageTransitionColor);
    void hideColor();
    DisplayObject* colorQuad() const { return _colorQuad; }
    static constexpr qint64 COLOR_FADE_MS = 500;
    void reset();
    void pause();
    void resume();
    VideoPlayerMobile* player() const { return _player; }

private:
    QPointer<VideoPlayerMobile> _player;
    QPointer<DisplayObject> _colorQuad;
};
