#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

class TextField;
class UIStateButton;

// The my-calculations screen (target 0xFF0010): tells the user whether a
// saved report exists and, when it does, offers to open it. A release on the
// enabled button sends "showDialog". The content block shrinks on narrow
// stages and never grows; the button stays outside it at its own scale.
class OpenPDFView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int BASE_WIDTH_TABLET = 2048;
    static constexpr int BASE_WIDTH_SMARTPHONE = 640;
    static constexpr int TEXT_FIELD_CONTENT_WIDTH_TABLET = 641;
    static constexpr int TEXT_FIELD_CONTENT_WIDTH_SMARTPHONE = 481;
    static constexpr int TEXT_FIELD_CONTENT_LEADING = 39;
    static constexpr int ICON_RIGHT_PADDING = 38;
    static constexpr int ICON_BOTTOM_PADDING = 62;
    static constexpr int BUTTON_TOP_GAP = 120;
    static constexpr int LAYOUT_DELAY_MS = 10;

    // Phone or tablet layout as the device's display asks.
    OpenPDFView();
    explicit OpenPDFView(bool smartphone);

    void showVisual(bool pdfExisting);

    DisplayObject* content() const { return _content; }
    DisplayObject* fileIcon() const { return _fileIcon; }
    DisplayObject* attentionIcon() const { return _attentionIcon; }
    TextField* contentText() const { return _text; }
    UIStateButton* openButton() const { return _button; }
    void layout();

private:
    void onAddedToStage();
    void onButtonClick();

    bool _smartphone;
    bool _pdfExisting = false;
    DisplayObject* _background = nullptr;
    DisplayObject* _content = nullptr;
    DisplayObject* _icons = nullptr;
    DisplayObject* _fileIcon = nullptr;
    DisplayObject* _attentionIcon = nullptr;
    TextField* _headline = nullptr;
    TextField* _text = nullptr;
    UIStateButton* _button = nullptr;
    ListenerScope _listeners;
    ListenerScope _stageListeners;
};
