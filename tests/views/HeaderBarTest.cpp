// The header bar's face, colour and visibility per screen, and its slide
// with the main menu.
#include "shell/ShellHarness.h"
#include "shell/components/PointerDriver.h"

#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/QuorbApplication.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/HeaderView.h"
#include "views/components/MenuLogo.h"
#include "views/components/menu/MainMenuView.h"

#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

// Runs its tests twice, once on a 390 by 844 stage and once on a 1180 by 820 one, as the sizes
// given at the end say. Each run builds a fresh shell, so no screen or menu state carries over
// from one test to the next.
class HeaderBar : public ::testing::TestWithParam<QSizeF>
{
protected:
    HeaderBar() : shell(GetParam())
    {
        shell.startScreensAfterBoot();
        // Listening starts only after the start-up, so the screen changes of the boot are not
        // among the recorded events. Switches a test makes itself are recorded, which is why tests
        // clear the list before the click they measure.
        for (const QString& type : {N::SWITCH_VIEW, N::SHOW_MAIN_MENU, N::HIDE_MAIN_MENU})
            shell.record(type);
    }
    // Looks through the direct children of the root by type at each call. It throws instead of
    // returning null, so a missing header fails the test with a message rather than a crash on a
    // null pointer.
    HeaderView& header() const
    {
        for (int i = 0; i < shell.root().numChildren(); ++i)
            if (auto* found = dynamic_cast<HeaderView*>(shell.root().getChildAt(i)))
                return *found;
        throw std::logic_error("no header");
    }
    static quint32 color(const char* id) { return WhiteLabelContext::instance().getColor(id); }
    void clickButton() const
    {
        PointerDriver pointer(shell.stage());
        BurgerMenuButton& button = *header().button();
        // The point lies 2 right of and 12 below the centre of the bounding rectangle, in the
        // button's own coordinates, and is then mapped to the scene where the pointer works.
        pointer.click(button.mapToScene(button.boundingRect().center() + QPointF(2, 12)));
    }

    ShellHarness shell;
};

// Each row names a screen, whether the header shows there, which face the button has and the brand
// colour it takes. Rows with a hidden header still check the button: neither burger nor back
// arrow, and the default colour.
TEST_P(HeaderBar, ShowsTheFaceOfEachScreen)
{
    struct Case
    {
        quint32 to;
        bool shown;
        bool burger;
        bool back;
        const char* tint;
    };
    for (const Case& c : {Case{N::TARGET_DASHBOARD, true, true, false, "@colors/burgerMenuHighliteColor"},
                          Case{N::TARGET_OPEN_PDF, true, false, false, "@colors/burgerMenuSubtlColor"},
                          Case{N::TARGET_WEBVIEW_WIKI, true, false, true, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_LOCAL_WEBVIEW, true, false, true, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_VIDEO_OVERVIEW, true, false, false, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_CALCULATOR_OVERLAY, false, false, false, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_CHANGE_PASSWORD, false, false, false, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_LOGIN, false, false, false, "@colors/burgerMenuDefaultColor"},
                          Case{N::TARGET_PLAYER, false, false, false, "@colors/burgerMenuDefaultColor"}}) {
        // Going to the dashboard first gives each row the same starting point, so a face left over
        // from the row before cannot make a later one pass. In the dashboard's own row the second
        // switch asks for the screen already shown.
        shell.send(N::switchTo(N::TARGET_DASHBOARD));
        shell.send(N::switchTo(c.to));
        EXPECT_EQ(header().isVisible(), c.shown) << std::hex << c.to;
        EXPECT_EQ(header().button()->showsBurger(), c.burger) << std::hex << c.to;
        EXPECT_EQ(header().button()->showsBack(), c.back) << std::hex << c.to;
        EXPECT_EQ(header().button()->color(), color(c.tint)) << std::hex << c.to;
    }
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    EXPECT_FALSE(header().logo()->isVisible()) << "the packaged brand hides the logo on the dashboard";
    EXPECT_FALSE(header().box()->isVisible());
    shell.send(N::switchTo(N::TARGET_WEBVIEW_WIKI));
    EXPECT_TRUE(header().logo()->isVisible());
    EXPECT_TRUE(header().box()->isVisible());
}

// The button's place must depend on the current face alone. A layout that shifted the button from
// where it last stood would drift over these five switches, and the list ends on the dashboard so
// that like is compared with like.
TEST_P(HeaderBar, ButtonPlaceIsTheSameAfterAnyNumberOfChanges)
{
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    const QPointF first = header().button()->pos();
    for (quint32 to : {N::TARGET_WEBVIEW_WIKI, N::TARGET_OPEN_PDF, N::TARGET_DASHBOARD, N::TARGET_LOCAL_WEBVIEW,
                       N::TARGET_DASHBOARD})
        shell.send(N::switchTo(to));
    EXPECT_EQ(header().button()->pos(), first);
    EXPECT_GE(first.x(), 0) << "inside the window";
}

