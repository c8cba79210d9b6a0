/*
 * Starts, fades and ends the wizard's sounds through one player made on first use. Stopped loops
 * stay owned in _ambience or _atmospheres until their fade has sent COMPLETE; one-shots go into
 * _oneShots, where ended channels stay until playOnce() next sweeps them. _selectChannel points
 * into that list without owning, so the sweep clears it before its channel is freed. After
 * dispose() a further getInstance() makes a new player.
 */
#include "wizard/sound/SoundPlayer.h"

#include "shell/Debug.h"
#include <algorithm>
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/sound/AmbienceLoop.h"
#include "wizard/sound/SoundChannel.h"
#include "wizard/stageManager/StageInitDAO.h"

namespace {
std::unique_ptr<SoundPlayer> g_player;
}

SoundPlayer::SoundPlayer() : SingletonGuard("SoundPlayer")
{
    // Numbering restarts with each player, so its first loop gets id 1.
    AmbienceLoop::init();
}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer& SoundPlayer::getInstance()
{
    if (!g_player)
        g_player = std::make_unique<SoundPlayer>();
    return *g_player;
}

bool SoundPlayer::exists()
{
    return g_player != nullptr;
}

void SoundPlayer::dispose()
{
    if (!g_player)
        return;
    if (!g_player->_ambience)
        Debug::log(QStringLiteral("SoundPlayer dispose() - no _ambienceSound - no _ambienceSound.dispose(); needed"));
    // Everything else ends at once; a select sound plays on to its end.
    auto& shots = g_player->_oneShots;
    // Matched by address, since _selectChannel owns nothing; once moved out, a channel still
    // playing survives the reset below.
    const auto select = std::find_if(shots.begin(), shots.end(), [](const auto& c) { return c.get() == g_player->_selectChannel; });
    if (select != shots.end())
        SoundChannel::playOut(std::move(*select));
    g_player.reset();
}

void SoundPlayer::startAmbienceSound()
{
    // A loop still fading out counts as started, because _ambience is cleared only on its
    // COMPLETE.
    if (_ambience) {
        Debug::log(QStringLiteral("SoundPlayer: startAmbienceSound called but sound is allready started and playing"));
        return;
    }
    _ambience = std::make_unique<AmbienceLoop>();
    _ambience->play(AmbienceLoop::WIZARD_AMBIENCE);
}

void SoundPlayer::stopAmbienceSound()
{
    if (!_ambience)
        return;
    AmbienceLoop* loop = _ambience.get();
    // Added before stop(), which sends COMPLETE at once for a loop without a sound. A second
    // stopAmbienceSound() during the fade adds another listener; the check lets only the first one
    // take the loop.
    loop->addEventListener(AmbienceLoop::COMPLETE, [this, loop](const Event&) {
        // Released on the next turn: the loop is still sending its notice.
        if (_ambience.get() == loop)
            Clock::instance().delayedCall(0, [owned = std::shared_ptr<AmbienceLoop>(_ambience.release())] {});
    });
    loop->stop();
}

void SoundPlayer::ambienceVolToMin()
{
    if (_ambience)
        _ambience->volToMin();
}

void SoundPlayer::ambienceVolToMax()
{
    if (_ambience)
        _ambience->volToMax();
}

void SoundPlayer::startSceneAtmosphereSound(const StageInitDAO& stageInitDAO)
{
    Debug::log(QStringLiteral("---- start atmosphere %1 scene %2 ----").arg(stageInitDAO.stageIdStr).arg(stageInitDAO.sceneNr));
    auto loop = std::make_unique<AmbienceLoop>();
    loop->play(AmbienceLoop::STAGE_VIEW_AMBIENCE, &stageInitDAO);
    // A loop that found no sound is listed too, and counts until stopSceneAtmosphereSound()
    // releases it.
    _atmospheres.push_back(std::move(loop));
}

void SoundPlayer::startCustomSound(const QString& filenamePrfx, bool loop)
{
    Debug::log(QStringLiteral("---- start custom sound %1 ----").arg(filenamePrfx));
    auto ambience = std::make_unique<AmbienceLoop>();
    ambience->play(AmbienceLoop::CUSTOM, nullptr, filenamePrfx, loop);
    _atmospheres.push_back(std::move(ambience));
}

void SoundPlayer::stopSceneAtmosphereSound()
{
    // Only the loops listed now; a loop may complete within its stop().
    std::vector<AmbienceLoop*> listed;
    for (const auto& loop : _atmospheres)
        listed.push_back(loop.get());
    for (AmbienceLoop* loop : listed) {
        loop->addEventListener(AmbienceLoop::COMPLETE, [this, loop](const Event&) { release(loop); });
        loop->stop();
    }
}

void SoundPlayer::release(AmbienceLoop* loop)
{
    // Stopping twice can bring two notices for one loop; the second finds it no longer listed and
    // ends here.
    auto it = std::find_if(_atmospheres.begin(), _atmospheres.end(), [loop](const auto& l) { return l.get() == loop; });
    if (it == _atmospheres.end())
        return;
    // Released on the next turn: the loop is still sending its notice.
    std::shared_ptr<AmbienceLoop> owned(it->release());
    _atmospheres.erase(it);
    owned->dispose();
    Clock::instance().delayedCall(0, [owned] {});
}

SoundChannel* SoundPlayer::playOnce(const std::optional<SoundData>& sound)
{
    // Runs before the sound is checked, so ended channels go even when there is nothing new to
    // play.
    std::erase_if(_oneShots, [this](const auto& c) {
        if (c->isPlaying())
            return false;
        if (c.get() == _selectChannel)
            _selectChannel = nullptr;
        return true;
    });
    if (!sound)
        return nullptr;
    _oneShots.push_back(std::make_unique<SoundChannel>(*sound, 1, ONE_SHOT_VOLUME));
    return _oneShots.back().get();
}

void SoundPlayer::playStatic(const QString& name)
{
    playOnce(ResourceManager::getInstance().getGuiSound(name));
}

void SoundPlayer::playSelectSound(quint32 sceneNr)
{
    // stop() marks the old channel as ended, so playOnce() drops it in its sweep; without a new
    // sound the pointer becomes null.
    if (_selectChannel)
        _selectChannel->stop();
    _selectChannel = playOnce(ResourceManager::getInstance().getSelectSound(sceneNr));
}

void SoundPlayer::playStartSound()
{
    playOnce(ResourceManager::getInstance().getStartSound());
}

void SoundPlayer::playContinueSound()
{
    playOnce(ResourceManager::getInstance().getContinueSound());
}

int SoundPlayer::playingOneShots() const
{
    // The list may still hold ended channels, so its size would count too many.
    return int(std::count_if(_oneShots.begin(), _oneShots.end(), [](const auto& c) { return c->isPlaying(); }));
}
