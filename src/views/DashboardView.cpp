/*
 * Lays out the start screen: a carousel, four small tiles, one large tile and, on top, an overlay
 * with a filtered picture of the screen. The content is built anew each time the view enters the
 * stage, while locks, progress and the carousel position live in the view and are applied to the
 * new content. Tile touches become navigation events after a short delay. The overlay methods
 * freeze the screen into a snapshot and slide or fade it; _snapshotLock keeps one snapshot in use
 * while it is set.
 */
#include "views/DashboardView.h"

#include "platform/PointerEvent.h"
#include "platform/Tween.h"
#include "shell/Align.h"
#include "shell/Debug.h"
#include "shell/NavigationEvent.h"
#include "shell/ShapeUtil.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "views/components/dashboard/LargeDashboardItem.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/dashboard/SmallDashboardItem.h"
#include "views/components/dashboard/SnapshotFilter.h"
#include "views/components/menu/MainMenuView.h"

#include <cmath>

using N = NavigationEvent;

namespace {
struct SmallTileResources
{
    const char* title;
    const char* picture;
};
// Indexed like the first four Tile values, because build() stores tile i in _small[i] and tile()
// reads it back by enum value. Reordering one without the other would swap the tiles' actions.
constexpr std::array<SmallTileResources, 4> SMALL_TILES{{
    {"@strings/dashboardTitleWizard", "@drawables/dashboardBackgroundWizard"},
    {"@strings/dashboardTitlePensionCalculator", "@drawables/dashboardBackgroundRechner"},
    {"@strings/dashboardTitlePensionInformation", "@drawables/dashboardBackgroundAuskunft"},
    {"@strings/dashboardTitlePensionWiki", "@drawables/dashboardBackgroundWiki"},
}};
} // namespace

DashboardView::DashboardView(qreal width, qreal height, bool smartphone)
    : _width(width),
      _height(height),
      _smartphone(smartphone),
      _menuLeft(getResource(QStringLiteral("@options/mainMenuAlign")).toString() == Align::LEFT)
{
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { build(); });
    // The carousel's automatic advance ends for good; the content itself
    // goes with the next build.
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) {
        removeListener();
        if (_carousel)
            _carousel->dispose();
    });
}

DashboardView::~DashboardView() = default;

// Null for Consultation, which is the large tile, and before the first build.
SmallDashboardItem* DashboardView::smallTile(Tile tile) const
{
    return tile < Consultation ? _small[size_t(tile)] : nullptr;
}

DashboardItem* DashboardView::tile(Tile tile) const
{
    if (tile == Consultation)
        return _large;
    return _small[size_t(tile)];
}

// Listeners and tweens go before the children they point to. The pointers are then cleared,
// because the other methods take null to mean that there is no content.
void DashboardView::dropContent()
{
    _contentListeners.clear();
    _tileListeners.clear();
    // The casts give the list a single element type.
    for (DisplayObject* child : {static_cast<DisplayObject*>(_carousel), _overlay, _smallContainer,
                                 static_cast<DisplayObject*>(_large)})
        if (child)
            Tween::killTweensOf(child);
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    _small = {};
    _smallContainer = nullptr;
    _large = nullptr;
    _carousel = nullptr;
    _overlay = nullptr;
    _snapshot = nullptr;
}

