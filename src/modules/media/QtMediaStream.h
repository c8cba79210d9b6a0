#pragma once

#include "platform/MediaModule.h"

#include <QObject>

class QMediaPlayer;
class QVideoSink;

// A media stream on QMediaPlayer, with an audio output when asked for and
// a device exists, and a video sink once pictures are wanted.
class QtMediaStream : public QObject, public MediaStream
{
public:
    explicit QtMediaStream(bool sound);
    ~QtMediaStream() override;

    void setListeners(Listeners listeners) override;
    void showPictures(std::function<void(const QImage&)> frame) override;
    void setSource(const QString& localFile) override;
    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 duration() const override;
    bool isSeekable() const override;
    void setVolume(double volume) override;

private:
    void connectPlayer();

    // Owned here; deleted on a later turn, since the player may still be
    // sending when its stream is destroyed.
    QMediaPlayer* _player;
    QVideoSink* _sink = nullptr;
    Listeners _listeners;
    std::function<void(const QImage&)> _frame;
};
