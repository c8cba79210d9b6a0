#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

// One local media file played by the media module. Everything is answered
// on the UI thread; the status and failure notices come on a later turn of
// the event loop, so a listener may end the stream's use (and destroy it)
// from one. Destroying the stream stops it and silences every listener at
// once.
class MediaStream
{
public:
    enum class Status { NoMedia, Loading, Loaded, EndOfMedia, Invalid };

    struct Listeners
    {
        std::function<void(bool playing)> playingChanged;
        std::function<void(qint64 ms)> durationChanged;
        std::function<void(Status)> statusChanged;
        // The stream could not open or decode the file.
        std::function<void(const QString& reason)> failed;
    };

    virtual ~MediaStream() = default;

    virtual void setListeners(Listeners listeners) = 0;
    // Pictures go to `frame` from then on (an empty function stops them).
    virtual void showPictures(std::function<void(const QImage&)> frame) = 0;

    virtual void setSource(const QString& localFile) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual bool isSeekable() const = 0;
    // 0..1; does nothing on a stream without sound output.
    virtual void setVolume(double volume) = 0;
};

// A short sound played on the audio device.
class SoundEffect
{
public:
    virtual ~SoundEffect() = default;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
};

// The media module "media" (QtMultimedia on GStreamer), loaded the first
// time `instance()` is asked for.
class MediaModule
{
public:
    static constexpr char NAME[] = "media";
    static constexpr char ENTRY[] = "quorbMediaModule";

    static MediaModule& instance();

    virtual ~MediaModule() = default;

    virtual bool audioAvailable() const = 0;
    // With `sound` the stream plays its sound on the audio device (where
    // there is one); without, the picture alone, keeping its time.
    virtual std::unique_ptr<MediaStream> createStream(bool sound) = 0;
    // Starts playing the file `repetitions` times; nothing without a device.
    virtual std::unique_ptr<SoundEffect> playSound(const QString& localFile, int repetitions, double volume) = 0;
};
