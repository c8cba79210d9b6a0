#pragma once

#include <QFuture>
#include <QGraphicsItem>
#include <QImage>
#include <QRegion>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

// One item's picture painted on a worker thread while the items beneath it
// are drawn on the UI thread. It is started as a frame begins, with the
// device transform the item will be drawn at, into a clear layer of the
// device pixels it covers; when the item's turn comes the layer is laid onto
// the device 1:1 with source-over, which gives the pixels the item would
// have drawn itself. A large turned picture costs the raster engine several
// milliseconds of filtering; this way they overlap the rest of the frame.
class AheadPicture
{
public:
    using Paint = std::function<void(QPainter&)>;

    AheadPicture() = default;
    AheadPicture(const AheadPicture&) = delete;
    AheadPicture& operator=(const AheadPicture&) = delete;
    ~AheadPicture();

    // For an item's itemChange: hands `onFrame` the painter of each frame of
    // the stage the item is on (Stage::frameBegins) in which the item shows,
    // on the raster engine, from the moment it enters one; `receiver` ends
    // the connection when it goes.
    static void followFrames(QObject* receiver, QGraphicsItem::GraphicsItemChange change, const QVariant& value,
                             const QGraphicsItem& item, std::function<void(QPainter*)> onFrame);

    // Starts `paint` on workers, into painters whose transform is
    // `deviceTransform`, clipped to `area` (device pixels). `paint` runs off
    // the UI thread: it may read only what it holds itself.
    void start(const QTransform& deviceTransform, const QRegion& area, Paint paint);
    // Lays the picture on where `painter` draws at the transform it was
    // started with (once per start); false, and nothing drawn, otherwise.
    bool layOn(QPainter& painter);

private:
    void finish();

    QImage _layer; // kept from frame to frame
    std::vector<int> _bandTops; // the workers' share, read while they paint
    QFuture<void> _painting;
    QTransform _transform;
    QRegion _area;
    bool _started = false;
};
