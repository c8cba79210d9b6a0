#pragma once

#include <QString>

class VideoModel;

// Generated clips in the app's video folder: a moving test picture made
// here with ffmpeg, tiny and with close key frames, so that seeks land
// where asked.
namespace TestClips {

QString videoFolder();
// A clip of the given length in the video folder; false when ffmpeg failed.
bool makeClip(const QString& fileName, int seconds);

// A record without stops or subtitles for each of the six videos, naming
// the file "video<id>.mp4".
void addPlainRecords(VideoModel& model);

// Test processes run side by side: each gets a storage folder of its own, so
// no other process's clip or clean-up meets this one's.
class OwnStorage
{
public:
    OwnStorage();
    ~OwnStorage();
    OwnStorage(const OwnStorage&) = delete;
    OwnStorage& operator=(const OwnStorage&) = delete;

private:
    QString _name;
};

} // namespace TestClips
