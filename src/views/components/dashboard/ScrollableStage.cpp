/*
 * Shows pictures side by side on a strip that slides one picture at a time, by swipe or by timer,
 * and wraps round at both ends. _k is the current picture, and the strip rests at -_k * _w. A
 * release or a timer tick leads to next() or previous(); the step then blocks presses through
 * _moving and the removed listener until endStep() restores them. For the wrap, the first or last
 * picture is parked beyond the opposite end before the strip gets there.
 */
#include "views/components/dashboard/ScrollableStage.h"

#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"

#include <QGraphicsItem>
#include <QPainter>
#include <cmath>

namespace {
// Numbers start at 1 with two digits: i = 0 gives "dashboardBackgroundStage01", with "169"
// appended for the 16:9 set.
QString pictureId(int i, bool sixteenToNine)
{
    return QStringLiteral("@drawables/dashboardBackgroundStage%1%2")
        .arg(i + 1, 2, 10, QLatin1Char('0'))
        .arg(sixteenToNine ? QStringLiteral("169") : QString());
}

QImage pictureOf(const DisplayObject& drawable)
{
    if (const auto* bitmap = qobject_cast<const ResourceBitmap*>(&drawable))
        return bitmap->image();
    return drawable.renderToImage();
}
} // namespace

ScrollableStage::ScrollableStage(qreal width, qreal height, bool smartphone)
    : _smartphone(smartphone)
{
    // Sizes are kept in units divided by the factor; buildPictures() multiplies by it again for
    // its bitmaps.
    const double f = DimensionsUtil::instance().getFactor();
    _w = width / f;
    _h = height / f;
    _visibleW = _w;
    _visibleH = _h;
    // The mask: children are cropped to this rectangle.
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, _w, _h);
    graphics().endFill();
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _strip = addChild(std::make_unique<DisplayObject>());
    _dots = addChild(std::make_unique<DisplayObject>());
    _dots->setMouseEnabled(false);
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) {
        _drag.clear();
        _pressed = false;
    });
}

ScrollableStage::~ScrollableStage()
{
    // The timer call and the strip's tween both hold this object in their callbacks, so both are
    // ended here.
    dispose();
    Tween::killTweensOf(_strip);
}

void ScrollableStage::onAddedToStage()
{
    if (_smartphone) {
        CIRCLE_SIZE = 8;
        ITEM_X_MARGIN = 30;
        MARGIN_BOTTOM = 30;
    }
    // Pictures are built once, while the dots are built anew each time the object comes onto the
    // stage.
    if (!_holders[0])
        buildPictures();
    buildDots();
    addListener();
}

