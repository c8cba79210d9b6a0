#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

class BurgerMenuButton;
class MenuLogo;

// The header bar over the logged-in screens: a coloured box, the brand's
// logo and one button. On the dashboard the button is the burger (a cross
// while the menu is open), on web views a back arrow with a label, on other
// screens a cross; the last two lead to the dashboard. It is hidden on the
// login and password screens, over the panels, in the player and in the
// wizard, and slides aside with the opening menu.
class HeaderView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr qreal BURGER_ICON_Y_OFFSET = -8;
    static constexpr qreal MOBILE_OFFSET = 40;
    static constexpr qreal MOBILE_TRANSITION_OFFSET = 130;
    static constexpr qreal MOBILE_BURGER_TRANSITION_OFFSET = -30;
    static constexpr qint32 NO_TARGET = -1;

    explicit HeaderView(bool smartphone);

    void setView(qint64 to);
    void transitionToMenuClosedState();
    void transitionToMenuOpenState();
    void onMenuItemClicked();
    void hideMainMenuAsLogout();
    void setMenuTransitionDistance(qreal distance);

    bool menuOpen() const { return _menuOpen; }
    qreal slideDistance() const { return _distance; }
    BurgerMenuButton* button() const { return _button; }
    MenuLogo* logo() const { return _logo; }
    DisplayObject* box() const { return _box; }

private:
    void onAddedToStage();
    void resize();
    void placeButton();
    void slideTo(qreal x);
    void onButtonClick();
    void placeLogo(const QString& alignOption);
    void keepLogoClearOfButton();

    bool _smartphone;
    bool _alignLeft;
    qreal _margin;
    qreal _iconMargin;
    DisplayObject* _box;
    MenuLogo* _logo;
    BurgerMenuButton* _button;
    qreal _logoBaseScale = 1;
    bool _menuOpen = false;
    qreal _distance = 0;
    qint64 _currentTarget = NO_TARGET;
    ListenerScope _listeners;
    ListenerScope _stageListeners;
};
