#pragma once

#include "services/QuorbService.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class GpuRenderer;
class StageView_Base;
class WizardMainViewGpu;

// The wizard run headless for the picture tools and benchmarks: its GPU
// scene on the raster engine at a chosen stage size and asset package,
// opened on any stage of the stage list, with a pension service set up from
// a demo user so that every pick has its price. Nothing runs by itself: the
// caller steps the app's clock one 16 ms frame at a time and draws the scene
// when it wants a picture. Runs follow one another, never overlap.
class WizardSceneRun
{
public:
    static constexpr qint64 FRAME_MS = 16;

    // Once per process, before the first run: the brand's resources, the
    // wizard's fonts and a copy of the generated package in the storage
    // folder, as the content sync leaves it.
    static void prepare(const QString& packageDir);

    WizardSceneRun(const QString& quality, QSizeF stageSize);
    virtual ~WizardSceneRun();

    WizardSceneRun(const WizardSceneRun&) = delete;
    WizardSceneRun& operator=(const WizardSceneRun&) = delete;

    // Opens the wizard on `firstStageId` ("01_preIntro" … "08_timelapse").
    void start(const QString& firstStageId);
    // One frame of the app's clock; every wait below steps through here, so
    // a benchmark that also draws and times each frame overrides it.
    virtual void step();
    // Steps until `done` holds (checked before every frame) or `maxMs` of
    // the clock have passed; `eachFrame` runs after every step.
    bool runUntil(const std::function<bool()>& done, qint64 maxMs, const std::function<void()>& eachFrame = {});

    // The whole scene as shown now, into a picture of the stage's size.
    void render(QImage& into) const;
    QImage snapshot() const;
    QSizeF stageSize() const { return _stageSize; }
    // The GPU stage and the wizard's root, once started.
    GpuRenderer& renderer() const { return *_renderer; }
    WizardMainViewGpu& root() const { return *_root; }

    // The running stage's scene, null between stages.
    static StageView_Base* scene();
    static QString sceneStageId();
    // Runs until the scene of `stageId` takes input: its entry is over, the
    // character idles and the controls have slid in.
    bool reachInteractive(const QString& stageId, qint64 maxMs = 40000);
    // What the overlay reports when the user presses one of its controls.
    static void tap(const QString& guiEventType, const QVariant& data = {});

    QuorbService& service() { return _service; }

private:
    QString _quality;
    QSizeF _stageSize;
    QuorbService _service;
    std::unique_ptr<GpuRenderer> _renderer;
    WizardMainViewGpu* _root = nullptr; // owned by the renderer's stage
};
