#pragma once

#include "platform/ListenerScope.h"
#include "wizard/gui/PopupBase.h"

// A message with one close button centred below it, hidden until
// showButton() (the opener may hold it back until a task is done). A tap
// sends "ON_BTN_CLOSE" at once and slides the popup out; every completed
// slide-out sends "CLOSE".
class PopupWindow : public PopupBase
{
    Q_OBJECT

public:
    PopupWindow(const QString& headline, const QString& text,
                const QString& btnCloseCaption = QStringLiteral("Schliessen"));
    ~PopupWindow() override;

    void showButton();
    KitButton* closeButton() const { return _close; }
    void dispose() override;

private:
    void slidOut() override;

    KitButton* _close = nullptr;
    ListenerScope _buttons;
};
