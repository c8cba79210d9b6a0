/*
 * Covers the change between two stages with either a clip or a plain colour. play() builds a
 * VideoPlayerMobile, adds it as a child and passes its COMPLETE on as VIDEO_COMPLETE, while
 * showColor() fades in a quad below any player. Player and quad are held separately, so reset()
 * takes away the clip and hideColor() the colour, neither touching the other.
 */
#include "wizard/stageTransitionVideo/StageVideoTransition.h"

#include "platform/Tween.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/stageManager/StageVideoTransitionEvent.h"
#include "wizard/stageTransitionVideo/VideoPlayerMobile.h"

#include <QDir>
#include <QFileInfo>

StageVideoTransition::StageVideoTransition() = default;

StageVideoTransition::~StageVideoTransition() = default;

QString StageVideoTransition::clipPath(const QString& stageIdStr)
{
    return QDir(ResourceManager::storageRoot())
        .filePath(ResourceManager::ROOT_FOLDER + QStringLiteral("video/")
                  + WizardResolutionProvider::getInstance().getAssetPackageSizeToUse() + "/" + stageIdStr + ".mp4");
}

void StageVideoTransition::play(const QString& stageIdStr, quint32 stageTransitionColor, double startDelaySeconds)
{
    // A slash in the id counts as a missing clip, since an id names a file directly in the
    // package's clip folder. VIDEO_COMPLETE then goes out before play() returns, so listeners must
    // be attached beforehand.
    const QString file = clipPath(stageIdStr);
    if (stageIdStr.contains('/') || !QFileInfo::exists(file)) {
        dispatchEvent(StageVideoTransitionEvent(StageVideoTransitionEvent::VIDEO_COMPLETE));
        return;
    }
    // The clip covers the design width at the full stage height, centred.
    const QRectF area(Scaler::getAbs_x(0), 0, Scaler::truncate(Scaler::designResolutionWidth() * Scaler::scaleFactor()),
                      Scaler::stageHeight());
    auto* player = new VideoPlayerMobile(file, stageTransitionColor, QSizeF(Scaler::stageWidth(), Scaler::stageHeight()), area);
    addChild(player);
    _player = player;
    player->addEventListener(VideoPlayerMobile::COMPLETE, [this](const Event&) {
        dispatchEvent(StageVideoTransitionEvent(StageVideoTransitionEvent::VIDEO_COMPLETE));
    });
    // The player counts in whole milliseconds: a delay of 0.5 s becomes 500.
    player->play(qint64(startDelaySeconds * 1000));
}

void StageVideoTransition::showColor(quint32 stageTransitionColor)
{
    // Drops an earlier quad first, so that repeated calls never stack two.
    hideColor();
    auto* quad = new SpriteMobile();
    quad->graphics().beginFill(stageTransitionColor);
    quad->graphics().drawRect(0, 0, Scaler::stageWidth(), Scaler::stageHeight());
    quad->graphics().endFill();
    quad->setAlpha(0);
    addChildAt(quad, 0); // below a clip's player
    _colorQuad = quad;
    TweenOptions options = TweenOptions::eased(QStringLiteral("linear"));
    options.clock = &wizardClock();
    Tween::to(quad, COLOR_FADE_MS, {{"alpha", 1.0}}, options);
}

void StageVideoTransition::hideColor()
{
    if (!_colorQuad)
        return;
    // The fade runs on the wizard's clock, so it has to be looked up there; it is stopped before
    // its target goes away.
    Tween::killTweensOf(wizardClock(), _colorQuad);
    removeChild(_colorQuad);
    _colorQuad->deleteLater();
    _colorQuad = nullptr;
}

void StageVideoTransition::reset()
{
    if (!_player)
        return;
    removeChild(_player);
    // Deleted later, not at once, because a VIDEO_COMPLETE listener may call reset() while the
    // player is still dispatching COMPLETE.
    _player->deleteLater();
    _player = nullptr;
}

void StageVideoTransition::pause()
{
    if (_player)
        _player->pause();
}

void StageVideoTransition::resume()
{
    if (_player)
        _player->resume();
}
