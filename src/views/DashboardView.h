#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <array>
#include <optional>

class DashboardItem;
class LargeDashboardItem;
class PointerEvent;
class ScrollableStage;
class SmallDashboardItem;

// The start screen of the logged-in app (target 0xFF0000): the picture
// carousel, the large consultation tile and four small tiles (wizard,
// calculator, pension information, glossary). The wizard and consultation
// tiles are locked until their package is complete and show its download's
// progress. Under the main menu and the panels the screen lies beneath a
// dimmed, blurred still of itself; a tap on it closes them.
//
// The screen builds its whole content anew each time it enters the stage;
// lock states, progress and the carousel's index outlive the builds.
class DashboardView : public ResourceSprite
{
    Q_OBJECT

public:
    enum Tile { Wizard, Calculator, PensionInformation, Glossary, Consultation };

    static constexpr qint64 TILE_ACTION_DELAY_MS = 250;
    static constexpr qint64 OVERLAY_FADE_IN_MS = 1000;
    static constexpr qint64 OVERLAY_FADE_OUT_MS = 250;

    DashboardView(qreal width, qreal height, bool smartphone);
    ~DashboardView() override;

    void lockWizard();
    void unlockWizard();
    void lockBeratung();
    void unlockBeratung();
    void updateAssetProgress(quint64 progress, quint64 fileCount, bool animate);
    void updateVideoProgress(quint64 progress, quint64 totalMB, bool animate);
    void resetVideoSyncView();
    void fadeIn();

    void addListener();
    void removeListener();

    void darkenAndBlur();
    void unblur();
    void move();
    void blurByOverlay();
    void unblurByOverlay();
    void setMenuTransitionDistance(qreal distance) { _distance = distance; }

    // The size given at creation; the content is built to it on each entry.
    QSizeF screenSize() const { return {_width, _height}; }
    bool wizardLocked() const { return _wizardLocked; }
    bool videosLocked() const { return _videosLocked; }
    bool firstStart() const { return _firstStart; }
    bool snapshotLocked() const { return _snapshotLock; }
    bool overlayShown() const;
    int savedCarouselIndex() const { return _savedIndex; }

    // The content of the current build (null before the first).
    SmallDashboardItem* smallTile(Tile tile) const;
    LargeDashboardItem* largeTile() const { return _large; }
    ScrollableStage* carousel() const { return _carousel; }
    DisplayObject* overlay() const { return _overlay; }
    DashboardItem* tile(Tile tile) const;

private:
    void build();
    void dropContent();
    void layoutPhone();
    void takeSnapshot();
    void slideScreenBack(std::function<void()> onEnd = {});
    void onTilePress(const PointerEvent& event);
    void onTileRelease(const PointerEvent& event);
    void raiseAction(Tile tile);
    std::optional<Tile> tileAt(QPointF stagePos) const;
    std::optional<Tile> tileOf(const PointerEvent& event) const;
    qreal offset() const;

    qreal _width;
    qreal _height;
    bool _smartphone;
    bool _menuLeft;
    qreal _distance = 0;
    bool _firstStart = true;
    bool _wizardLocked = false;
    bool _videosLocked = false;
    std::optional<std::pair<quint64, quint64>> _assetProgress;
    std::optional<std::pair<quint64, quint64>> _videoProgress;
    int _savedIndex = 0;
    bool _snapshotLock = false;

    qreal _p = 0;
    DisplayObject* _smallContainer = nullptr;
    std::array<SmallDashboardItem*, 4> _small{};
    LargeDashboardItem* _large = nullptr;
    ScrollableStage* _carousel = nullptr;
    DisplayObject* _overlay = nullptr;
    DisplayObject* _snapshot = nullptr;
    ListenerScope _listeners;
    ListenerScope _tileListeners;
    ListenerScope _contentListeners;
    QObject _actionContext;
};
