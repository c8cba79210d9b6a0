#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "services/FamilyMemberDAO.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

class AnimClipMobile;
class DisplayObject;
class ImageMobile;

// The idle animation of one family member: a clip chosen by age group and
// gender, then, at the first frame tick at least 5 s after a clip started
// and once it has ended, a fresh random clip. Adults stand on a static lower
// body under their clip.
class FamilyMemberSpriteAnim : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static constexpr int FPS = 18;
    static constexpr qint64 IDLE_TIME = 5000;
    static constexpr int LOWER_BODY_Y = 160; // design units
    static inline const QString NOT_SET = QStringLiteral("NOT_SET");

    // Throws when a start frame is given without the clip it belongs to.
    FamilyMemberSpriteAnim(DisplayObject& target, const FamilyMemberDAO& member, int startFrame = 0,
                           const QString& useAssetId = {});
    ~FamilyMemberSpriteAnim() override;

    // A partner shows as one whatever its age (the pension service counts it so).
    static bool showsAsPartner(const FamilyMemberDAO& member);
    // The clip prefix of a member's group and gender, e.g. "idle_kidGirl_".
    static QString clipPrefix(const FamilyMemberDAO& member);
    static int idleClipCount(const FamilyMemberDAO& member);

    void play();
    int currentFrame() const;
    const QString& currentlyUsedAssetId() const { return _currentlyUsedAssetId; }
    bool idleTimerActive() const { return _idleActive; }
    // Where any idle clip of the member's group (and an adult's lower body)
    // draws something, in the target's units: the whole figure in every pose.
    QRectF poseBounds() const;
    void dispose();

private:
    QString chooseAssetId() const;
    void placeLowerBody();
    void removeClip();
    void onClipComplete();
    void onFrameTick();

    QPointer<DisplayObject> _target;
    FamilyMemberDAO _member;
    QPointer<AnimClipMobile> _clip;
    QPointer<ImageMobile> _lowerBody;
    int _startFrame;
    QString _useAssetId;
    QString _currentlyUsedAssetId = NOT_SET;
    bool _idleActive = false;
    qint64 _idleTime = 0;
    qint64 _lastTick = 0;
    Clock* _clock;
    Clock::CallId _tickListener = 0;
    ListenerScope _listeners;
};
