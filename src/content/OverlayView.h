#pragma once

#include "content/OverlayModel.h"
#include "shell/components/ResourceSprite.h"

#include <QSizeF>

class TextField;

// The overlay stop: an information box; a tap on it answers with
// "VideoSkipEvent.resume".
class OverlayView : public ResourceSprite
{
    Q_OBJECT

public:
    OverlayView();

    void setOverlay(const OverlayModel& overlay);
    const OverlayModel& overlay() const { return _overlay; }
    void close();
    void layout(qreal width, qreal height);

private:
    OverlayModel _overlay;
    TextField* _text;
    QSizeF _size;
};