// Runs on each entry to the stage and starts from empty content, so it can be repeated.
void DashboardView::build()
{
    dropContent();
    // A menu slide may have left the screen off to one side, so it is stopped and x is put back.
    Tween::killTweensOf(this);
    setX(0);
    const qreal spacer = std::floor(getDimension(QStringLiteral("@dimens/dashboardSpacerSize")));
    // Phones use half the spacer, rounded down: 15 gives 7.
    _p = _smartphone ? std::floor(spacer / 2) : spacer;
    const qreal p = _p;
    const qreal w = std::floor(_width - 2 * p);
    const qreal h = std::floor(_height - 2 * p);

    addChild(ShapeUtil::drawRect(_width, _height, 0xFFFFFF, 1))->setMouseEnabled(false);

    // Example for the large layout with a 1024 x 768 view and p = 10: w = 1004 and h = 748, so a
    // small tile is (502 - 30) / 2 = 236 wide and (374 - 30) / 2 = 172 high.
    const QSizeF smallSize = _smartphone ? QSizeF((w - 2 * p) / 2, (h / 3 - 3 * p) / 2)
                                         : QSizeF((w / 2 - 3 * p) / 2, (h / 2 - 3 * p) / 2);
    _smallContainer = addChild(std::make_unique<DisplayObject>());
    for (size_t i = 0; i < SMALL_TILES.size(); ++i) {
        auto tile = std::make_unique<SmallDashboardItem>(smallSize.width(), smallSize.height(),
                                                         QString::fromLatin1(SMALL_TILES[i].title),
                                                         QString::fromLatin1(SMALL_TILES[i].picture));
        // Column is i % 2 and row is i / 2, so tile 3 sits bottom right. In the example the second
        // column starts at 236 + 20 = 256.
        tile->setPos(std::floor(qreal(i % 2) * (smallSize.width() + 2 * p)),
                     std::floor(qreal(i / 2) * (smallSize.height() + 2 * p)));
        // Before the first fadeIn() the content starts transparent; later builds show it at once.
        if (_firstStart)
            tile->setAlpha(0);
        _small[i] = _smallContainer->addChild(std::move(tile));
    }
    // In the example the large tile is 492 x 364, the same as the block of small tiles (236 + 20 +
    // 236 by 172 + 20 + 172). On phones with h = 600 and p = 5, the small tiles are 92.5 high and
    // the large one gets 600 - 200 - 30 - 185 = 185.
    const QSizeF largeSize = _smartphone ? QSizeF(w, h - h / 3 - 6 * p - 2 * smallSize.height())
                                         : QSizeF(w / 2 - p, h / 2 - p);
    _large = addChild(std::make_unique<LargeDashboardItem>(largeSize.width(), largeSize.height()));
    if (_firstStart)
        _large->setAlpha(0);

    const QSizeF carouselSize = _smartphone ? QSizeF(w, h / 3) : QSizeF(w, h / 2 - p);
    auto carousel = std::make_unique<ScrollableStage>(carouselSize.width(), carouselSize.height(), _smartphone);
    carousel->setPos(p, p);
    if (_firstStart)
        carousel->setAlpha(0);
    // The visible height of the carousel drives the phone layout, so a change moves the tiles
    // below it. While _carousel is still null, layoutPhone() returns without doing anything.
    _contentListeners.listen(*carousel, ScrollableStage::CHANGE, [this](const Event&) {
        if (_smartphone)
            layoutPhone();
    });

    // _carousel is not set yet, so this call connects the tiles only.
    addListener();
    // Positions for the large layout; layoutPhone() replaces them on phones. In the example the
    // large tile starts at y = 394 and ends at 758, which leaves the margin of 10.
    _large->setPos(p, h / 2 + 2 * p);
    _smallContainer->setPos(w / 2 + 2 * p, h / 2 + 2 * p);
    _carousel = addChild(std::move(carousel));
    if (_smartphone)
        layoutPhone();

    // Returns to the slide that blurByOverlay() remembered.
    _carousel->setCurrentID(_savedIndex);
    _carousel->enableAutomaticScrolling();

    auto overlay = std::make_unique<DisplayObject>();
    // A transparent rectangle gives the overlay its size and takeSnapshot() a child to replace.
    _snapshot = overlay->addChild(ShapeUtil::drawRect(_width, _height, 0x000000, 0));
    overlay->setAutoAlpha(0);
    _contentListeners.listen(*overlay, PointerEvent::CLICK, [this](const Event&) {
        dispatchEvent(N(N::HIDE_MAIN_MENU));
        dispatchEvent(N(N::DASHBOARD_BLUROVERLAY_CLICKED));
    });
    // Added last, so it lies above the rest and takes the clicks while it is shown.
    _overlay = addChild(std::move(overlay));

    // The new tiles know nothing of earlier calls, so the stored state is applied again, with the
    // progress set without animation.
    if (_wizardLocked) {
        if (_assetProgress)
            updateAssetProgress(_assetProgress->first, _assetProgress->second, false);
        lockWizard();
    } else {
        unlockWizard();
    }
    if (_videosLocked) {
        if (_videoProgress)
            updateVideoProgress(_videoProgress->first, _videoProgress->second, false);
        lockBeratung();
    } else {
        unlockBeratung();
    }
}

