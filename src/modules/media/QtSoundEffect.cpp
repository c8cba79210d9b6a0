/*
 * Plays a local file through an owned QSoundEffect, from construction until its loops run out,
 * stop() is called or the object is destroyed.
 */
#include "modules/media/QtSoundEffect.h"

#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

QtSoundEffect::QtSoundEffect(const QString& localFile, int repetitions, double volume)
    : _effect(std::make_unique<QSoundEffect>())
{
    _effect->setSource(QUrl::fromLocalFile(localFile));
    _effect->setLoopCount(repetitions);
    setVolume(volume);
    _effect->play();
}

QtSoundEffect::~QtSoundEffect()
{
    _effect->stop();
}

void QtSoundEffect::setVolume(double volume)
{
    // Volumes outside the range are clamped: 1.5 plays as 1.0.
    _effect->setVolume(float(std::clamp(volume, 0.0, 1.0)));
}

void QtSoundEffect::stop()
{
    _effect->stop();
}
