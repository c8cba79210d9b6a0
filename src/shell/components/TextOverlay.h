#pragma once

#include "shell/components/ResourceSprite.h"

class TextField;

// A text box on a translucent coloured background that grows downwards with
// its text; the video player shows its subtitles in one.
class TextOverlay : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double BACKGROUND_ALPHA = 0.85;
    static constexpr int PADDING = 30;
    static constexpr int INITIAL_HEIGHT = 100;

    explicit TextOverlay(double width);

    void setText(const QString& text);

    DisplayObject* background() const { return _background; }
    TextField* textField() const { return _text; }

private:
    double _width;
    DisplayObject* _background;
    TextField* _text;
};
