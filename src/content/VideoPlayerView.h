#pragma once

#include "shell/components/PlaceholderView.h"

// The video player (target 0xFF0002). Sends VIDEO_COMPLETE on itself when the
// video it plays has ended; until real playback exists, a tap on the player
// ends the video.
class VideoPlayerView : public PlaceholderView
{
    Q_OBJECT

public:
    static inline const QString VIDEO_COMPLETE = QStringLiteral("videoComplete");
    static constexpr int NO_VIDEO = -1;

    explicit VideoPlayerView(bool desktopMode);

    bool desktopMode() const { return _desktopMode; }
    void play(int videoId);
    void stop();
    int playingVideo() const { return _playing; }

private:
    void onClick();

    bool _desktopMode;
    int _playing = NO_VIDEO;
};
