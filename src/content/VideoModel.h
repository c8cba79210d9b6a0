#pragma once

#include "content/VideoDataModel.h"

#include <QMap>

// The consultation videos as the packaged video description gives them, with
// the user's values already filled in, and the video to play next.
class VideoModel
{
public:
    static constexpr int VIDEO_OLD_AGE_PENSION = VideoDataModel::ID_OLD_AGE_PENSION;
    static constexpr int VIDEO_PENSION_GAP = VideoDataModel::ID_PENSION_GAP;
    static constexpr int VIDEO_DISABILITY_PENSION = VideoDataModel::ID_DISABLED_PENSION;
    static constexpr int VIDEO_SURVIVORS_PENSION = VideoDataModel::ID_SURVIVOR_PENSION;
    static constexpr int VIDEO_PENSION_RIGHTS_ADJUSTMENT = VideoDataModel::ID_PENSION_RIGHTS_ADJUSTMENT;
    static constexpr int VIDEO_DEFERRED_COMPENSATION = VideoDataModel::ID_DEFERRED_COMPENSATION;

    // A later record under the same id replaces the earlier one.
    void addVideo(const VideoDataModel& video) { _videos.insert(video.id, video); }
    // Null when no record exists for the id.
    const VideoDataModel* video(int id) const
    {
        const auto it = _videos.constFind(id);
        return it == _videos.constEnd() ? nullptr : &it.value();
    }
    const QMap<int, VideoDataModel>& videos() const { return _videos; }

    int nextId() const { return _nextId; }
    void setNextId(int id) { _nextId = id; }

    // At logout: the next user must not see this user's texts.
    void clear()
    {
        _videos.clear();
        _nextId = VIDEO_OLD_AGE_PENSION;
    }

private:
    QMap<int, VideoDataModel> _videos;
    int _nextId = VIDEO_OLD_AGE_PENSION;
};
