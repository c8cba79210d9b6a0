/*
 * Shows an animated figure made of a still lower body and an upper body that is swapped for a new
 * clip at each action. Most play methods pass their work to afterUpperBody, which runs it at once
 * or keeps it until the current clip has ended; onUpperBodyComplete then starts the idle clock,
 * runs the waiting steps and reports the end. Entrances, zooms and fades move the whole container
 * or its parts with tweens on the wizard clock. Stage data must be set through init, playInit or
 * playFadeIn before poses or gestures are asked for, and dispose ends the figure's use of the
 * clock.
 */
#include "wizard/stageComponents/Human.h"

#include "platform/Tween.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/HumanEvent.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageTransitionDAO.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <cmath>

namespace {

const QString LOWER_BODY = QStringLiteral("static_human_1");
// Ends in an underscore because nextIdleAnim appends the number directly; SELECTED has none, and
// getSelectedAnimAssetId adds it.
const QString IDLE = QStringLiteral("idle_human_");
const QString SELECTED = QStringLiteral("selected_human");
const QString MOVE_LEFT = QStringLiteral("moveLeft_human");
const QString MOVE_RIGHT = QStringLiteral("moveRight_human");

constexpr qint64 WALK_IN_MS = 1000;
constexpr qint64 INTRO_DELAY_MS = 250;
constexpr qint64 INTRO_MS = 600;
constexpr int INTRO_POSE_X = -102;
constexpr int INTRO_POSE_DY = 7;
constexpr double INTRO_SCALE = 1.38;
constexpr qint64 ZOOM_MS = 600;
constexpr qint64 EDITOR_STOP_MS = 750;
constexpr qint64 FADE_MS = 150;
// Must stay longer than FADE_MS: the parts are removed by a separate delayed call, not by the end
// of the fade, and here that leaves 50 ms between the two.
constexpr qint64 FADE_REMOVE_MS = 200;

double uniformRandom()
{
    return QRandomGenerator::global()->generateDouble();
}

} // namespace

Human::Human() : _bodyX(Scaler::getAbs_x(0)), _tiltBaseX(x()), _clock(&wizardClock())
{
    _frameListener = _clock->addFrameListener([this] { onFrame(); }, this);
    _idleLastTick = _clock->now();
}

Human::~Human()
{
    // After dispose the clock pointer is null and the listener is already gone. Otherwise it must
    // be removed here, or the clock would call onFrame on a destroyed object.
    if (_clock)
        _clock->removeFrameListener(_frameListener);
}

void Human::init(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj)
{
    _stageInitDAO = std::move(stageInitDAO);
    _stageConfigJsonObj = stageConfigJsonObj;
    // Number 1 counts as the current idle, so with three animations the first one picked is 2 or
    // 3.
    _idleAnimNr = 1;
    setMouseEnabled(false);
}

bool Human::isUpperBodyPlaying() const
{
    // A clip on its last frame counts as finished, and so does a paused one. A one-frame clip
    // never counts as playing, since 0 < 0 is false, so nothing waits for it.
    return _upperBody && _upperBody->isPlaying() && _upperBody->currentFrame() < _upperBody->numFrames() - 1;
}

AnimClipMobile* Human::upperBody() const
{
    return _upperBody;
}

AnimClipMobile* Human::lowerBody() const
{
    return _lowerBody;
}

bool Human::hasBody() const
{
    return _lowerBody != nullptr;
}

int Human::poseY(const QString& characterIdStr)
{
    static const QHash<QString, int> poses = {{"m30", -62}, {"m40", -60}, {"m50", -58},
                                              {"f30", -75}, {"f40", -75}, {"f50", -80}};
    // An unknown character id gets the pose of f50, which is -80.
    return poses.value(characterIdStr, poses.value(QStringLiteral("f50")));
}

void Human::send(const QString& type)
{
    dispatchEvent(HumanEvent(type));
}

// --- waiting for the running clip -------------------------------------------------

void Human::afterUpperBody(std::function<void()> step)
{
    // A step runs inside this call when no clip is playing, so callers must be ready for its
    // events before the play method returns.
    if (isUpperBodyPlaying())
        _waiting.push_back(std::move(step));
    else
        step();
}