// Tablet: each picture covers w x h, centred. Phone: fitted to the width;
// the first picture's height becomes the visible height.
void ScrollableStage::buildPictures()
{
    const bool sixteenToNine = DeviceUtil::isAndroid() && !_smartphone;
    const unsigned set = _smartphone ? ResourceConfig::RES_INDEX_PORTRAIT : ResourceConfig::RES_INDEX_MAIN;
    for (int i = 0; i < MAX_ITEMS; ++i) {
        const QImage source = pictureOf(*getDrawable(pictureId(i, sixteenToNine), set));
        // At least 1, so that an empty image does not lead to a division by zero.
        const qreal sw = std::max(1, source.width());
        const qreal sh = std::max(1, source.height());
        QSize size(int(std::ceil(_w)), int(std::ceil(_h)));
        // Cover fit: a 1000 x 500 source in 800 x 600 gets scale 1.2, is drawn 1200 wide and
        // starts at x = -200, cropped equally on both sides.
        qreal scale = _h / sh;
        if (sw * scale < _w)
            scale = _w / sw;
        if (_smartphone) {
            scale = _w / sw;
            size = QSize(int(std::ceil(_w)), int(std::ceil(sh * scale)));
        }
        // Drawn at the device's pixels so the cached holder stays sharp.
        const double f = DimensionsUtil::instance().getFactor();
        QImage bitmap(QSize(int(std::ceil(size.width() * f)), int(std::ceil(size.height() * f))),
                      QImage::Format_RGB32);
        // RGB32 has no transparency, so see-through parts of the source end up white.
        bitmap.fill(Qt::white);
        {
            QPainter painter(&bitmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(f, f);
            const QSizeF drawn(sw * scale, sh * scale);
            const QPointF at = _smartphone ? QPointF(0, 0)
                                           : QPointF((_w - drawn.width()) / 2, (_h - drawn.height()) / 2);
            painter.drawImage(QRectF(at, drawn), source);
        }
        auto holder = std::make_unique<DisplayObject>();
        DisplayObject* picture = holder->addChild(std::make_unique<ResourceBitmap>(bitmap));
        // Already at the device's pixels: drawn one to one, without a cache
        // of its own (six strip-wide caches would crowd out the tiles').
        picture->setUniformScale(1 / f);
        holder->setX(i * _w);
        _holders[size_t(i)] = _strip->addChild(std::move(holder));
        if (_smartphone && i == 0) {
            _visibleH = size.height();
            _visibleW = size.width();
        }
    }
    // The last picture waits left of the first, where a step back from picture 0 will look for it.
    park(MAX_ITEMS - 1, -_w);
    if (_smartphone)
        dispatchEvent(Event(CHANGE));
}

void ScrollableStage::buildDots()
{
    _dots->removeChildren();
    for (int i = 0; i < MAX_ITEMS; ++i) {
        auto dot = std::make_unique<DisplayObject>();
        dot->setX(i * ITEM_X_MARGIN);
        _dotItems[size_t(i)] = _dots->addChild(std::move(dot));
    }
    // Centres the row about the middle, shifted by CONTAINER_X_OFFSET. With the phone's values the
    // row counts as 5 * 30 + 2 * 8 = 166 wide, so it starts 83 left of that point.
    _dots->setPos(_w / 2 - (5 * ITEM_X_MARGIN + 2 * CIRCLE_SIZE) / 2 + CONTAINER_X_OFFSET,
                  _visibleH - MARGIN_BOTTOM);
    colourDots();
}

void ScrollableStage::colourDots()
{
    const quint32 white = getColor(QStringLiteral("@colors/white"));
    const quint32 marked = getColor(QStringLiteral("@colors/scrollableStageCircleColor"));
    // The remainder of a negative _k is negative in C++, hence the second step: with six pictures,
    // -1 gives 5 and 6 gives 0.
    _markedDot = ((_k % MAX_ITEMS) + MAX_ITEMS) % MAX_ITEMS;
    for (int i = 0; i < MAX_ITEMS; ++i)
        if (DisplayObject* dot = _dotItems[size_t(i)])
            ShapeUtil::drawCircle(*dot, CIRCLE_SIZE, i == _markedDot ? marked : white);
}

qreal ScrollableStage::dotsY() const
{
    return _dots->y();
}

qreal ScrollableStage::dotsWidth() const
{
    return _dots->width();
}

qreal ScrollableStage::visibleWidth() const
{
    return _visibleW * scaleX();
}

qreal ScrollableStage::visibleHeight() const
{
    return _visibleH * scaleY();
}

qreal ScrollableStage::stripX() const
{
    return _strip->x();
}

qreal ScrollableStage::holderX(int i) const
{
    return _holders[size_t(i)] ? _holders[size_t(i)]->x() : i * _w;
}

void ScrollableStage::park(int picture, qreal x)
{
    if (DisplayObject* holder = _holders[size_t(picture)])
        holder->setX(x);
}

void ScrollableStage::addListener()
{
    // Guards against a second registration, since several paths call this without knowing the
    // state.
    if (_listening)
        return;
    _listening = true;
    _touch.listen(*_strip, PointerEvent::MOUSE_DOWN,
                  [this](const Event& e) { onPress(static_cast<const PointerEvent&>(e)); });
}

void ScrollableStage::removeListener()
{
    _listening = false;
    _touch.clear();
}

void ScrollableStage::onPress(const PointerEvent& event)
{
    if (_moving)
        return;
    if (_automaticEnabled)
        stopAutomaticTimer();
    _pressed = true;
    _pressTime = Clock::instance().now();
    _startX = event.stagePos().x();
    // Keeps the distance between strip and pointer: strip at -800 and press at 500 give -1300, so
    // a move to 450 puts the strip at -850.
    _offset = _strip->x() - event.stagePos().x();
    // Moves and the release come from the pressed holder, which holds the
    // pointer wherever it goes.
    _drag.clear();
    _drag.listen(*_strip, PointerEvent::MOUSE_MOVE,
                 [this](const Event& e) { onMove(static_cast<const PointerEvent&>(e)); });
    _drag.listen(*_strip, PointerEvent::MOUSE_UP,
                 [this](const Event& e) { onRelease(static_cast<const PointerEvent&>(e)); });
}

void ScrollableStage::onMove(const PointerEvent& event)
{
    if (!_pressed)
        return;
    _moving = true;
    _strip->setX(event.stagePos().x() + _offset);
}

void ScrollableStage::onRelease(const PointerEvent& event)
{
    if (!_pressed)
        return;
    _pressed = false;
    _moving = false;
    _drag.clear();
    // Positive when the pointer went left, which leads to the next picture.
    const qreal dx = _startX - std::floor(event.stagePos().x());
    const qint64 ticks = (Clock::instance().now() - _pressTime) / PRESS_TICK_MS;
    removeListener();
    // A long swipe counts at any speed, a shorter one only when it was quick.
    if (std::abs(dx) > X_TOLERANCE || (ticks < T_TOLERANCE && std::abs(dx) > X_TOLERANCE / TOLERANCE_FACTOR)) {
        if (dx < 0)
            previous();
        else
            next();
    } else {
        Tween::killTweensOf(_strip);
        Tween::to(_strip, qint64(TRANSITION_SPEED_IN_MS * 1000), {{QStringLiteral("x"), -_k * _w}},
                  {.ease = QStringLiteral("sineOut")});
        // The slide back has no completion callback, so the listener returns here; after a step
        // endStep() does it.
        addListener();
    }
    if (_automaticEnabled)
        startAutomaticTimer();
}

void ScrollableStage::next(bool automatic)
{
    // _k already names the target while the strip is still moving. TRANSITION_SPEED_IN_MS is in
    // seconds here, as the factor of 1000 shows.
    ++_k;
    if (automatic)
        slideTo(qint64((TRANSITION_SPEED_IN_MS + AUTOMATIC_EXTRA_SECONDS) * 1000), QStringLiteral("quadInOut"));
    else
        slideTo(qint64(TRANSITION_SPEED_IN_MS * 1000), QStringLiteral("sineOut"));
    // On the way to the last picture the first is parked after it, ready for the step that wraps.
    if (_k == MAX_ITEMS - 1)
        park(0, MAX_ITEMS * _w);
}

void ScrollableStage::previous()
{
    --_k;
    slideTo(qint64(TRANSITION_SPEED_IN_MS * 1000), QStringLiteral("sineOut"));
    if (_k == 0 || _k == 1)
        park(MAX_ITEMS - 1, -_w);
}

void ScrollableStage::slideTo(qint64 ms, const QString& ease)
{
    Tween::killTweensOf(_strip);
    _moving = true;
    Tween::to(_strip, ms, {{QStringLiteral("x"), -_k * _w}}, {.ease = ease, .onComplete = [this] { endStep(); }});
}

// Puts the strip where the same picture shows without a visible jump.
void ScrollableStage::endStep()
{
    // Strip and picture move by the same amount, so nothing changes on screen. With six pictures
    // 800 wide, a wrap forward ends with the strip at -4800 and picture 0 at 4800; both go to 0. A
    // wrap back ends with the strip at 800 and the last picture at -800; they go to -4000 and
    // 4000. A step back to 0 matches no branch, as previous() has already parked the last picture.
    const int last = MAX_ITEMS - 1;
    if (_k >= MAX_ITEMS) {
        _k = 0;
        park(0, 0);
        _strip->setX(0);
        park(last, -_w);
    } else if (_k == last) {
        park(last, last * _w);
        _strip->setX(-last * _w);
    } else if (_k < 0) {
        _k = last;
        park(last, last * _w);
        _strip->setX(-last * _w);
        park(0, MAX_ITEMS * _w);
    } else if (_k > 0) {
        park(last, last * _w);
        park(0, -(_k - 1) * _w);
    }
    addListener();
    colourDots();
    _moving = false;
}

void ScrollableStage::setCurrentID(int k)
{
    Tween::killTweensOf(_strip);
    _k = k;
    _strip->setX(-_k * _w);
    if (_k == MAX_ITEMS - 1)
        park(0, MAX_ITEMS * _w);
    // No tween runs here to call it, so the listener, the dots and _moving are brought up to date
    // directly.
    endStep();
}

void ScrollableStage::setupAutomaticScrolling(qint32 timeMs)
{
    // Zero or a negative time becomes 1 ms. A call already pending keeps its old period.
    _automaticPeriod = std::max(1, timeMs);
}

void ScrollableStage::enableAutomaticScrolling()
{
    if (!hasAutomaticTimer())
        return;
    _automaticEnabled = true;
    // A pending call is left alone, so enabling twice does not put off the next tick.
    if (!Clock::instance().isPending(_automaticCall))
        startAutomaticTimer();
}

void ScrollableStage::disableAutomaticScrolling()
{
    if (!hasAutomaticTimer())
        return;
    _automaticEnabled = false;
    stopAutomaticTimer();
}

void ScrollableStage::dispose()
{
    if (hasAutomaticTimer())
        stopAutomaticTimer();
    _automaticEnabled = false;
}

void ScrollableStage::startAutomaticTimer()
{
    // Cancelling first keeps at most one call pending.
    stopAutomaticTimer();
    _automaticCall = Clock::instance().delayedCall(_automaticPeriod, [this] { onAutomaticTick(); }, this);
}

void ScrollableStage::stopAutomaticTimer()
{
    Clock::instance().cancel(_automaticCall);
    _automaticCall = 0;
}

// The timer repeats: the next tick is due a full period after this one.
void ScrollableStage::onAutomaticTick()
{
    // Set up again before the check, so a tick skipped during a drag or a step does not end the
    // series.
    _automaticCall = Clock::instance().delayedCall(_automaticPeriod, [this] { onAutomaticTick(); }, this);
    if (_moving || _pressed)
        return;
    // Presses stay off for the whole automatic step, until endStep() turns them on.
    removeListener();
    next(true);
}
