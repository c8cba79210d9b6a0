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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Stage* _stage;
};