void Human::onUpperBodyComplete(AnimClipMobile* clip)
{
    clip->pause(); // a one-frame clip would report its end on every frame
    send(HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE);
    // Started before the waiting steps run, because a step that puts in a clip stops the clock
    // again through putUpperBody. In the reverse order the clock would run during the new clip.
    startIdleClock();
    // The list is emptied before the loop, so a step that queues another one adds to a fresh list
    // and does not disturb this iteration. If several steps put in clips, the last one stays.
    for (auto& step : std::exchange(_waiting, {}))
        step();
    // A waiting operation that put in a clip of its own took over the notices.
    if (_upperBody == clip && _onUpperBodyDone)
        std::exchange(_onUpperBodyDone, {})();
}

// --- body parts -------------------------------------------------------------------

void Human::putLowerBody()
{
    if (_lowerBody)
        return;
    auto* clip = new AnimClipMobile(ResourceManager::getInstance().getTextures(LOWER_BODY), 1);
    clip->setObjectName(LOWER_BODY);
    clip->setLoop(false);
    clip->pause(); // a single still frame
    // Puts the bottom edge on the bottom of the stage, cut to a whole pixel: a stage height of 768
    // and a clip height of 300.5 give y 467.
    clip->setPos(_bodyX, Scaler::truncate(Scaler::stageHeight() - clip->height()));
    // Index 0 keeps the legs behind an upper body that is already there.
    addChildAt(clip, 0);
    _lowerBody = clip;
}

void Human::putUpperBody(const QString& name, std::function<void()> onComplete)
{
    stopIdleClock();
    QList<Texture> frames = ResourceManager::getInstance().getTextures(name);
    // Checked before the old clip is removed, so a missing texture throws while the figure still
    // has its upper body. The idle clock has been stopped by then.
    if (frames.isEmpty()) {
        ResourceManager::getInstance().debugTraceAllAtlasNamesInRam();
        throw ApplicationError(QStringLiteral("texture not found for addUpperBody assetId: ") + name);
    }
    removeUpperBody();
    auto* clip = new AnimClipMobile(std::move(frames), upperBodyFps());
    clip->setObjectName(name);
    clip->setLoop(false);
    const bool selected = name.startsWith(SELECTED);
    // Selected clips start at the top of the container; the others line up with the top of the
    // lower body, so putLowerBody has to come first.
    clip->setPos(_bodyX, selected || !_lowerBody ? 0 : _lowerBody->y());
    addChild(clip);
    _upperBody = clip;
    _upperBodyName = name;
    // Stored only after removeUpperBody, which clears the callback of the clip before.
    _onUpperBodyDone = std::move(onComplete);
    _upperBodyListener.listen(*clip, AnimClipMobile::COMPLETE, [this, clip](const Event&) { onUpperBodyComplete(clip); });
    clip->addToClock();
    clip->play();
}

// Detached at once; deleted later, since the clip may be reporting its own end.
void Human::removeUpperBody()
{
    _upperBodyListener.clear();
    _onUpperBodyDone = {};
    _upperBodyName.clear();
    if (AnimClipMobile* clip = _upperBody) {
        clip->removeFromClock();
        removeChild(clip);
        clip->deleteLater();
    }
    _upperBody = nullptr;
}

void Human::removeBody()
{
    stopIdleClock();
    // Steps still waiting are dropped without any notice to whoever asked for them.
    _waiting.clear();
    removeUpperBody();
    if (AnimClipMobile* clip = _lowerBody) {
        removeChild(clip);
        clip->deleteLater();
    }
    _lowerBody = nullptr;
}

void Human::resetContainer()
{
    setPos(0, 0);
    setTransformOriginPoint(0, 0);
    setAlpha(1);
    setVisible(true);
    setUniformScale(1);
}

double Human::upperBodyFps() const
{
    // A missing humanProps or fps entry reads as 0, and so does a missing count in idleAnimCount.
    return _stageConfigJsonObj.value("humanProps").toObject().value("fps").toDouble();
}

int Human::idleAnimCount() const
{
    return _stageConfigJsonObj.value("humanProps").toObject().value("ammountIdleAnims").toInt();
}

