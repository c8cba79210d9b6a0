#pragma once

#include "shell/components/ResourceSprite.h"

class TextField;

// A tappable filled box with a headline, a subline and an arrow in its lower
// right corner: an answer of a decision stop and a button of the video
// overview. Its users listen for clicks on it.
class DecisionBox : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double MARGIN = 60;
    static constexpr double SUBLINE_SPACER = 32;
    static constexpr double ICON_SCALE = 0.8;
    static constexpr double ICON_MARGIN = 12;
    static constexpr double INITIAL_HEIGHT = 100;

    DecisionBox(double width, const QString& headline, const QString& subline, bool wordWrap = true);

    // Sets both texts; the box takes the height they need.
    void setText(const QString& headline, const QString& subline);
    // Gives the box that size and places texts and arrow again.
    void resize(double width, double height);

    double boxWidth() const { return _width; }
    double boxHeight() const { return _height; }
    TextField* headline() const { return _headline; }
    TextField* subline() const { return _subline; }

private:
    void draw();

    double _width;
    double _height = INITIAL_HEIGHT;
    TextField* _headline;
    TextField* _subline;
    DisplayObject* _icon;
};
