/*
 * Paints an item's picture in bands on worker threads and lays it on the device when the item's
 * turn comes. followFrames() reports the start of a frame, start() hands the painting to the
 * workers, and layOn() waits for them and draws the layer. The workers write into the layer's
 * memory, so it is reused, drawn or released only after finish().
 */
#include "platform/AheadPicture.h"

#include "platform/PictureRelease.h"
#include "platform/Rounding.h"
#include "platform/Stage.h"

#include <QMetaMethod>
#include <QPaintEngine>
#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace {
// Rows painted by one worker at a time.
constexpr int BAND_ROWS = 64;

// Entries are compared with a tolerance, so that rounding differences do not throw away a finished
// picture.
bool same(const QTransform& a, const QTransform& b)
{
    const qreal ea[] = {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()};
    const qreal eb[] = {b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33()};
    for (int i = 0; i < 9; ++i)
        if (!sameBeyondRounding(ea[i], eb[i]))
            return false;
    return true;
}
} // namespace

void AheadPicture::followFrames(QObject* receiver, QGraphicsItem::GraphicsItemChange change, const QVariant& value,
                                const QGraphicsItem& item, std::function<void(QPainter*)> onFrame)
{
    // At this change the item still reports its old scene, so this is the moment to disconnect;
    // otherwise the old stage would go on calling the receiver.
    if (change == QGraphicsItem::ItemSceneChange && item.scene())
        QObject::disconnect(item.scene(), QMetaMethod::fromSignal(&Stage::frameBegins), receiver, QMetaMethod());
    if (change != QGraphicsItem::ItemSceneHasChanged)
        return;
    // On removal from a scene the new value is null, the cast fails and nothing is connected.
    if (auto* stage = qobject_cast<Stage*>(value.value<QGraphicsScene*>()))
        QObject::connect(stage, &Stage::frameBegins, receiver, [&item, onFrame = std::move(onFrame)](QPainter* painter) {
            // Workers paint for the raster engine; the GL engine draws its own filtering.
            if (item.isVisible() && item.effectiveOpacity() > 0 && painter->paintEngine()->type() == QPaintEngine::Raster)
                onFrame(painter);
        });
}

AheadPicture::~AheadPicture()
{
    finish();
    PictureRelease::offThread(std::move(_layer));
}

void AheadPicture::finish()
{
    if (_painting.isValid())
        _painting.waitForFinished();
    _painting = {};
}

void AheadPicture::start(const QTransform& deviceTransform, const QRegion& area, Paint paint)
{
    finish(); // the layer is the worker's until it is done
    // Cleared before the early return, so that after an empty area layOn() does not draw the
    // previous picture.
    _started = false;
    const QRect box = area.boundingRect();
    if (box.isEmpty())
        return;
    // The layer only grows: one of 300x100 asked for 200x150 becomes 300x150. Smaller boxes use
    // its top left corner.
    if (_layer.width() < box.width() || _layer.height() < box.height())
        _layer = QImage(box.size().expandedTo(_layer.size()), QImage::Format_ARGB32_Premultiplied);
    // Detached here, on the UI thread: the workers write through the bare rows.
    uchar* const rows = _layer.bits();
    const qsizetype stride = _layer.bytesPerLine();
    const QTransform toLayer = deviceTransform * QTransform::fromTranslate(-box.left(), -box.top());
    const QRegion inLayer = area.translated(-box.topLeft());
    // The raster engine spreads its filtering over threads only for the UI
    // thread; off it, the bands are the spreading.
    _bandTops.clear();
    // A box of 150 rows gives tops 0, 64 and 128, the last band being 22 rows high.
    for (int top = 0; top < box.height(); top += BAND_ROWS)
        _bandTops.push_back(top);
    _painting = QtConcurrent::map(_bandTops, [rows, stride, size = box.size(), toLayer, inLayer, paint = std::move(paint)](int top) {
        // Wraps the layer's own rows without copying. Bands never overlap, so the workers need no
        // lock.
        QImage band(rows + top * stride, size.width(), std::min(BAND_ROWS, size.height() - top), stride,
                    QImage::Format_ARGB32_Premultiplied);
        band.fill(Qt::transparent);
        QPainter painter(&band);
        // A single rectangle fills the whole box and needs no clip.
        if (inLayer.rectCount() > 1)
            painter.setClipRegion(inLayer.translated(0, -top));
        painter.setTransform(toLayer * QTransform::fromTranslate(0, -top));
        paint(painter);
    });
    _transform = deviceTransform;
    _area = area;
    _started = true;
}

bool AheadPicture::layOn(QPainter& painter)
{
    if (!_started || !same(painter.worldTransform(), _transform))
        return false;
    // Cleared only once the transform matches; after a mismatch the picture still waits for a
    // painter that fits.
    _started = false;
    finish();
    painter.save();
    painter.resetTransform();
    // The layer starts at the box's corner: with the box at 100,50, a part at 110,60 is read from
    // 10,10.
    const QPoint origin = _area.boundingRect().topLeft();
    for (const QRect& part : _area)
        painter.drawImage(part.topLeft(), _layer, part.translated(-origin));
    painter.restore();
    return true;
}
