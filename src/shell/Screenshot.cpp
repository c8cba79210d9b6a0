/*
 * Renders a widget, the app's visible windows or a stage into an image and writes images as PNG. A
 * stage is either painted straight into an image or, for a given window size, grabbed through a
 * temporary StageView.
 */
#include "shell/Screenshot.h"

#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QWidget>

QImage Screenshot::ofView(QWidget& view)
{
    return view.grab().toImage();
}

QImage Screenshot::ofWindows(QWidget& view)
{
    QWidget* main = view.window();
    QImage image = ofView(*main);
    QPainter painter(&image);
    // Screen position of the main window without its frame. With the main window at (100, 50), a
    // dialog at (150, 80) is drawn at (50, 30); parts outside the main window are cut off.
    const QPoint origin = main->geometry().topLeft();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != main && window->isVisible())
            painter.drawImage(window->geometry().topLeft() - origin, ofView(*window));
    }
    return image;
}

QImage Screenshot::ofStage(Stage& stage)
{
    QImage image(stage.stageSize().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is filled before the stage is painted over it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), stage.stageSize());
    stage.render(&painter, area, area);
    return image;
}

QImage Screenshot::ofStage(Stage& stage, QSize window, bool quarterTurned)
{
    // Empty means a width or height of zero or less; the quarter turn is then ignored.
    if (window.isEmpty())
        return ofStage(stage);
    StageView view(&stage);
    view.setQuarterTurned(quarterTurned); // before the size, which stays as asked
    view.resize(window);
    return ofView(view);
}

bool Screenshot::savePng(const QImage& image, const QString& file)
{
    if (!image.isNull() && image.save(file, "PNG"))
        return true;
    qWarning().noquote() << "Could not write the screenshot" << file;
    return false;
}
