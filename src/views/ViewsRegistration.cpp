/*
 * Describes the views to the shell through two functions: one pairs view types with mediator
 * types, the other fills the screen table with a way to build the screen for each navigation
 * target. The factory functions receive the stage and device type in a ScreenSetup, so a screen's
 * size is settled when it is made and not when it is registered.
 */
#include "views/ViewsRegistration.h"

#include "platform/MediatorMap.h"
#include "platform/Stage.h"
#include "shell/ApplicationContext.h"
#include "shell/CommandConfig.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/ScreenTable.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/ContactView.h"
#include "views/DashboardView.h"
#include "views/DisclosureView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/HeaderView.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"
#include "views/mediators/AuthUserViewMediator.h"
#include "views/mediators/ChangePasswordViewMediator.h"
#include "views/mediators/ConfirmIdentityViewMediator.h"
#include "views/mediators/ContactViewMediator.h"
#include "views/mediators/DashboardViewMediator.h"
#include "views/mediators/DisclosureViewMediator.h"
#include "views/mediators/HeaderViewMediator.h"
#include "views/mediators/LoginViewMediator.h"
#include "views/mediators/MainMenuItemMediator.h"
#include "views/mediators/MainMenuViewMediator.h"
#include "views/mediators/ScrollableStageMediator.h"
#include "views/mediators/SetPasswordViewMediator.h"

#include <algorithm>

namespace {

// The pairing goes by type. ScrollableStage, MainMenuItem and ContactView are paired as well,
// although addEntries() gives them no target of their own.
void mapMediators(MediatorMap& mediatorMap)
{
    mediatorMap.mapView<AuthUserView, AuthUserViewMediator>();
    mediatorMap.mapView<ConfirmIdentityView, ConfirmIdentityViewMediator>();
    mediatorMap.mapView<SetPasswordView, SetPasswordViewMediator>();
    mediatorMap.mapView<ChangePasswordView, ChangePasswordViewMediator>();
    mediatorMap.mapView<LoginView, LoginViewMediator>();
    mediatorMap.mapView<DashboardView, DashboardViewMediator>();
    mediatorMap.mapView<ScrollableStage, ScrollableStageMediator>();
    mediatorMap.mapView<HeaderView, HeaderViewMediator>();
    mediatorMap.mapView<MainMenuView, MainMenuViewMediator>();
    mediatorMap.mapView<MainMenuItem, MainMenuItemMediator>();
    mediatorMap.mapView<ContactView, ContactViewMediator>();
    mediatorMap.mapView<DisclosureView, DisclosureViewMediator>();
}

// A phone's dashboard is laid out upright whichever way the stage stands.
std::unique_ptr<DisplayObject> makeDashboard(const ScreenSetup& setup)
{
    const QSizeF size = setup.stage.stageSize();
    // Other devices take the stage as it stands. On a phone the shorter side becomes the width, so
    // a stage of 1334 by 750 yields a dashboard of 750 by 1334.
    if (!setup.smartphone)
        return std::make_unique<DashboardView>(size.width(), size.height(), false);
    return std::make_unique<DashboardView>(std::min(size.width(), size.height()),
                                           std::max(size.width(), size.height()), true);
}

// The login road's screens follow the build's layout and the multi-device switch.
template <class V> std::unique_ptr<DisplayObject> makeLoginRoadScreen(const ScreenSetup&)
{
    // V needs a constructor that takes both flags. LoginView's own default for the second is
    // false, so leaving it out would drop the register link even with the switch on.
    return std::make_unique<V>(DeviceUtil::isSmartphone(), CommandConfig::isMultiDevice);
}

// Each target leads to one screen. LoginView and AuthUserView go through the template for the sake
// of the multi-device flag; SetPasswordView takes only the device type, which has a default, and
// is added by type alone.
void addEntries(ApplicationContext& context)
{
    using N = NavigationEvent;
    ScreenTable& screens = context.screenTable();
    screens.addScreen({N::TARGET_DASHBOARD}, makeDashboard);
    screens.addScreen<DisclosureView>({N::TARGET_DISCLOSURE_VIEW});
    screens.addScreen({N::TARGET_LOGIN}, makeLoginRoadScreen<LoginView>);
    screens.addScreen({N::TARGET_AUTH_USER}, makeLoginRoadScreen<AuthUserView>);
    screens.addScreen<SetPasswordView>({N::TARGET_SET_PASSWORD});
    screens.addScreen<ChangePasswordView>({N::TARGET_CHANGE_PASSWORD});
    screens.addScreen<ConfirmIdentityView>({N::TARGET_CONFIRM_IDENTITY});
    // Bars belong to no target. The header decides in its setView() whether and how it shows for
    // the current one.
    screens.addBar([](const ScreenSetup& setup) { return std::make_unique<MainMenuView>(setup.smartphone); });
    screens.addBar([](const ScreenSetup& setup) { return std::make_unique<HeaderView>(setup.smartphone); });
}

} // namespace

SubsystemRegistration viewsRegistration()
{
    // The slots are filled by position; the empty first and third must stay, or the two functions
    // would land in the wrong places.
    return {{}, mapMediators, {}, addEntries};
}
