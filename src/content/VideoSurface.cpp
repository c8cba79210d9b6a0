/*
 * Paints the latest picture of a media stream and frames it with two black bars. Being added to
 * the stage runs toggle(), which subscribes to the stream's pictures; each one reaches onFrame(),
 * and a new picture size leads through resize() to fit() and placeBars(). The stream has to be
 * attached before that, or toggle() called again afterwards, for pictures to arrive.
 */
#include "content/VideoSurface.h"

#include "platform/Event.h"
#include "platform/MediaModule.h"
#include "platform/Stage.h"
#include "shell/DeviceUtil.h"

#include <QPainter>

#include <algorithm>

namespace {

std::unique_ptr<DisplayObject> blackBar()
{
    auto bar = std::make_unique<DisplayObject>();
    bar->graphics().beginFill(0x000000, 1);
    // A unit square lets placeBars() use the scale factors directly as width and height.
    bar->graphics().drawRect(0, 0, 1, 1);
    bar->graphics().endFill();
    return bar;
}

// Halving that rounds toward minus infinity, as an arithmetic shift does.
int halfDown(int value)
{
    // For example -3 gives -2, where a division by two would give -1.
    return value >> 1;
}

} // namespace

VideoSurface::VideoSurface(int boxWidth, int boxHeight)
    : _boxWidth(boxWidth), _boxHeight(boxHeight), _topOrLeftBar(addChild(blackBar())),
      _bottomOrRightBar(addChild(blackBar()))
{
    // The one path there is: chosen as soon as the surface is shown.
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { toggle(false); });
}

void VideoSurface::attachStream(MediaStream* stream)
{
    _stream = stream;
}

void VideoSurface::toggle(bool)
{
    if (_stream)
        _stream->showPictures([this](const QImage& frame) { onFrame(frame); });
    if (!_started) {
        _started = true;
        dispatchEvent(Event(INIT));
    }
}

void VideoSurface::resize(int width, int height)
{
    _boxWidth = width;
    _boxHeight = height;
    const QSize stageSize = stage() ? QSize(int(stage()->stageWidth()), int(stage()->stageHeight())) : QSize();
    // boundingRect() depends on _videoRect, so the scene must be told before the rectangle
    // changes, or it would keep stale bounds.
    prepareGeometryChange();
    _videoRect = fit(_frame.size(), QSize(_boxWidth, _boxHeight), stageSize, DeviceUtil::isDesktop());
    placeBars();
    update();
    dispatchEvent(Event(CHANGE));
}

QRect VideoSurface::fit(QSize video, QSize box, QSize stage, bool desktop)
{
    int w = 0;
    int h = 0;
    // Before the first picture the height is 0, which leaves an empty rectangle that paint()
    // skips.
    if (video.height() > 0) {
        const double s = double(box.height()) / video.height();
        w = int(video.width() * s);
        h = int(video.height() * s);
    }
    // A 1280 x 480 picture in a 640 x 480 box keeps that size at first. On a desktop it shrinks to
    // 640 x 240, at y = 120 on a stage of the box's size; elsewhere it stays 1280 wide at x = -320
    // and loses both sides.
    if (desktop && w > box.width()) {
        h = int(double(h) * box.width() / w);
        w = box.width();
    } else if (desktop && h > box.height()) {
        w = int(double(w) * box.height() / h);
        h = box.height();
    }
    return QRect(halfDown(stage.width() - w), halfDown(stage.height() - h), w, h);
}

void VideoSurface::placeBars()
{
    const QRect& r = _videoRect;
    // Space above the picture means bars above and below; otherwise they stand at the sides, where
    // max() turns the negative width beside an overhanging picture into 0.
    if (r.y() > 0) {
        _topOrLeftBar->setPos(0, 0);
        _topOrLeftBar->setScaleX(_boxWidth);
        _topOrLeftBar->setScaleY(r.y());
        _bottomOrRightBar->setPos(0, r.y() + r.height());
        _bottomOrRightBar->setScaleX(_boxWidth);
        _bottomOrRightBar->setScaleY(r.y());
    } else {
        _topOrLeftBar->setPos(0, 0);
        _topOrLeftBar->setScaleX(std::max(r.x(), 0));
        _topOrLeftBar->setScaleY(_boxHeight);
        _bottomOrRightBar->setPos(r.x() + r.width(), 0);
        _bottomOrRightBar->setScaleX(std::max(_boxWidth - (r.x() + r.width()), 0));
        _bottomOrRightBar->setScaleY(_boxHeight);
    }
}

// A new picture size moves the rectangle and the bars.
void VideoSurface::onFrame(const QImage& frame)
{
    const bool first = _frame.isNull();
    const QSize previous = _frame.size();
    _frame = frame;
    if (_frame.size() != previous)
        resize(_boxWidth, _boxHeight);
    update();
    // Emitted after the refit, so that a receiver already finds viewPort() set for this picture.
    if (first)
        emit firstFrame();
}

QRectF VideoSurface::boundingRect() const
{
    return QRectF(_videoRect).united(DisplayObject::boundingRect());
}

void VideoSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    DisplayObject::paint(painter, option, widget);
    if (!_frame.isNull() && !_videoRect.isEmpty())
        painter->drawImage(_videoRect, _frame);
}