// The next idle number: one of 1 .. count other than the current one. With
// fewer than two animations there is no other one and number 1 stays.
QString Human::nextIdleAnim()
{
    QList<int> candidates;
    for (int n = 1; n <= idleAnimCount(); ++n)
        if (n != _idleAnimNr)
            candidates << n;
    // The random value is below 1, so the rounded index stays inside the list. With four
    // animations and number 2 current, the candidates are 1, 3 and 4; a random 0.3 gives 0.6,
    // rounded to index 1, which is number 3. The first and last candidates come up half as often
    // as those between them.
    if (candidates.isEmpty())
        _idleAnimNr = 1;
    else
        _idleAnimNr = candidates.at(int(std::lround(uniformRandom() * (candidates.size() - 1))));
    return IDLE + QString::number(_idleAnimNr);
}

QString Human::upperBodyAnimState() const
{
    // Takes the part before the first underscore: "moveLeft_human" gives "moveLeft". Without an
    // upper body the result is empty.
    return _upperBodyName.section('_', 0, 0);
}

// --- entrance -----------------------------------------------------------------------

void Human::playInit(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj)
{
    _stageInitDAO = std::move(stageInitDAO);
    _stageConfigJsonObj = stageConfigJsonObj;
    // A figure that is already standing skips the entrance but still reports its end, so a caller
    // waiting for the event goes on.
    if (hasBody())
        send(HumanEvent::ON_INIT_ANIM_COMPLETE);
    else
        playEntrance();
}

void Human::playFadeIn(std::shared_ptr<StageInitDAO> stageInitDAO, const QJsonObject& stageConfigJsonObj)
{
    _stageInitDAO = std::move(stageInitDAO);
    _stageConfigJsonObj = stageConfigJsonObj;
    playEntrance();
}

void Human::playEntrance()
{
    stopIdleClock();
    putLowerBody();
    Clock& clock = wizardClock();
    if (_stageInitDAO->stageIdStr == StageTransitionDAO::ST01_INTRO) {
        putUpperBody(nextIdleAnim());
        // The idle clip is held on its start until the zoom is over; the tween's completion plays
        // it and then reports the entrance as done.
        _upperBody->pause();
        const QPointF start = poseAt(INTRO_POSE_X, INTRO_POSE_DY, INTRO_SCALE, true);
        setPos(start);
        setUniformScale(INTRO_SCALE);
        Tween::to(this, INTRO_MS, {{"x", 0.0}, {"y", 0.0}, {"uniformScale", 1.0}},
                  {.delay = INTRO_DELAY_MS, .ease = "easeOut", .onComplete = [this] {
                       if (_upperBody)
                           _upperBody->play();
                       send(HumanEvent::ON_INIT_ANIM_COMPLETE);
                   }, .clock = &clock});
        return;
    }
    // The end of this clip reports the entrance as done, not the end of the walk-in tween below.
    putUpperBody(MOVE_LEFT, [this] { send(HumanEvent::ON_INIT_ANIM_COMPLETE); });
    // Needs the clip just put in, whose width sets how far left of its resting place the figure
    // starts.
    setX(-_upperBody->width());
    Tween::to(this, WALK_IN_MS, {{"x", 0.0}}, {.ease = "easeOut", .clock = &clock});
}

// --- clips ----------------------------------------------------------------------------

void Human::playIdle()
{
    stopIdleClock();
    afterUpperBody([this] {
        // Without an upper body afterUpperBody runs the step at once, and it ends here with no
        // event.
        if (!_upperBody)
            return;
        putUpperBody(nextIdleAnim());
        send(HumanEvent::ON_IDLE_ANIM_START);
    });
}