// Stacks carousel, large tile and small tiles by the height the carousel really shows. With h / 3
// = 200, a visible height of 180 and p = 5, the carousel sits at y = 10 and the large tile at 10 +
// 180 + 10 = 200.
void DashboardView::layoutPhone()
{
    if (!_carousel || !_large)
        return;
    const qreal p = _p;
    const qreal h = std::floor(_height - 2 * p);
    const qreal visible = _carousel->visibleHeight();
    _carousel->setPos(p, std::floor((h / 3 - visible) / 2));
    _large->setPos(p, _carousel->y() + visible + 2 * p);
    _smallContainer->setPos(p, _large->y() + _large->tileHeight() + 2 * p);
}

// --- locks and progress ---------------------------------------------------

void DashboardView::lockWizard()
{
    // The flag is kept even when there is no tile yet; the next build() applies it. The other lock
    // methods work the same way.
    _wizardLocked = true;
    if (_small[Wizard])
        _small[Wizard]->setDeactivated();
}

void DashboardView::unlockWizard()
{
    _wizardLocked = false;
    if (_small[Wizard])
        _small[Wizard]->setActivated();
}

void DashboardView::lockBeratung()
{
    _videosLocked = true;
    if (_large)
        _large->setDeactivated();
}

void DashboardView::unlockBeratung()
{
    _videosLocked = false;
    if (_large)
        _large->setActivated();
}

void DashboardView::updateAssetProgress(quint64 progress, quint64 fileCount, bool animate)
{
    // Stored first, so progress reported before the content exists is not lost.
    _assetProgress = std::pair(progress, fileCount);
    if (_small[Wizard])
        _small[Wizard]->showProgress(progress, fileCount, animate);
}

void DashboardView::updateVideoProgress(quint64 progress, quint64 totalMB, bool animate)
{
    _videoProgress = std::pair(progress, totalMB);
    if (_large)
        _large->showProgress(progress, totalMB, animate);
}

// Changes only the tile on show; the stored progress and the lock flag stay as they are.
void DashboardView::resetVideoSyncView()
{
    if (_large)
        _large->resetToNotLoaded();
}

void DashboardView::fadeIn()
{
    // Cleared even without content, so a later build starts opaque instead of waiting for a fade
    // that has already been asked for.
    _firstStart = false;
    if (!_carousel)
        return;
    Tween::to(_carousel, 1250, {{QStringLiteral("alpha"), 1.0}}, {.ease = QStringLiteral("sineInOut")});
    // The small tiles start 125 ms apart, at 300, 425, 550 and 675 ms. The large tile starts at
    // 700 ms and ends last, at 1600 ms.
    for (size_t i = 0; i < _small.size(); ++i)
        Tween::to(_small[i], 700, {{QStringLiteral("alpha"), 1.0}},
                  {.delay = qint64(300 + 125 * i), .ease = QStringLiteral("sineIn")});
    Tween::to(_large, 900, {{QStringLiteral("alpha"), 1.0}}, {.delay = 700, .ease = QStringLiteral("sineIn")});
}

// --- touch ------------------------------------------------------------------

void DashboardView::addListener()
{
    // Clearing first keeps a repeated call from connecting a tile twice.
    _tileListeners.clear();
    for (Tile t : {Wizard, Calculator, PensionInformation, Glossary, Consultation}) {
        DashboardItem* item = tile(t);
        if (!item)
            continue;
        _tileListeners.listen(*item, PointerEvent::MOUSE_DOWN,
                              [this](const Event& e) { onTilePress(static_cast<const PointerEvent&>(e)); });
        _tileListeners.listen(*item, PointerEvent::MOUSE_UP,
                              [this](const Event& e) { onTileRelease(static_cast<const PointerEvent&>(e)); });
    }
    // On both layouts: a carousel left deaf after the menu would wait for its
    // next automatic slide, or for ever with automatic scrolling off. A slide
    // still under way ignores presses until its end step.
    if (_carousel)
        _carousel->addListener();
}

