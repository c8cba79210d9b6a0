#pragma once

#include <QGraphicsView>

class Stage;

// The window area that shows the stage, one device pixel per stage unit. The
// stage takes the size of the view's drawing area whenever it changes.
class StageView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit StageView(Stage* stage, QWidget* parent = nullptr);

    // A widget shown beneath the stage (the wizard's scene): it fills the
    // drawing area and the stage's own background turns transparent. Null
    // takes it away again.
    void setUnderlay(QWidget* underlay);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Stage* _stage;
    QWidget* _underlay = nullptr;
};
