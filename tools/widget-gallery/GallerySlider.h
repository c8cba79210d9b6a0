#pragma once

#include "shell/components/GenericSlider.h"

// A horizontal slider on the template, laid out as the app's sliders are:
// track and filled part inset by one grabber radius, the grabber on the track.
class GallerySlider : public GenericSlider
{
    Q_OBJECT

public:
    using GenericSlider::GenericSlider;
    static constexpr double TRACK_HEIGHT = 12;

protected:
    double orientedWidth() const override { return _size; }
    double orientedHeight() const override { return TRACK_HEIGHT; }
    double progressWidth() const override { return _size * std::clamp(_normValue, 0.0, 1.0); }
    double progressHeight() const override { return TRACK_HEIGHT; }
    double calcNormValue(const PointerEvent& event, unsigned grabberRadius) override;
    void positionGrabber(DisplayObject* grabber, unsigned grabberRadius) override;
    void positionForeground(DisplayObject* foreground, unsigned grabberRadius) override;
    void positionBackground(DisplayObject* background, unsigned grabberRadius) override;
};
