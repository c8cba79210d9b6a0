#pragma once

#include "platform/EventDispatcher.h"
#include "platform/SceneClock.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class DisplayObject;
class GpuStageView;
class Stage;
class StageView;

// The wizard's scene graph: a second display-list stage of the app's size
// with its own animation clock (SceneClock) and its own view. The root is
// made on the next turn of the app's clock after the renderer was built,
// announced by ROOT_CREATED. stop() freezes clock and touch input; start()
// lets them run. While one exists, current() reaches it (as the scene code
// reaches "its" stage, clock and snapshot).
class GpuRenderer : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString ROOT_CREATED = QStringLiteral("rootCreated");
    using RootFactory = std::function<std::unique_ptr<DisplayObject>()>;

    // `appView` (may be null) is the app's window area, beneath which the
    // scene is shown.
    GpuRenderer(QSizeF size, RootFactory rootFactory, StageView* appView);
    ~GpuRenderer() override;

    static GpuRenderer* current();

    Stage& stage() { return *_stage; }
    Clock& juggler() { return _clock.clock(); }
    SceneClock& sceneClock() { return _clock; }
    DisplayObject* root() const;
    GpuStageView* view() const { return _view.get(); }

    void start();
    void stop();
    bool isRunning() const { return _clock.isRunning(); }
    void setVisible(bool visible);

    // The scene as shown now, in stage pixels.
    QImage snapshot() const;
    // The same into a picture of the stage's size the caller keeps, so that
    // drawing frame after frame allocates nothing.
    void renderInto(QImage& image) const;

private:
    void createRoot();

    std::unique_ptr<Stage> _stage;
    SceneClock _clock;
    RootFactory _rootFactory;
    QPointer<StageView> _appView;
    std::unique_ptr<GpuStageView> _view;
    // Shown under the app's view, the view is that window's child and goes
    // with it when the window is closed first.
    QPointer<GpuStageView> _viewAlive;
};
