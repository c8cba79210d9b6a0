#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <vector>

class DisplayObject;
class ImageMobile;

// The photos of a pile, drawn as one picture once they lie still. Each photo
// slides in and comes to rest turned; from then on it would be filtered
// anew in every frame for a picture that does not change. The photos at
// rest (from the bottom of the stack up, as they arrive) are drawn once
// into a picture at whole device pixels beneath those still moving, and
// hidden. Heard on every frame of the clock until the last photo rests.
class RestingPile : public QObject
{
    Q_OBJECT

public:
    RestingPile(DisplayObject& container, Clock& clock);
    ~RestingPile() override;

    RestingPile(const RestingPile&) = delete;
    RestingPile& operator=(const RestingPile&) = delete;

    // The picture of the photos at rest; null until the first has come to rest.
    ImageMobile* picture() const { return _picture; }
    // True once every photo is in the picture.
    bool complete() const { return _frameListener == 0; }

private:
    void onFrame();
    void draw(const std::vector<DisplayObject*>& restingPhotos, const std::vector<DisplayObject*>& movingPhotos);

    QPointer<DisplayObject> _container;
    Clock& _clock;
    Clock::CallId _frameListener = 0;
    QPointer<ImageMobile> _picture;
};
