#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;
class Stage;

// Pictures of the running app for tests and for showing screens: the window
// as it is drawn, or the stage rendered without any window.
class Screenshot
{
public:
    static QImage ofView(QWidget& view);
    // The view's window with the app's other open windows (the drawn
    // dialogs) painted over it where they stand on the screen.
    static QImage ofWindows(QWidget& view);
    static QImage ofStage(Stage& stage);
    // The stage as a window of that size shows it (scaled to fit, between
    // bars, turned a quarter when asked); an empty size gives the stage itself.
    static QImage ofStage(Stage& stage, QSize window, bool quarterTurned = false);
    // Writes the picture as PNG; false (with a warning) when it cannot.
    static bool savePng(const QImage& image, const QString& file);
    static bool save(QWidget& view, const QString& file) { return savePng(ofWindows(view), file); }
};
