/*
 * Shifts a screen sideways in time with the main menu, using the menu's own duration and easing.
 * Both the distance and the direction are worked out once in onRegister.
 */
#include "views/mediators/MenuSlideMediator.h"

#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/Align.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuView.h"

using N = NavigationEvent;

void MenuSlideMediator::onRegister()
{
    const qreal stageWidth = viewComponent().stage() ? viewComponent().stage()->stageWidth() : 0;
    // A stage 1000 wide gives 250 on a tablet and 800 on a smartphone; without a stage the
    // distance is 0.
    _distance = stageWidth / (DeviceUtil::hasSmartphoneDisplay() ? SMARTPHONE_SHARE : TABLET_SHARE);
    const bool left =
        WhiteLabelContext::instance().getResource(QStringLiteral("@options/mainMenuAlign")).toString() == Align::LEFT;
    // The condition groups as (ignores the side, or menu on the left), so only a follower of a
    // right-hand menu moves to the negative side.
    const qreal open = !followsMenuSide() || left ? _distance : -_distance;
    addContextListener(N::SHOW_MAIN_MENU, [this, open](const Event&) { slideTo(open); });
    addContextListener(N::HIDE_MAIN_MENU, [this](const Event&) { slideTo(0); });
    addContextListener(N::MENU_ITEM_CLICKED, [this](const Event&) { slideTo(0); });
}

void MenuSlideMediator::onRemove()
{
    Tween::killTweensOf(&viewComponent());
}

void MenuSlideMediator::slideTo(qreal x)
{
    // Stops a slide still under way, so that opening and closing do not compete for x.
    Tween::killTweensOf(&viewComponent());
    Tween::to(&viewComponent(), MainMenuView::slideMs(), {{QStringLiteral("x"), x}},
              {.ease = MainMenuView::SLIDE_EASE});
}
