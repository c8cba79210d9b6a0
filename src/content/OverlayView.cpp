#include "content/OverlayView.h"

#include "content/StopText.h"
#include "content/VideoSkipEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"

namespace {

constexpr qreal MARGIN = 35;

} // namespace

OverlayView::OverlayView() : _text(addChild(StopText::make(24)))
{
    addEventListener(PointerEvent::CLICK, [this](const Event&) { close(); });
    setVisible(false);
    setAlpha(0);
}

void OverlayView::setOverlay(const OverlayModel& overlay)
{
    _overlay = overlay;
    _text->setText(QStringList{overlay.text01, overlay.text02, overlay.text03, QString(), overlay.legend}.join('\n'));
    layout(_size.width(), _size.height());
}

void OverlayView::close()
{
    dispatchEvent(VideoSkipEvent(VideoSkipEvent::RESUME));
}

void OverlayView::layout(qreal width, qreal height)
{
    _size = QSizeF(width, height);
    graphics().clear();
    graphics().beginFill(0x1E3246, 0.9);
    _text->setWidth(width * 0.7 - 2 * MARGIN);
    graphics().drawRect(width * 0.15, height * 0.15, width * 0.7, _text->height() + 2 * MARGIN);
    graphics().endFill();
    _text->setPos(width * 0.15 + MARGIN, height * 0.15 + MARGIN);
}
