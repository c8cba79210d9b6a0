#include "wizard/ImageMobile.h"

#include "platform/Tween.h"
#include "wizard/RingClip.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ContentBoxes.h"
#include "wizard/resourceManager/TurnSymmetry.h"

#include <QLineF>
#include <QtConcurrent/QtConcurrentRun>
#include <QPainter>
#include <cmath>

namespace {
struct ScaleRecord
{
    double scaleFactor = 1;
    qint32 designWidth = 0, designHeight = 0, stageWidth = 0, stageHeight = 0;
};
ScaleRecord g_imageScale;

// Below this many device pixels a zoom is filtered faster than it is handed
// to workers and laid on again.
constexpr qint64 AHEAD_PIXELS = 256 * 256;
// A cover's solid edge is filtered too: the square left out keeps this far
// inside the disc it hides.
constexpr qreal HIDDEN_EDGE_PIXELS = 2;
// A smaller hidden square is not worth its clip.
constexpr qreal MIN_HIDDEN_HALF_SIDE = 32;

// Hands `draw` the rectangle of each tile, in item units: the texture
// repeated hTiles times across and vTiles times down, edge to edge.
template <typename Draw>
void forEachTile(const Texture& texture, int hTiles, int vTiles, Draw draw)
{
    const QSizeF tile = texture.displaySize();
    for (int j = 0; j < vTiles; ++j)
        for (int i = 0; i < hTiles; ++i)
            draw(QRectF(QPointF(i * tile.width(), j * tile.height()), tile));
}

// The scale of a transform that only turns and scales alike on both axes
// (mirrored or not); none for any other.
std::optional<qreal> uniformScaleOf(const QTransform& t)
{
    if (t.type() == QTransform::TxProject)
        return std::nullopt;
    const qreal scale = std::hypot(t.m11(), t.m12());
    const qreal slack = 1e-9 * std::max<qreal>(1, scale);
    const bool turn = std::abs(t.m11() - t.m22()) < slack && std::abs(t.m12() + t.m21()) < slack;
    const bool mirroredTurn = std::abs(t.m11() + t.m22()) < slack && std::abs(t.m12() - t.m21()) < slack;
    if (scale <= 0 || !(turn || mirroredTurn))
        return std::nullopt;
    return scale;
}
} // namespace

ImageMobile::ImageMobile(Texture texture, DisplayObject* parent) : DisplayObject(parent), _texture(std::move(texture))
{
    setObjectName(_texture.name);
    fitToPixels();
}

ImageMobile::~ImageMobile()
{
    disposeIdleMoveTween();
    disposeSelectedMoveTween();
}

void ImageMobile::SETUP_SCALE(double scaleFactor, qint32 designResolutionLowWidth, qint32 designResolutionLowHeight,
                              qint32 stageWidth, qint32 stageHeight)
{
    g_imageScale = {scaleFactor, designResolutionLowWidth, designResolutionLowHeight, stageWidth, stageHeight};
}

void ImageMobile::setTiles(int hTile, int vTile)
{
    prepareGeometryChange();
    _hTiles = std::max(1, hTile);
    _vTiles = std::max(1, vTile);
    setUniformScale(1);
    geometryChanged();
}

void ImageMobile::fitToPixels()
{
    // Whole pixels: the displayed size is cut, never rounded.
    const QRectF b = boundingRect();
    if (b.width() > 0 && b.height() > 0) {
        setScaleX(Scaler::truncate(b.width() * scaleX()) / b.width());
        setScaleY(Scaler::truncate(b.height() * scaleY()) / b.height());
    }
}

void ImageMobile::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    update();
}

QRectF ImageMobile::boundingRect() const
{
    const QSizeF tile = _texture.displaySize();
    return QRectF(0, 0, tile.width() * _hTiles, tile.height() * _vTiles);
}

void ImageMobile::addCover(ImageMobile& above)
{
    _covers.emplace_back(&above);
}

void ImageMobile::prepareTurnedDrawing()
{
    if (_texture.isNull() || _preparedReading.isValid())
        return;
    // The worker reads only the atlas's pixels, which nothing changes.
    _preparedReading = QtConcurrent::run([atlas = _texture.atlas, rect = _texture.rect] {
        return TurnedReading{ContentBoxes::of(*atlas, rect), RoundExtent::of(*atlas, rect), TurnSymmetry::of(*atlas, rect)};
    });
}

void ImageMobile::takePreparedReading()
{
    if (!_preparedReading.isValid())
        return;
    TurnedReading reading = _preparedReading.result();
    _preparedReading = {};
    _contentBoxes = std::move(reading.contentBoxes);
    _roundExtent = reading.roundExtent;
    _turnSymmetric = reading.turnSymmetric;
}

QVariant ImageMobile::itemChange(GraphicsItemChange change, const QVariant& value)
{
    AheadPicture::followFrames(this, change, value, *this, [this](QPainter* painter) { paintAhead(painter); });
    return DisplayObject::itemChange(change, value);
}

