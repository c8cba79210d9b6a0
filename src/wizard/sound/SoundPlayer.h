#pragma once

#include "wizard/SingletonGuard.h"
#include "wizard/resourceManager/AssetLoader.h"

#include <optional>

#include <QList>
#include <QObject>
#include <map>
#include <memory>

class AmbienceLoop;
class SoundChannel;
class StageInitDAO;

// The wizard's one front end for sound: the wizard ambience, the scene
// atmospheres and custom loops (AmbienceLoop), and the one-shot sounds of
// the controls and stages at volume 0.85.
class SoundPlayer : public QObject, SingletonGuard<SoundPlayer>
{
    Q_OBJECT

public:
    static constexpr double ONE_SHOT_VOLUME = 0.85;

    static SoundPlayer& getInstance();
    static bool exists();
    static void dispose();

    void startAmbienceSound();
    void stopAmbienceSound();
    void ambienceVolToMin();
    void ambienceVolToMax();
    void startSceneAtmosphereSound(const StageInitDAO& stageInitDAO);
    void startCustomSound(const QString& filenamePrfx, bool loop);
    void stopSceneAtmosphereSound();

    void playClickSound() { playStatic(QStringLiteral("click")); }
    void playSwipeSound() { playStatic(QStringLiteral("swipe")); }
    void playToggleSound() { playStatic(QStringLiteral("toggle")); }
    void playPhotoSound() { playStatic(QStringLiteral("photo")); }
    void playSelectSound(quint32 sceneNr);
    void playStartSound();
    void playContinueSound();

    const AmbienceLoop* ambienceLoop() const { return _ambience.get(); }
    int atmosphereCount() const { return int(_atmospheres.size()); }
    // One-shot channels still sounding (tests and the log read it).
    int playingOneShots() const;

    SoundPlayer();
    ~SoundPlayer() override;

private:
    void playStatic(const QString& name);
    SoundChannel* playOnce(const std::optional<SoundData>& sound);
    void release(AmbienceLoop* loop);

    std::unique_ptr<AmbienceLoop> _ambience;
    std::vector<std::unique_ptr<AmbienceLoop>> _atmospheres;
    std::vector<std::unique_ptr<SoundChannel>> _oneShots;
    SoundChannel* _selectChannel = nullptr;
};
