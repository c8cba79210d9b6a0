/*
 * Keeps one figure moving by playing a random idle clip, waiting, and then putting another in its
 * place. The constructor only hooks into the wizard clock; the owner has to call play() for the
 * first clip. The end of a clip reaches onClipComplete(), which tells the listeners and arms the
 * idle count; onFrameTick() runs that count down and calls play() again. The first clip may resume
 * a given clip at a given frame, while later ones are drawn at random.
 */
#include "wizard/stageComponents/FamilyMemberSpriteAnim.h"

#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/AnimClipMobile.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageComponents/FamilyMemberSpriteAnimEvent.h"

#include <QRandomGenerator>
#include <cmath>

namespace {

// A whole number from a to b, each equally likely.
int draw(int a, int b)
{
    // The generator's value is at least 0 and below 1, so b itself can be reached but never
    // passed. For draw(1, 2), 0.49 gives 0 + 1 = 1 and 0.5 gives 1 + 1 = 2.
    return int(std::floor(QRandomGenerator::global()->generateDouble() * (b - a + 1))) + a;
}

QString genderWord(const FamilyMemberDAO& member)
{
    return member.gender == QLatin1String("f") ? QStringLiteral("Girl") : QStringLiteral("Boy");
}

} // namespace

FamilyMemberSpriteAnim::FamilyMemberSpriteAnim(DisplayObject& target, const FamilyMemberDAO& member, int startFrame,
                                               const QString& useAssetId)
    : _target(&target), _member(member), _startFrame(startFrame), _useAssetId(useAssetId), _clock(&wizardClock())
{
    // A frame number means something only within one particular clip, so it may not be combined
    // with a random choice.
    if (startFrame != 0 && useAssetId.isEmpty())
        throw ApplicationError(QStringLiteral("if start frame is set a valid asset id must be set to _useAssetId!"));
    _lastTick = _clock->now();
    _tickListener = _clock->addFrameListener([this] { onFrameTick(); }, this);
}

FamilyMemberSpriteAnim::~FamilyMemberSpriteAnim()
{
    dispose();
}

bool FamilyMemberSpriteAnim::showsAsPartner(const FamilyMemberDAO& member)
{
    return member.isAdult() || member.isPartner;
}

QString FamilyMemberSpriteAnim::clipPrefix(const FamilyMemberDAO& member)
{
    if (showsAsPartner(member))
        return QStringLiteral("idle_%1_partner_").arg(member.gender);
    if (member.isTeen())
        return QStringLiteral("idle_teen") + genderWord(member) + QLatin1Char('_');
    if (member.isKid())
        return QStringLiteral("idle_kid") + genderWord(member) + QLatin1Char('_');
    return QStringLiteral("idle_baby_");
}

int FamilyMemberSpriteAnim::idleClipCount(const FamilyMemberDAO& member)
{
    // A stroller child has a single clip, so its draw always gives 1; a partner has two whatever
    // its age.
    return member.isStroller() && !member.isPartner ? 1 : 2;
}

// A pending start frame forces the given clip. Otherwise the number is drawn evenly, except for
// teen girls who are not partners: there 1 to 8 out of 10 choose clip 2, which makes 80 percent.
QString FamilyMemberSpriteAnim::chooseAssetId() const
{
    if (_startFrame != 0)
        return _useAssetId;
    const QString prefix = clipPrefix(_member);
    // Teen girls favour their second clip.
    if (_member.isTeen() && !_member.isPartner && _member.gender == QLatin1String("f"))
        return prefix + (draw(1, 10) < 9 ? QStringLiteral("2") : QStringLiteral("1"));
    return prefix + QString::number(draw(1, idleClipCount(_member)));
}

