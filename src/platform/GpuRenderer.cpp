/*
 * Ties a stage, its view and its clock together and draws the stage into images on request. The
 * constructor places the view under the app's view and defers the root, while the destructor
 * undoes this in a fixed order.
 */
#include "platform/GpuRenderer.h"

#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "platform/GpuStageView.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QPainter>

namespace {
GpuRenderer* g_current = nullptr;
}

GpuRenderer::GpuRenderer(QSizeF size, RootFactory rootFactory, StageView* appView)
    : _stage(std::make_unique<Stage>()), _rootFactory(std::move(rootFactory)), _appView(appView)
{
    _stage->setStageSize(size);
    _view = std::make_unique<GpuStageView>(_stage.get());
    _viewAlive = _view.get();
    if (_appView)
        _appView->setUnderlay(_view.get());
    _view->hide();
    g_current = this;
    // The delay gives the creator time to add a ROOT_CREATED listener before the event goes out.
    Clock::instance().delayedCall(0, [this] { createRoot(); }, this);
}

GpuRenderer::~GpuRenderer()
{
    if (_appView)
        _appView->setUnderlay(nullptr);
    _clock.purge();
    // A null pointer here means Qt has already deleted the view, so giving up ownership avoids a
    // second delete.
    if (!_viewAlive)
        (void)_view.release(); // deleted with the window it was shown in
    // The view goes first because it still refers to the stage.
    _view.reset();
    _stage.reset();
    // A renderer built later may have taken this place and must keep it.
    if (g_current == this)
        g_current = nullptr;
}

GpuRenderer* GpuRenderer::current()
{
    return g_current;
}

DisplayObject* GpuRenderer::root() const
{
    return _stage->root();
}

void GpuRenderer::createRoot()
{
    _stage->setRoot(_rootFactory().release());
    dispatchEvent(Event(ROOT_CREATED));
}

void GpuRenderer::start()
{
    _clock.start();
    _view->setInteractive(true);
}

void GpuRenderer::stop()
{
    _clock.stop();
    _view->setInteractive(false);
}

void GpuRenderer::setVisible(bool visible)
{
    // Without an app view the scene view stays hidden, even when asked to show.
    _view->setVisible(visible && _appView);
}

QImage GpuRenderer::snapshot() const
{
    QImage image(_stage->stageSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    renderInto(image);
    return image;
}

void GpuRenderer::renderInto(QImage& image) const
{
    image.fill(Qt::black);
    QPainter painter(&image);
    _stage->render(&painter, QRectF(QPointF(), _stage->stageSize()), QRectF(QPointF(), _stage->stageSize()));
}