void DashboardView::removeListener()
{
    _tileListeners.clear();
    if (_carousel)
        _carousel->removeListener();
}

// Matches only when the event's target is a direct child of a tile, as its touch layer is; a press
// on anything else gives no tile.
std::optional<DashboardView::Tile> DashboardView::tileOf(const PointerEvent& event) const
{
    auto* target = dynamic_cast<DisplayObject*>(event.target());
    for (Tile t : {Wizard, Calculator, PensionInformation, Glossary, Consultation})
        if (target && tile(t) && target->parentObject() == tile(t))
            return t;
    return std::nullopt;
}

// The tile under a point; the finger may be lifted over another tile than
// the one it pressed.
std::optional<DashboardView::Tile> DashboardView::tileAt(QPointF stagePos) const
{
    for (Tile t : {Wizard, Calculator, PensionInformation, Glossary, Consultation}) {
        DashboardItem* item = tile(t);
        // Compared in scene coordinates, so the position of the tile's parents is already
        // included.
        if (item && item->isVisible() && item->touchLayer()->sceneBoundingRect().contains(stagePos))
            return t;
    }
    return std::nullopt;
}

void DashboardView::onTilePress(const PointerEvent& event)
{
    const std::optional<Tile> pressed = tileOf(event);
    if (!pressed) {
        Debug::error(this, QStringLiteral("A press outside the tiles' touch layers was ignored."));
        return;
    }
    tile(*pressed)->setTap();
}

void DashboardView::onTileRelease(const PointerEvent& event)
{
    // The event must come from a tile, but the point of release decides which one acts: lifting
    // the finger over Glossary raises Glossary's action even if another tile was pressed. Lifting
    // it outside the tiles resets them all and raises nothing.
    const std::optional<Tile> released = tileOf(event) ? tileAt(event.stagePos()) : std::nullopt;
    if (!released) {
        for (Tile t : {Wizard, Calculator, PensionInformation, Glossary, Consultation})
            if (tile(t))
                tile(t)->untap();
        return;
    }
    tile(*released)->untap();
    const Tile acting = *released;
    // The tile is captured by value because the call runs after this method has returned.
    Clock::instance().delayedCall(TILE_ACTION_DELAY_MS, [this, acting] { raiseAction(acting); }, &_actionContext);
}

