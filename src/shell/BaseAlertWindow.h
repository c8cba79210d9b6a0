#pragma once

#include "platform/StageView.h"
#include "shell/components/ResourceSprite.h"

#include <QPointer>

class Stage;
class TextField;

// Base of the drawn dialogs of the desktop systems: a background, and a
// content box with the title, the message and the buttons that the subclass
// adds, laid out in units and then scaled by the density factor. show()
// opens the dialog in a borderless window of its own, centred over the app's
// window and not modal; from then on that window owns the dialog, and a
// button that closes the window ends both.
//
// On desktop systems the density factor alone draws the text smaller than
// the forms draw theirs, so there the dialog is scaled at least as the forms
// are (stage width over their design width); a border and a dimmed backdrop
// over the main stage, while the dialog is open, set it off from the screen.
class BaseAlertWindow : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int UI_BOX_PADDING_VERTICAL = 57;
    static constexpr int UI_BOX_PADDING_HORIZONTAL = 50;
    static constexpr int UI_PADDING = 30;
    static constexpr int MAX_WIDTH = 500;
    static constexpr int BORDER_WIDTH = 3;
    static constexpr quint32 BACKDROP_COLOR = 0x000000;
    static constexpr double BACKDROP_ALPHA = 0.45;

    ~BaseAlertWindow() override;

    // Opens the window the first time; every time brings it to the front
    // with the focus. mainStage may be null (centred on the screen then).
    void show(Stage* mainStage);
    void close();
    StageView* window() const { return _window; }

    // Where the window goes: centred on the main stage's area of the main window.
    static QPoint windowPosition(QPoint mainWindowPos, QSizeF mainStageSize, QSizeF dialogSize);
    // The dialog's scale: the density factor, on desktops at least the scale
    // at which the forms of the build lay out a stage of that size.
    static double dialogScale(double densityFactor, bool desktop, bool phoneBuild, QSizeF mainStageSize);

    DisplayObject* background() const { return _background; }
    // The veil over the main stage while the dialog is open; null before and after.
    DisplayObject* backdrop() const { return _backdrop; }
    DisplayObject* contentBox() const { return _contentBox; }
    TextField* titleField() const { return _title; }
    TextField* messageField() const { return _message; }

protected:
    // Title and message are shown as plain text.
    BaseAlertWindow(const QString& title, const QString& message);

    // Lays out title, message and the subclass's buttons (a child of the
    // content box of that size in units), sizes the background around them
    // and scales the dialog to the density.
    void layoutDialog(DisplayObject& buttons, QSizeF buttonsSize);
    // The widest of title and message, and of `buttonsWidth`.
    qreal contentWidth(qreal buttonsWidth) const;

private:
    std::unique_ptr<TextField> makeText(const QString& text, const QString& styleId) const;
    void openWindow(Stage* mainStage);
    void addBackdrop(Stage& mainStage);

    DisplayObject* _background;
    DisplayObject* _contentBox;
    TextField* _title;
    TextField* _message;
    QPointer<StageView> _window;
    QPointer<DisplayObject> _backdrop;
};