void FamilyMemberSpriteAnim::placeLowerBody()
{
    // play() comes through here for every new clip, so the previous lower body has to leave first
    // or they would pile up.
    if (_lowerBody)
        _target->takeChild(_lowerBody);
    auto image = ResourceManager::getInstance().getImage(QStringLiteral("static_%1_partner_1_00000").arg(_member.gender));
    image->setPos(0, Scaler::getScaledValue(LOWER_BODY_Y));
    _lowerBody = _target->addChild(std::move(image));
}

void FamilyMemberSpriteAnim::play()
{
    _currentlyUsedAssetId = chooseAssetId();
    if (showsAsPartner(_member))
        placeLowerBody();
    const QList<Texture> textures = ResourceManager::getInstance().getTextures(_currentlyUsedAssetId);
    // Checked before a clip is built. The atlas names are logged first because the exception ends
    // the call.
    if (textures.isEmpty()) {
        ResourceManager::getInstance().debugTraceAllAtlasNamesInRam();
        throw ApplicationError(QStringLiteral("texture not found for addUpperBody assetId: ") + _currentlyUsedAssetId);
    }
    auto clip = std::make_unique<AnimClipMobile>(textures, FPS);
    clip->setObjectName(_currentlyUsedAssetId);
    clip->setLoop(false);
    _listeners.listen(*clip, AnimClipMobile::COMPLETE, [this](const Event&) { onClipComplete(); });
    _clip = _target->addChild(std::move(clip));
    _clip->stop();
    _clip->addToClock();
    _clip->setCurrentFrame(_startFrame);
    _clip->play();
    // The resume request is used up here; from the next play() on, clips start at frame 0 and are
    // chosen at random.
    _startFrame = 0;
    _useAssetId.clear();
}

QRectF FamilyMemberSpriteAnim::poseBounds() const
{
    QRectF bounds;
    // The prefix carries no clip number, so the union covers the frames of the group's clips and
    // not just the one now playing.
    for (const Texture& frame : ResourceManager::getInstance().getTextures(clipPrefix(_member)))
        bounds |= frame.opaqueBounds();
    if (_lowerBody)
        bounds |= _lowerBody->texture().opaqueBounds().translated(_lowerBody->pos());
    return bounds;
}

int FamilyMemberSpriteAnim::currentFrame() const
{
    return _clip ? _clip->currentFrame() : 0;
}

void FamilyMemberSpriteAnim::onClipComplete()
{
    // A listener may dispose of the figure, and with it of this animation.
    const QPointer<FamilyMemberSpriteAnim> alive(this);
    dispatchEvent(FamilyMemberSpriteAnimEvent(FamilyMemberSpriteAnimEvent::UPPER_BODY_ANIM_COMPLETE));
    if (!alive)
        return;
    _idleTime = 0;
    _idleActive = true;
}

void FamilyMemberSpriteAnim::onFrameTick()
{
    // The timer counts frame ticks of the figure only while it is on the stage.
    if (!_idleActive || !_target || !_target->isOnStage())
        return;
    const qint64 now = _clock->now();
    // _lastTick stands still while a clip runs, so the first tick after its end adds the running
    // time too. A clip of 54 frames at 18 per second takes 3 s, which leaves about 2 s of waiting.
    _idleTime += now - _lastTick;
    if (_idleTime >= IDLE_TIME) {
        // Disarmed before play(), so the new clip's own frames are not counted until it has ended.
        _idleActive = false;
        removeClip();
        play();
    }
    _lastTick = now;
}

void FamilyMemberSpriteAnim::removeClip()
{
    if (!_clip)
        return;
    _clip->removeFromClock();
    _listeners.clear();
    _target->takeChild(_clip);
}

void FamilyMemberSpriteAnim::dispose()
{
    _idleActive = false;
    // The destructor calls dispose() again, so the id is set to 0 to keep the listener from being
    // removed twice.
    if (_tickListener)
        _clock->removeFrameListener(_tickListener);
    _tickListener = 0;
    if (!_target)
        return;
    removeClip();
    if (_lowerBody)
        _target->takeChild(_lowerBody);
}
