#pragma once

#include <QGraphicsView>

class Stage;

// The window area of the wizard's scene graph: a view of its own stage with
// an OpenGL viewport where the platform can make a GL context, else the
// raster one (as on the offscreen platform). It sits beneath the app's view
// (StageView::setUnderlay), which stays on top for the panels.
class GpuStageView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GpuStageView(Stage* stage, QWidget* parent = nullptr);

    bool usesOpenGL() const { return _openGL; }
    static bool openGLAvailable();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    bool _openGL = false;
};