// The lock flags count as they are when the action is raised.
void DashboardView::raiseAction(Tile tile)
{
    switch (tile) {
    case Wizard: {
        // The referral is set on either event, so it also travels with the request for the sync
        // dialog.
        N event = _wizardLocked ? N(N::SHOW_ASSET_SYNC_DIALOG) : N::switchTo(N::TARGET_WIZARD);
        event.setReferral(N::REF_WIZARD);
        dispatchEvent(event);
        break;
    }
    case Calculator:
        dispatchEvent(N::switchTo(N::TARGET_CALCULATOR_OVERLAY));
        break;
    case PensionInformation:
        dispatchEvent(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
        break;
    case Glossary:
        dispatchEvent(N::switchTo(N::TARGET_WEBVIEW_WIKI));
        break;
    case Consultation:
        // The videos are checked first: with both locks set, the video dialog is raised and the
        // wait for assets is not mentioned.
        if (_videosLocked)
            dispatchEvent(N(N::SHOW_VIDEO_SYNC_DIALOG));
        else if (_wizardLocked)
            dispatchEvent(N(N::SHOW_WAIT_FOR_ASSET_SYNC_DIALOG));
        else
            dispatchEvent(N::switchTo(N::TARGET_PLAYER, N::REF_PERSONAL_CONSULTATION));
        break;
    }
}

// --- the blurred overlay ----------------------------------------------------

qreal DashboardView::offset() const
{
    return _menuLeft ? _distance : -_distance;
}

bool DashboardView::overlayShown() const
{
    return _overlay && _overlay->isVisible() && _overlay->alpha() > 0;
}

void DashboardView::takeSnapshot()
{
    if (!_overlay)
        return;
    const bool shown = _overlay->isVisible();
    // Hidden while the screen is rendered, or the picture would contain the previous snapshot; its
    // visibility is put back afterwards.
    _overlay->setVisible(false);
    // Cut to the size of the view, as content may reach beyond its edges.
    const QImage picture = renderToImage(1.0, Qt::white).copy(0, 0, int(_width), int(_height));
    _overlay->setVisible(shown);
    // The old picture must leave the overlay before the pointer to it is overwritten.
    _overlay->takeChild(_snapshot);
    _snapshot = _overlay->addChild(std::make_unique<ResourceBitmap>(SnapshotFilter::apply(picture)));
    // Qt keeps the painted pixels in device coordinates, so sliding the picture does not repaint
    // it.
    _snapshot->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void DashboardView::darkenAndBlur()
{
    if (!_overlay)
        return;
    // While blurByOverlay() holds the lock, its snapshot is used again.
    if (!_snapshotLock)
        takeSnapshot();
    Tween::killTweensOf(_overlay);
    _overlay->setAutoAlpha(1);
    // Only the overlay slides; the live screen stays put until the end. The overlay is a child of
    // the view, so its x adds to the view's: with an offset of 200 it slides to 200, then the view
    // jumps to 200 and the overlay goes to -1, which leaves the picture at 199 on the stage.
    Tween::to(_overlay, MainMenuView::slideMs(), {{QStringLiteral("x"), offset()}},
              {.ease = MainMenuView::SLIDE_EASE, .onComplete = [this] {
                   setX(offset());
                   _overlay->setX(-1);
               }});
}

void DashboardView::slideScreenBack(std::function<void()> onEnd)
{
    // A slide still running is stopped first, so two tweens do not pull on x together.
    Tween::killTweensOf(this);
    Tween::to(this, MainMenuView::slideMs(), {{QStringLiteral("x"), 0.0}},
              {.ease = MainMenuView::SLIDE_EASE, .onComplete = std::move(onEnd)});
}

// Hides the overlay at once and lets the live screen slide back in view.
void DashboardView::unblur()
{
    if (_overlay) {
        Tween::killTweensOf(_overlay);
        _overlay->setAutoAlpha(0);
        _overlay->setX(0);
    }
    _snapshotLock = false;
    // The end step repeats the release and the hiding, so they also hold when the slide lands.
    slideScreenBack([this] {
        _snapshotLock = false;
        if (_overlay)
            _overlay->setAutoAlpha(0);
    });
}

// Slides back like unblur(), but leaves the overlay's opacity alone, so a shown snapshot travels
// with the screen. With the lock released, the next darkenAndBlur() takes a new picture.
void DashboardView::move()
{
    _snapshotLock = false;
    if (_overlay) {
        Tween::killTweensOf(_overlay);
        _overlay->setX(0);
    }
    slideScreenBack();
}

// Fades the snapshot in without moving the screen, and sets the lock so that a following
// darkenAndBlur() does not photograph the screen again.
void DashboardView::blurByOverlay()
{
    _snapshotLock = true;
    if (_carousel) {
        // Remembered for build(), which restores the slide and turns automatic scrolling on again.
        _savedIndex = _carousel->currentID();
        _carousel->disableAutomaticScrolling();
    }
    if (!_overlay)
        return;
    takeSnapshot();
    Tween::killTweensOf(_overlay);
    // The tween changes plain alpha only, so the overlay has to be made visible by hand.
    _overlay->setVisible(true);
    Tween::to(_overlay, OVERLAY_FADE_IN_MS, {{QStringLiteral("alpha"), 1.0}}, {.ease = QStringLiteral("sineOut")});
}

void DashboardView::unblurByOverlay()
{
    _snapshotLock = false;
    if (!_overlay)
        return;
    Tween::killTweensOf(_overlay);
    // Starts from the current opacity, so a fade-in that was interrupted turns back without a
    // jump.
    Tween::to(_overlay, OVERLAY_FADE_OUT_MS, {{QStringLiteral("autoAlpha"), 0.0}},
              {.ease = QStringLiteral("sineOut")});
}