QString Human::getSelectedAnimAssetId() const
{
    const QString& id = _stageInitDAO->stageIdStr;
    const quint32 scene = _stageInitDAO->sceneNr;
    int n = 0;
    if (id == StageTransitionDAO::ST03_PET) {
        QSet<QString> prefixes;
        // Atlas names that share their first three parts count as one gesture:
        // "selected_human_2_0" and "selected_human_2_1" both give "selected_human_2". The pick
        // below runs from 1 to the number of gestures, so these must be numbered without gaps.
        for (const QString& atlas : ResourceManager::getInstance().getTextureAtlasNames(SELECTED))
            prefixes.insert(atlas.section('_', 0, 2));
        // Without such an atlas the formula would ask for gesture 0.
        const int k = std::max(1, int(prefixes.size()));
        n = 1 + int(std::lround(uniformRandom() * (k - 1)));
    } else if (id == StageTransitionDAO::ST05_VEHICLES) {
        static const int vehicles[] = {1, 2, 3, 4, 4, 4, 5};
        // Scenes 3, 4 and 5 share gesture 4, scene 6 takes 5, and a scene beyond the table falls
        // back to 1.
        n = scene < std::size(vehicles) ? vehicles[scene] : 1;
    } else if (id == StageTransitionDAO::ST06_HOUSING) {
        n = 1;
    } else if (id == StageTransitionDAO::ST07_VACATION) {
        // Scene 0 gives gesture 1, scene 1 gives 2, and from scene 2 on it is always 3.
        n = int(std::min<quint32>(scene, 2)) + 1;
    } else {
        throw ApplicationError(QStringLiteral("[Layertype_Human] getSelectedAnimAssetId() not supported for ") + id
                               + QStringLiteral(" yet ..."));
    }
    return SELECTED + QLatin1Char('_') + QString::number(n);
}

void Human::playSelected()
{
    stopIdleClock();
    // With no body to animate, the end is reported at once; playIdle and playMove stay silent in
    // that case.
    if (!_upperBody) {
        send(HumanEvent::ON_SELECTED_ANIM_COMPLETE);
        return;
    }
    afterUpperBody([this] {
        putUpperBody(getSelectedAnimAssetId(), [this] { send(HumanEvent::ON_SELECTED_ANIM_COMPLETE); });
    });
}

void Human::playMoveRight()
{
    // The clip is named opposite to the method. The entrance uses the same clip while the figure
    // moves right, from a negative x to 0.
    playMove(MOVE_LEFT, HumanEvent::ON_START_PLAY_MOVE_RIGHT);
}

void Human::playMoveLeft()
{
    playMove(MOVE_RIGHT, HumanEvent::ON_START_PLAY_MOVE_LEFT);
}

void Human::playMove(const QString& clip, const QString& startNotice)
{
    stopIdleClock();
    afterUpperBody([this, clip, startNotice] {
        if (!_upperBody)
            return;
        putUpperBody(clip, [this] { send(HumanEvent::ON_MOVE_ANIM_COMPLETE); });
        send(startNotice);
    });
}

// --- zooms ----------------------------------------------------------------------------

QPointF Human::poseAt(int poseX, int dy, double scale, bool whole) const
{
    const double bodyX = _upperBody ? _upperBody->x() : _bodyX;
    // Scaling the container also scales the clip's offset inside it, so that offset is taken off
    // in its scaled form. With a clip at 100, a scale of 1.38 and a target of 20, the container
    // goes to 20 - 138 = -118, and the clip appears at 20.
    const double x = Scaler::getAbs_x(poseX) - bodyX * scale;
    const double y = Scaler::getAbs_y(poseY(_stageInitDAO->characterIdStr) + dy);
    return whole ? QPointF(Scaler::truncate(x), Scaler::truncate(y)) : QPointF(x, y);
}

void Human::zoomTo(int poseX, int dy, double scale, qint64 delayMs, qint64 durationMs, const QString& ease, bool whole,
                   std::function<void()> onComplete)
{
    // The target is fixed at the time of the call, from the upper body shown then.
    const QPointF target = poseAt(poseX, dy, scale, whole);
    Tween::to(this, durationMs, {{"x", target.x()}, {"y", target.y()}, {"uniformScale", scale}},
              {.delay = delayMs, .ease = ease, .onComplete = std::move(onComplete), .clock = &wizardClock()});
}