// A zoom filters every device pixel the picture covers, frame after frame.
// On the raster engine a large one is filtered on workers while the items
// beneath it are drawn; at rest its scaled copy is cheaper. Turned pictures
// stay with the engine's own spreading: filtered in bands on workers (through
// the ring clip of each band), or an opaque disc cleared and laid on again
// over the whole view, they cost more than they overlap.
void ImageMobile::paintAhead(QPainter* painter)
{
    if (_texture.isNull())
        return;
    const QTransform t = sceneTransform() * painter->worldTransform();
    if (t.type() > QTransform::TxScale || !_paintedScale.wouldChange(t))
        return;
    const std::optional<QRegion> area = unhiddenPixels(t, deviceRect(*painter));
    if (!area || qint64(area->boundingRect().width()) * area->boundingRect().height() < AHEAD_PIXELS)
        return;
    _ahead.start(t, *area, [texture = _texture, hTiles = _hTiles, vTiles = _vTiles, smoothing = _smoothing](QPainter& layer) {
        layer.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
        forEachTile(texture, hTiles, vTiles, [&](const QRectF& target) { texture.draw(layer, target, true); });
    });
}

void ImageMobile::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (_texture.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    const QTransform t = painter->worldTransform();
    const bool turned = t.type() > QTransform::TxScale;
    if (turned && drawUpright(*painter))
        return;
    const bool zooming = _paintedScale.changes(t);
    if (_ahead.layOn(*painter))
        return;
    if (turned) {
        painter->save();
        clipToRing(*painter);
        drawTiles(*painter, true, zooming);
        painter->restore();
        return;
    }
    const std::optional<QRegion> area = unhiddenPixels(t, deviceRect(*painter));
    if (!area)
        return;
    const bool clipped = area->rectCount() > 1;
    if (clipped) {
        painter->save();
        clipTo(*painter, *area);
    }
    drawTiles(*painter, false, zooming);
    if (clipped)
        painter->restore();
}

void ImageMobile::drawTiles(QPainter& painter, bool turned, bool zooming)
{
    forEachTile(_texture, _hTiles, _vTiles, [&](const QRectF& target) {
        if (turned)
            drawTurned(painter, target);
        else
            _texture.draw(painter, target, zooming);
    });
}

// A picture that looks the same at any turn (a disc of radial shading, as
// the journey's space and air) is drawn upright where the turned one would
// lie, about the same centre at the same scale: a copy of its scaled pixels
// instead of a filtered turn of every one. Its turn changes from frame to
// frame while its scale stays: only a change of the upright scale is a zoom.
bool ImageMobile::drawUpright(QPainter& painter)
{
    if (_hTiles != 1 || _vTiles != 1)
        return false;
    const QTransform turned = painter.worldTransform();
    const std::optional<qreal> scale = uniformScaleOf(turned);
    if (!scale || !turnSymmetric())
        return false;
    const QRectF target(QPointF(), _texture.displaySize());
    const QPointF offset = turned.map(target.center()) - target.center() * *scale;
    const QTransform upright(*scale, 0, 0, *scale, offset.x(), offset.y());
    const bool zooming = _paintedScale.changes(upright);
    const std::optional<QRegion> area = unhiddenPixels(upright, deviceRect(painter));
    if (!area)
        return true;
    painter.save();
    clipTo(painter, *area);
    painter.setWorldTransform(upright);
    _texture.draw(painter, target, zooming);
    painter.restore();
    return true;
}

// Upright, what the solid covers above hide is the square inside the disc
// they hide about the picture's centre: the rest of the picture's box is a
// few whole device rectangles, a clip the engine keeps to plain spans with.
std::optional<QRegion> ImageMobile::unhiddenPixels(const QTransform& t, const QRect& device)
{
    const QRect box = t.mapRect(boundingRect()).toAlignedRect() & device;
    if (_covers.empty() || _hTiles != 1 || _vTiles != 1)
        return QRegion(box);
    const qreal half = hiddenRadius() * std::sqrt(std::abs(t.determinant())) / std::sqrt(qreal(2)) - HIDDEN_EDGE_PIXELS;
    if (half < MIN_HIDDEN_HALF_SIDE)
        return QRegion(box);
    const QPointF centre = t.map(boundingRect().center());
    const QRect square(QPoint(int(std::ceil(centre.x() - half)), int(std::ceil(centre.y() - half))),
                       QPoint(int(std::floor(centre.x() + half)) - 1, int(std::floor(centre.y() + half)) - 1));
    if (square.contains(box))
        return std::nullopt;
    return QRegion(box).subtracted(QRegion(square));
}

// A single rectangle is the whole box: no clip.
void ImageMobile::clipTo(QPainter& painter, const QRegion& area)
{
    if (area.rectCount() < 2)
        return;
    const QTransform world = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRegion(area, Qt::IntersectClip);
    painter.setWorldTransform(world);
}

QRect ImageMobile::deviceRect(const QPainter& painter)
{
    return QRect(0, 0, painter.device()->width(), painter.device()->height());
}