TEST_P(HeaderBar, BurgerOpensTheMenuCrossClosesItOtherFacesLeadHome)
{
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    // The switch to the dashboard has been recorded too. Without this the first comparison would
    // find SWITCH_VIEW ahead of SHOW_MAIN_MENU.
    shell.heard.clear();
    clickButton();
    EXPECT_EQ(shell.heardTypes(), QStringList{N::SHOW_MAIN_MENU});
    // The slide runs on the clock, so the header's place and the cross are checked only after its
    // whole duration. The second click then lands on the moved button, because its point is mapped
    // afresh.
    Clock::instance().advance(MainMenuView::slideMs());
    EXPECT_TRUE(header().menuOpen());
    EXPECT_GT(header().x(), 0);
    EXPECT_TRUE(header().button()->showsClose());
    clickButton();
    EXPECT_EQ(shell.heardTypes(), (QStringList{N::SHOW_MAIN_MENU, N::HIDE_MAIN_MENU}));
    Clock::instance().advance(MainMenuView::slideMs());
    EXPECT_DOUBLE_EQ(header().x(), 0);
    EXPECT_TRUE(header().button()->showsBurger());

    shell.send(N::switchTo(N::TARGET_LOCAL_WEBVIEW));
    shell.heard.clear();
    clickButton();
    // The list was emptied after the test's own switch, so the one SWITCH_VIEW counted here comes
    // from the click.
    ASSERT_EQ(shell.count(N::SWITCH_VIEW), 1);
    EXPECT_EQ(shell.get<ViewController>().currentView(), qint32(N::TARGET_DASHBOARD));
}

// The logout response alone hides the header, before any change of screen, and the following
// switch to the user-authentication screen must not bring it back.
TEST_P(HeaderBar, StaysHiddenAfterTheLogout)
{
    shell.send(N::switchTo(N::TARGET_DASHBOARD));
    shell.send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE));
    EXPECT_FALSE(header().isVisible());
    shell.send(N::switchTo(N::TARGET_AUTH_USER));
    EXPECT_FALSE(header().isVisible());
}

// On the web views the back arrow and its label stand beside the logo, never
// over it, in the build's own layout at its own size and in a narrower
// window; a logo shown lies whole inside the box.
TEST(HeaderBarOnWebViews, TheBackButtonNeverLiesOverTheLogo)
{
    const QSizeF own = QuorbApplication::defaultStageSize();
    // The second size keeps the height and takes four fifths of the width, so a stage 1000 wide
    // would be tried at 800 as well.
    for (const QSizeF& size : {own, QSizeF(own.width() * 0.8, own.height())}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        ShellHarness shell(size);
        shell.startScreensAfterBoot(DeviceUtil::isSmartphone());
        HeaderView* header = nullptr;
        for (int i = 0; i < shell.root().numChildren() && !header; ++i)
            header = dynamic_cast<HeaderView*>(shell.root().getChildAt(i));
        ASSERT_NE(header, nullptr);
        for (quint32 to : {N::TARGET_WEBVIEW_WIKI, N::TARGET_LOCAL_WEBVIEW}) {
            shell.send(N::switchTo(N::TARGET_DASHBOARD));
            shell.send(N::switchTo(to));
            ASSERT_TRUE(header->button()->showsBack());
            const MenuLogo& logo = *header->logo();
            // A hidden logo is accepted in the narrower window only. There is then no logo
            // rectangle to compare, so the rest of this round is skipped.
            if (!logo.isVisible()) {
                EXPECT_NE(size, own) << "at its own size the header has room for its logo";
                continue;
            }
            const QRectF logoRect = logo.mapRectToScene(logo.contentBounds());
            const BurgerMenuButton& button = *header->button();
            // Both rectangles are in scene coordinates, since the two objects may sit at different
            // depths or scales. Edges that merely touch do not count as an overlap for intersects.
            EXPECT_FALSE(logoRect.intersects(button.mapRectToScene(button.contentBounds()))) << std::hex << to;
            const DisplayObject& box = *header->box();
            EXPECT_TRUE(box.mapRectToScene(box.contentBounds()).contains(logoRect)) << std::hex << to;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, HeaderBar, ::testing::Values(QSizeF(390, 844), QSizeF(1180, 820)));

} // namespace