void Human::playFadeOut()
{
    if (!_lowerBody || !_upperBody)
        throw ApplicationError(QStringLiteral("playFadeOut() called but _lowerBody not instanciated"));
    stopIdleClock();
    afterUpperBody([this] {
        // Needed a second time: when the step had to wait, onUpperBodyComplete has just started
        // the idle clock, and an idle clip could replace the part being faded.
        stopIdleClock();
        const QString& id = _stageInitDAO->stageIdStr;
        if (id == StageTransitionDAO::ST01_INTRO || id == StageTransitionDAO::ST08_TIMELAPSE) {
            send(HumanEvent::ON_FADE_OUT_START);
            zoomTo(BIG_POSE_X, 0, ZOOM_SCALE, 0, ZOOM_MS, QStringLiteral("easeIn"), true, [this] {
                // The body goes before the container is reset, so the figure is not seen jumping
                // back to its normal size and place.
                removeBody();
                resetContainer();
                send(HumanEvent::ON_FADE_OUT_COMPLETE);
            });
            return;
        }
        Clock& clock = wizardClock();
        for (AnimClipMobile* part : {_lowerBody.data(), _upperBody.data()})
            if (part)
                Tween::to(part, FADE_MS, {{"alpha", 0.0}}, {.clock = &clock});
        // This branch sends neither of the fade-out events that the zoom branch sends.
        clock.delayedCall(FADE_REMOVE_MS, [this] {
            removeBody();
            resetContainer();
        }, this);
    });
}

void Human::playEditorStart()
{
    if (!_lowerBody || !_upperBody)
        throw ApplicationError(QStringLiteral("playEditorStart() called but _lowerBody not instanciated"));
    stopIdleClock();
    afterUpperBody([this] {
        send(HumanEvent::ON_FADE_OUT_START);
        zoomTo(EDITOR_POSE_X, 0, ZOOM_SCALE, 0, ZOOM_MS, QStringLiteral("easeIn"), true, [this] {
            send(HumanEvent::ON_FADE_OUT_COMPLETE);
            // The body is kept, only paused and made transparent, so playEditorStop can bring the
            // same figure back.
            playPause();
            setAlpha(0);
        });
    });
}

void Human::playEditorStop()
{
    // Takes up the pose where playEditorStart ended, but without cutting to whole pixels, then
    // zooms back to the normal place and size before the clip resumes.
    setPos(poseAt(EDITOR_POSE_X, 0, ZOOM_SCALE, false));
    setUniformScale(ZOOM_SCALE);
    setAlpha(1);
    Tween::to(this, EDITOR_STOP_MS, {{"x", 0.0}, {"y", 0.0}, {"uniformScale", 1.0}},
              {.onComplete = [this] { playResume(); }, .clock = &wizardClock()});
}

void Human::playPause()
{
    if (_upperBody)
        _upperBody->pause();
    stopIdleClock();
}

// A clip that has already reached its last frame stays there.
void Human::playResume()
{
    // The idle clock is not restarted here; the end of the resumed clip does that.
    if (_upperBody && _upperBody->currentFrame() < _upperBody->numFrames() - 1)
        _upperBody->play();
}

// --- idle clock and tilt ------------------------------------------------------------

void Human::startIdleClock()
{
    _idleElapsed = 0;
    _idleClockRunning = true;
}

void Human::onFrame()
{
    if (!_idleClockRunning)
        return;
    const qint64 now = _clock->now();
    _idleElapsed += now - _idleLastTick;
    if (_idleElapsed >= IDLE_TIMEOUT_MS) {
        stopIdleClock();
        if (_upperBody) {
            // Put in without waiting, because putUpperBody stops the idle clock at the start of
            // each clip and only a clip's end starts it again here.
            putUpperBody(nextIdleAnim());
            send(HumanEvent::ON_IDLE_ANIM_START);
        }
    }
    _idleLastTick = now;
}

void Human::onDevicePitchChanged(double percent)
{
    // An infinite or undefined reading would otherwise become the figure's x.
    if (!std::isfinite(percent))
        return;
    // Offsets are taken from the x the figure had when built, so readings do not add up. If the
    // scaled range is 20, a reading of 50 moves it 10 to the left and -50 moves it 10 to the
    // right.
    setX(_tiltBaseX - Scaler::getScaledValue(TILT_RANGE) / 100.0 * percent);
}

void Human::dispose()
{
    // A null clock marks a figure already disposed of, so a second call does nothing.
    if (!_clock)
        return;
    // The listener and the tweens must go while the pointer is still set: both calls need the
    // clock, and onFrame reads it without a check.
    _clock->removeFrameListener(_frameListener);
    Tween::killTweensOf(*_clock, this);
    _clock = nullptr;
    removeBody();
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
    Debug::info(this, QStringLiteral("disposed"));
}
