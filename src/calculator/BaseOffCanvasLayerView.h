#pragma once

#include "shell/components/ResourceSprite.h"

#include <QPointer>

class CalcHelp;
class ResourceBitmap;

// Base of both slide-in panels: the blurred, darkened snapshot of the panel
// that lies behind its help and info overlays, and the overlay page (CalcHelp)
// on top of it. The panels fill in where their body starts and what a tap on
// the page means. All coordinates are pixels.
class BaseOffCanvasLayerView : public ResourceSprite
{
    Q_OBJECT

public:
    // `width`: the panel's width in dp (both panels pass 768); `smartphone`:
    // the phone layout (the stage's shorter x longer side for the snapshot and
    // the page) or the tablet layout (that width by the stage height).
    BaseOffCanvasLayerView(int width, bool smartphone);
    ~BaseOffCanvasLayerView() override;

    bool isSmartphone() const { return _smartphone; }

    // Snapshot, then a page without dots whose taps go to onInfoOverlayClick.
    void openInfoOverlay();
    // Removes the page at once and fades the snapshot out.
    void disposeHelp();
    // Removes page and snapshot at once and frees the snapshot's pixels (a
    // logout: nothing of that user's figures stays in the panel).
    void dropOverlays();
    // Shows the row of the node `id` with the text on the info page.
    virtual void highlightItem(int id, const QString& text);

    CalcHelp* help() const;
    ResourceBitmap* blurredOverlay() const;

protected:
    static constexpr qint64 SNAPSHOT_FADE_MS = 1000;
    static constexpr double SNAPSHOT_DARKEN = 0.6;
    static constexpr int SNAPSHOT_BLUR = 10;
    static constexpr int SNAPSHOT_BLUR_PASSES = 3;

    // The tablet layout's close icon at (0, 100 dp), left of the body, with
    // a tap area 60 dp wider and taller around it; answers the icon.
    DisplayObject* addTabletCloseButton(std::function<void()> onTap);
    // The tap area of that icon, once added.
    DisplayObject* tabletCloseHitArea() const { return _tabletCloseHitArea; }

    void createBluredScreenshot();
    void createHelpOverlay(int pages = 0, std::function<void()> handler = {});
    // The object whose x is the left edge of the panel's body.
    virtual DisplayObject* getBackground() const;
    virtual void onInfoOverlayClick();
    virtual void onHelpOverlayClick();
    // Size of the snapshot and the page for the current stage.
    QSize overlaySize() const;

    const double scale;

private:
    int _width;
    bool _smartphone;
    DisplayObject* _tabletCloseHitArea = nullptr;
    QPointer<ResourceBitmap> _blurredOverlay;
    QPointer<CalcHelp> _help;
};
