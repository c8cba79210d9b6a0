#pragma once

#include "shell/components/DpSprite.h"

class TextField;

// The header bar's one button with three faces: the burger that opens the
// main menu, the cross, and the back arrow with its label. Painted in one
// colour at a time.
class BurgerMenuButton : public DpSprite
{
    Q_OBJECT

public:
    static constexpr qreal BURGER_Y_OFFSET = 10;
    static constexpr qreal CLOSE_Y_OFFSET = -6;
    static constexpr qreal BACK_ARROW_SCALE = 2.5;
    static constexpr qreal LABEL_PADDING = 10;
    static constexpr qreal SMARTPHONE_SCALE = 0.8;

    explicit BurgerMenuButton(bool smartphone);

    void showMenuIcon();
    void showCloseIcon();
    void showBackIcon();
    void transitionToCloseButton();
    void transitionToMenuButton();
    void setColor(quint32 color);

    bool showsBurger() const;
    bool showsClose() const;
    bool showsBack() const;
    quint32 color() const { return _color; }

private:
    DisplayObject* _burger;
    DisplayObject* _close;
    DisplayObject* _back;
    TextField* _label;
    quint32 _color = 0;
};