// Box by box: the clear rest of the picture costs nothing.
void ImageMobile::drawTurned(QPainter& painter, const QRectF& target)
{
    const qreal unitX = target.width() / _texture.rect.width(), unitY = target.height() / _texture.rect.height();
    for (const QRect& box : contentBoxes()) {
        const Texture part{_texture.name, _texture.atlas, box.translated(_texture.rect.topLeft()), _texture.scale};
        part.draw(painter, QRectF(target.x() + box.x() * unitX, target.y() + box.y() * unitY, box.width() * unitX,
                                  box.height() * unitY));
    }
}

// A turned picture is filtered over every device pixel its rectangle covers.
// A round one keeps to the ring between its reach and what the covers above
// hide, so its clear corners and its hidden middle cost nothing.
void ImageMobile::clipToRing(QPainter& painter)
{
    if (_hTiles != 1 || _vTiles != 1)
        return;
    const QRectF bounds = boundingRect();
    const qreal outer = roundExtent().reach / _texture.scale;
    const qreal inner = hiddenRadius();
    if (inner <= 0 && outer >= std::hypot(bounds.width(), bounds.height()) / 2)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipPath(RingClip::path(bounds.center(), outer, inner), Qt::IntersectClip);
}

// The largest disc about this image's centre, in its units, that a cover
// shown solid hides: the cover's core, less how far its centre lies off.
qreal ImageMobile::hiddenRadius()
{
    const QTransform mine = sceneTransform();
    const qreal myScale = std::sqrt(std::abs(mine.determinant()));
    if (myScale <= 0 || mine.type() == QTransform::TxProject)
        return 0;
    const QPointF centre = mine.map(boundingRect().center());
    qreal hidden = 0;
    for (const QPointer<ImageMobile>& cover : _covers) {
        if (!cover || cover->_texture.isNull() || !cover->isVisible() || cover->effectiveOpacity() < 1)
            continue;
        const QTransform theirs = cover->sceneTransform();
        if (theirs.type() == QTransform::TxProject)
            continue;
        const qreal core = cover->roundExtent().core / cover->_texture.scale * std::sqrt(std::abs(theirs.determinant()));
        const qreal offCentre = QLineF(theirs.map(cover->boundingRect().center()), centre).length();
        hidden = std::max(hidden, (core - offCentre) / myScale);
    }
    return hidden;
}

const std::vector<QRect>& ImageMobile::contentBoxes()
{
    takePreparedReading();
    if (!_contentBoxes)
        _contentBoxes = ContentBoxes::of(*_texture.atlas, _texture.rect);
    return *_contentBoxes;
}

bool ImageMobile::turnSymmetric()
{
    takePreparedReading();
    if (!_turnSymmetric)
        _turnSymmetric = TurnSymmetry::of(*_texture.atlas, _texture.rect);
    return *_turnSymmetric;
}

const RoundExtent& ImageMobile::roundExtent()
{
    takePreparedReading();
    if (!_roundExtent)
        _roundExtent = RoundExtent::of(*_texture.atlas, _texture.rect);
    return *_roundExtent;
}

void ImageMobile::prepareMove(const QVariantMap& move, QVariantMap& spec)
{
    if (WizardResolutionProvider::getInstance().skipMoveAnims())
        return;
    spec = move;
}

// One pass at a time; a looping move starts its next pass (backwards when it
// ping-pongs) from the completion of the last. The start is where the image
// stood when the move was first played.
void ImageMobile::playMove(const QVariantMap& spec, QPointer<Tween>& running)
{
    if (spec.isEmpty() || (running && !running->isDead()))
        return;
    QVariantMap pass = spec;
    pass.insert("x1", x());
    pass.insert("y1", y());
    runPass(pass, running, false);
}

void ImageMobile::runPass(const QVariantMap& spec, QPointer<Tween>& running, bool backwards)
{
    const QPointF from(spec.value("x1").toDouble(), spec.value("y1").toDouble());
    const QPointF to(Scaler::truncate(spec.value("x2").toDouble()), Scaler::truncate(spec.value("y2").toDouble()));
    const QPointF a = backwards ? to : from;
    const QPointF b = backwards ? from : to;
    const qint64 ms = qint64(spec.value("time").toDouble() * 1000);
    running = Tween::fromTo(this, ms, {{"x", a.x()}, {"y", a.y()}}, {{"x", b.x()}, {"y", b.y()}},
                            {.onComplete = [this, spec, &running, backwards] {
                                 if (spec.value("loop").toBool())
                                     runPass(spec, running, spec.value("pingPong").toBool() && !backwards);
                             }, .clock = &wizardClock()});
}

void ImageMobile::disposeIdleMoveTween()
{
    if (_idleMove)
        _idleMove->kill();
    _idleMoveSpec.clear();
}

void ImageMobile::disposeSelectedMoveTween()
{
    if (_selectedMove)
        _selectedMove->kill();
    _selectedMoveSpec.clear();
}
