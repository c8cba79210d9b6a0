/*
 * Lays a darkened, blurred snapshot of the panel over it and a help page on top of that.
 * openInfoOverlay() builds both, disposeHelp() removes the page and fades the snapshot out, and
 * dropOverlays() removes both without a fade. Placing them relies on getBackground(), which throws
 * here, so a subclass has to override it before any overlay is opened.
 */
#include "calculator/BaseOffCanvasLayerView.h"

#include "calculator/CalcHelp.h"
#include "platform/BitmapFilters.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"

#include <stdexcept>

namespace {

const char* const ABSTRACT = "Abstract method. Override in extending class.";

// Out of the display list at once, gone once the event now delivered is done
// (a page is often dropped from its own tap).
void discard(DisplayObject* object)
{
    if (!object)
        return;
    if (DisplayObject* parent = object->parentObject())
        parent->removeChild(object);
    object->setVisible(false);
    object->deleteLater();
}

} // namespace

BaseOffCanvasLayerView::BaseOffCanvasLayerView(int width, bool smartphone)
    : scale(DimensionsUtil::instance().getFactor()), _width(width), _smartphone(smartphone)
{
}

BaseOffCanvasLayerView::~BaseOffCanvasLayerView() = default;

CalcHelp* BaseOffCanvasLayerView::help() const
{
    return _help.data();
}

ResourceBitmap* BaseOffCanvasLayerView::blurredOverlay() const
{
    return _blurredOverlay.data();
}

// On a smartphone the shorter side of the stage is the width whichever way it is turned: a stage
// of 1180 x 820 gives 820 x 1180. Otherwise it is the unscaled panel width by the stage's height.
QSize BaseOffCanvasLayerView::overlaySize() const
{
    const QSizeF stageSize = stage() ? stage()->stageSize() : QSizeF();
    if (_smartphone)
        return QSize(int(std::min(stageSize.width(), stageSize.height())),
                     int(std::max(stageSize.width(), stageSize.height())));
    return QSize(_width, int(stageSize.height()));
}

DisplayObject* BaseOffCanvasLayerView::addTabletCloseButton(std::function<void()> onTap)
{
    DisplayObject* icon = addChild(getDrawable(QStringLiteral("@drawables/iconCalcClose")));
    icon->setUniformScale(scale);
    icon->setPos(0, 100 * scale);
    icon->setMouseEnabled(false);
    // The tap area is larger than the icon and centred on it vertically: at scale 1 an icon 40
    // high at y 100 gets an area 100 high at y 70. Both start at x 0, so the extra width lies to
    // the right.
    const double w = icon->width() + 60 * scale;
    const double h = icon->height() + 60 * scale;
    _tabletCloseHitArea = addChild(ShapeUtil::drawRect(w, h, 0x000000, 0));
    _tabletCloseHitArea->setPos(0, icon->y() + icon->height() / 2 - h / 2);
    _tabletCloseHitArea->addEventListener(PointerEvent::CLICK, [onTap = std::move(onTap)](const Event&) { onTap(); });
    return icon;
}

void BaseOffCanvasLayerView::createBluredScreenshot()
{
    // The earlier snapshot goes before the panel is drawn, so that it does not end up in the new
    // picture.
    if (_blurredOverlay)
        delete _blurredOverlay.data();
    QSize size = overlaySize();
    // overlaySize() gives the unscaled width here, but the picture has to cover the scaled panel;
    // rounding up keeps a partly covered last column.
    if (!_smartphone)
        size.setWidth(int(std::ceil(_width * scale)));
    // Without a stage the size is negative, so it is raised to at least 1 x 1 to get a valid
    // image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    DisplayObject* body = getBackground();
    // Shifts the drawing so that the background's left edge falls on column 0; setPos() below puts
    // the picture back at that same x.
    drawInto(image, QPointF(-body->x(), 0));
    BitmapFilters::multiplyChannels(image, SNAPSHOT_DARKEN, SNAPSHOT_DARKEN, SNAPSHOT_DARKEN);
    BitmapFilters::blur(image, SNAPSHOT_BLUR, SNAPSHOT_BLUR, SNAPSHOT_BLUR_PASSES);
    auto* overlay = static_cast<ResourceBitmap*>(addChild(std::make_unique<ResourceBitmap>(std::move(image))));
    overlay->setPos(body->x(), 0);
    overlay->setZValue(10);
    overlay->setMouseEnabled(false); // a picture: while it fades out the panel below takes the taps
    overlay->setAlpha(0);
    _blurredOverlay = overlay;
    Tween::killTweensOf(overlay);
    Tween::to(overlay, SNAPSHOT_FADE_MS, {{QStringLiteral("alpha"), 1.0}}, Tween::Options::eased(QStringLiteral("sineOut")));
}

void BaseOffCanvasLayerView::createHelpOverlay(int pages, std::function<void()> handler)
{
    discard(_help.data()); // one page at a time
    const QSize size = overlaySize();
    auto* page = static_cast<CalcHelp*>(addChild(std::make_unique<CalcHelp>(size.width(), size.height(), _smartphone)));
    page->setPos(getBackground()->x(), 0);
    // One above the snapshot's 10, so the page stays in front of the blur.
    page->setZValue(11);
    if (pages > 0)
        page->addPagination(pages);
    if (handler)
        page->addEventListener(PointerEvent::CLICK, [handler](const Event&) { handler(); });
    _help = page;
}

void BaseOffCanvasLayerView::openInfoOverlay()
{
    // The snapshot comes first, or the new page would be drawn into it.
    createBluredScreenshot();
    createHelpOverlay(0, [this] { onInfoOverlayClick(); });
}

void BaseOffCanvasLayerView::disposeHelp()
{
    discard(_help.data());
    _help = nullptr;
    if (ResourceBitmap* overlay = _blurredOverlay.data()) {
        // Stops a fade-in that may still be running, which would work against the fade-out. The
        // faded snapshot is not deleted here; the next createBluredScreenshot() or dropOverlays()
        // does that.
        Tween::killTweensOf(overlay);
        Tween::to(overlay, SNAPSHOT_FADE_MS, {{QStringLiteral("autoAlpha"), 0.0}},
                  Tween::Options::eased(QStringLiteral("sineOut")));
    }
}

void BaseOffCanvasLayerView::dropOverlays()
{
    discard(_help.data());
    _help = nullptr;
    if (ResourceBitmap* overlay = _blurredOverlay.data()) {
        // The tweens end before the delete, so none is left working on a destroyed object.
        Tween::killTweensOf(overlay);
        delete overlay;
    }
}

void BaseOffCanvasLayerView::highlightItem(int, const QString&)
{
    throw std::logic_error(ABSTRACT);
}

// createBluredScreenshot() and createHelpOverlay() both call this for the x position, so without
// an override they end in this exception.
DisplayObject* BaseOffCanvasLayerView::getBackground() const
{
    throw std::logic_error(ABSTRACT);
}

void BaseOffCanvasLayerView::onInfoOverlayClick()
{
    throw std::logic_error(ABSTRACT);
}

void BaseOffCanvasLayerView::onHelpOverlayClick()
{
    throw std::logic_error(ABSTRACT);
}
