#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "wizard/SpriteMobile.h"

#include <QJsonObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class AnimClipMobile;
class StageInitDAO;

// The wizard's main character: a lower body and one upper-body clip from
// the character's texture pool, one figure for the whole run. It walks in,
// walks while the scenery scrolls, gestures after a pick, fidgets on its own
// idle clock (10 s on the wizard's animation clock) and zooms towards the
// viewer on the family and timelapse stages. Sends HumanEvent notices.
//
// Every operation that changes the upper body waits until the running clip
// has reached its last frame; waiting operations continue in call order
// right after "onUpperBodyAnimComplete".
class Human : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr qint64 IDLE_TIMEOUT_MS = 10000;
    static constexpr int BIG_POSE_X = -109;
    static constexpr int EDITOR_POSE_X = -180;
    static constexpr double ZOOM_SCALE = 1.4;
    // Design units per 100 % tilt.
    static constexpr int TILT_RANGE = 50;

    Human();
    ~Human() override;

    void init(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj);
    bool isUpperBodyPlaying() const;

    void playInit(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj);
    void playFadeIn(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj);
    void playIdle();
    void playSelected();
    void playMoveRight();
    void playMoveLeft();
    void playFadeOut();
    void playEditorStart();
    void playEditorStop();
    void playPause();
    void playResume();
    // "idle", "selected", "moveLeft" or "moveRight"; empty without an upper body.
    QString upperBodyAnimState() const;
    void onDevicePitchChanged(double percent);
    void dispose();

    // The pose's design y by character id (the zooms' top edge).
    static int poseY(const QString& characterIdStr);
    // The selected gesture's clip name for the record's stage and scene.
    QString getSelectedAnimAssetId() const;

    // The current upper-body clip's name (its texture prefix); empty without one.
    const QString& upperBodyName() const { return _upperBodyName; }
    AnimClipMobile* upperBody() const;
    AnimClipMobile* lowerBody() const;
    int idleAnimNr() const { return _idleAnimNr; }
    bool idleClockRunning() const { return _idleClockRunning; }
    bool hasBody() const;

private:
    // Runs `step` once the playing upper-body clip has ended, else at once.
    void afterUpperBody(std::function<void()> step);
    void playEntrance();
    // A walk: the clip is named after the scenery's direction, the notice
    // after the character's.
    void playMove(const QString& clip, const QString& startNotice);
    void putUpperBody(const QString& name, std::function<void()> onComplete = {});
    void onUpperBodyComplete(AnimClipMobile* clip);
    void removeUpperBody();
    void removeBody();
    void resetContainer();
    void putLowerBody();
    QString nextIdleAnim();
    int idleAnimCount() const;
    double upperBodyFps() const;
    // Moves and scales the container so that the upper body's left edge
    // lies at design x `poseX` and its top at the character's pose y (+ dy).
    void zoomTo(int poseX, int dy, double scale, qint64 delayMs, qint64 durationMs, const QString& ease, bool whole,
                std::function<void()> onComplete);
    QPointF poseAt(int poseX, int dy, double scale, bool whole) const;
    void startIdleClock();
    void stopIdleClock() { _idleClockRunning = false; }
    void onFrame();
    void send(const QString& type);

    std::shared_ptr<StageInitDAO> _stageInitDAO;
    QJsonObject _stageConfigJsonObj;
    QPointer<AnimClipMobile> _lowerBody;
    QPointer<AnimClipMobile> _upperBody;
    QString _upperBodyName;
    std::function<void()> _onUpperBodyDone;
    ListenerScope _upperBodyListener;
    std::vector<std::function<void()>> _waiting;
    int _idleAnimNr = 1;
    qint32 _bodyX = 0;
    // The tilt's rest position: the container's x at construction.
    double _tiltBaseX = 0;
    // The wizard's animation clock at construction (gone with its renderer).
    QPointer<Clock> _clock;
    Clock::CallId _frameListener = 0;
    qint64 _idleElapsed = 0;
    qint64 _idleLastTick = 0;
    bool _idleClockRunning = false;
};
