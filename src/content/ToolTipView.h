#pragma once

#include "shell/components/ResourceSprite.h"

class TextField;

// A speech bubble with one line of text and an arrow under its left end, its
// middle or its right end. The arrow's tip lies at the view's origin, so the
// owner places the view where the bubble points to.
class ToolTipView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    static constexpr int ALIGN_RIGHT = 2;
    static constexpr double BACKGROUND_ALPHA = 0.85;
    static constexpr double MARGIN = 35;
    static constexpr double ARROW_SIZE = 32;

    ToolTipView();

    void setText(const QString& text);
    QString text() const;
    int align() const { return _align; }
    void setAlign(int align);

    // The bubble with its arrow, in view coordinates.
    DisplayObject* bubble() const { return _bubble; }

private:
    void draw();
    void place();

    DisplayObject* _bubble;
    TextField* _text = nullptr;
    int _align = ALIGN_CENTER;
};
