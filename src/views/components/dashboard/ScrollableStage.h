#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "shell/components/DpSprite.h"

#include <array>

class PointerEvent;

// The dashboard's picture carousel: six brand pictures side by side on a
// strip that the user swipes endlessly both ways (after the sixth comes the
// first again), a row of dots marking the picture shown, and an optional
// automatic advance on the app's clock. Works inside in dp; the pictures are
// scaled once, when the carousel enters the stage, and a slide only moves
// the strip.
//
// A quick release is measured on the clock: fewer than _tTolerance ticks of
// 10 ms since the press.
class ScrollableStage : public DpSprite
{
    Q_OBJECT

public:
    static constexpr int MAX_ITEMS = 6;
    static constexpr double TRANSITION_SPEED_IN_MS = 0.45;
    static constexpr double AUTOMATIC_EXTRA_SECONDS = 0.55;
    static constexpr qreal X_TOLERANCE = 500;
    static constexpr qreal TOLERANCE_FACTOR = 4;
    static constexpr int T_TOLERANCE = 20;
    static constexpr qint64 PRESS_TICK_MS = 10;
    static constexpr qreal CONTAINER_X_OFFSET = 8;
    static inline const QString CHANGE = QStringLiteral("change");

    // Dot sizes; the phone values replace these when a carousel enters the
    // stage in a phone build.
    static inline qreal CIRCLE_SIZE = 12;
    static inline qreal ITEM_X_MARGIN = 50;
    static inline qreal MARGIN_BOTTOM = 60;

    // The size in the parent's pixels.
    ScrollableStage(qreal width, qreal height, bool smartphone);
    ~ScrollableStage() override;

    void addListener();
    void removeListener();
    bool listening() const { return _listening; }

    void setupAutomaticScrolling(qint32 timeMs);
    void enableAutomaticScrolling();
    void disableAutomaticScrolling();
    bool automaticScrollingEnabled() const { return _automaticEnabled; }
    bool hasAutomaticTimer() const { return _automaticPeriod > 0; }
    void dispose();

    int currentID() const { return _k; }
    void setCurrentID(int k);

    // The visible size times the scale: the parent's pixels.
    qreal visibleWidth() const;
    qreal visibleHeight() const;

    bool moving() const { return _moving; }
    qreal stripX() const;
    // Where picture i's holder stands on the strip (dp).
    qreal holderX(int i) const;
    // The picture a dot marks.
    int markedDot() const { return _markedDot; }
    qreal dotsY() const;
    qreal dotsWidth() const;

    // The next and previous picture, as a swipe or the timer asks for them.
    void next(bool automatic = false);
    void previous();

private:
    void onAddedToStage();
    void buildPictures();
    void buildDots();
    void colourDots();
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void slideTo(qint64 ms, const QString& ease);
    void endStep();
    void park(int picture, qreal x);
    void startAutomaticTimer();
    void stopAutomaticTimer();
    void onAutomaticTick();

    bool _smartphone;
    qreal _w;
    qreal _h;
    qreal _visibleW;
    qreal _visibleH;
    int _k = 0;
    DisplayObject* _strip;
    std::array<DisplayObject*, MAX_ITEMS> _holders{};
    DisplayObject* _dots;
    std::array<DisplayObject*, MAX_ITEMS> _dotItems{};
    int _markedDot = -1;
    bool _listening = false;
    bool _moving = false;
    bool _pressed = false;
    qreal _startX = 0;
    qreal _offset = 0;
    qint64 _pressTime = 0;
    qint32 _automaticPeriod = 0;
    bool _automaticEnabled = false;
    Clock::CallId _automaticCall = 0;
    ListenerScope _listeners;
    ListenerScope _touch;
    ListenerScope _drag;
};
