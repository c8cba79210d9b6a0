#pragma once

#include <QJsonObject>

// The consultation videos as the packaged video description gives them, with
// the user's values already filled in, and the video to play next.
class VideoModel
{
public:
    static constexpr int VIDEO_OLD_AGE_PENSION = 0;
    static constexpr int VIDEO_PENSION_GAP = 1;
    static constexpr int VIDEO_DISABILITY_PENSION = 2;
    static constexpr int VIDEO_SURVIVORS_PENSION = 3;
    static constexpr int VIDEO_PENSION_RIGHTS_ADJUSTMENT = 4;
    static constexpr int VIDEO_DEFERRED_COMPENSATION = 5;

    const QJsonObject& properties() const { return _properties; }
    void setProperties(const QJsonObject& properties) { _properties = properties; }

    int nextId() const { return _nextId; }
    void setNextId(int id) { _nextId = id; }

private:
    QJsonObject _properties;
    int _nextId = VIDEO_OLD_AGE_PENSION;
};
