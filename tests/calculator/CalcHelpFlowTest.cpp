/*
 * Drives the help tour of the calculator panel through the real shell: a test logs in, opens the
 * panel and sends the same events as its buttons. Each overlay click moves one page on, and the
 * click on the last page removes the overlay. The tests follow the tour's memory on the device,
 * its length for two ways of opening the panel, and its reset on logout.
 */
#include "CalcPanelHarness.h"

#include "calculator/CalcHelp.h"
#include "calculator/CalcSubNavigation.h"
#include "shell/components/UIButton.h"

namespace {

using namespace calctest;
using C = CalcSideBarEvent;

// Taps through the open tour; answers its page count.
int finishTour(CalcPanelHarness& h)
{
    int pages = 0;
    // The limit of 10 lies above the 3 or 4 pages expected here, so a tour that never closes fails
    // the page count instead of hanging the test. With no tour open the answer is 0.
    while (h.panel().help() && pages < 10) {
        ++pages;
        h.send(C::ON_HELP_OVERLAY_CLICK);
    }
    return pages;
}

TEST(CalcHelpFlow, FirstTimeToursOpenOncePerDeviceAcrossStartsAndUsers)
{
    // Declared outside the inner block so that the folder outlives the first harness and the
    // second one finds what the first stored.
    QTemporaryDir device;
    {
        CalcPanelHarness first(device.path());
        first.login(fixture("married-church-vo2002-9005.json"));
        first.open();
        ASSERT_NE(first.panel().help(), nullptr) << "the present tour opens by itself";
        // An opening by navigation allows the future button: 3 dots, 3 pages.
        EXPECT_EQ(first.panel().help()->maxItems(), 3);
        EXPECT_EQ(finishTour(first), 3);
        first.send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
        ASSERT_NE(first.panel().help(), nullptr) << "the future tour opens by itself";
        EXPECT_EQ(finishTour(first), 3);
        // Both tours have now been seen. Going back to the present, closing and opening again must
        // not bring either of them up.
        first.send(C::ON_SUB_NAVIGATION_SWITCH_TO_PRESENT_CLICK);
        first.send(C::ON_CLOSE_BTN_CLICK);
        first.open();
        EXPECT_EQ(first.panel().help(), nullptr);
    }
    // A new harness on the same folder stands for a new start of the program; the different record
    // stands for another user.
    CalcPanelHarness second(device.path());
    second.login(fixture("statement-claims-9211.json"));
    second.open();
    EXPECT_EQ(second.panel().help(), nullptr) << "another user of the same device";
    second.send(C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK);
    EXPECT_EQ(second.panel().help(), nullptr);
    second.send(C::ON_HELP_BTN_CLICK);
    EXPECT_EQ(finishTour(second), 3) << "the help button still opens it";
}

TEST(CalcHelpFlow, OverTheWizardThePresentTourHasFourPagesAndShowsTheFutureButtonLast)
{
    CalcPanelHarness h;
    h.login(fixture("married-church-vo2002-9005.json"));
    // This way of opening leaves the future button out, which gives the tour a fourth page
    // compared with the three after open().
    h.shell->send(NavigationEvent(NavigationEvent::CALC_OVER_WIZARD));
    finishTour(h); // the first-time tour of this device
    h.send(C::ON_HELP_BTN_CLICK);
    ASSERT_NE(h.panel().help(), nullptr);
    EXPECT_EQ(h.panel().help()->maxItems(), 4);
    EXPECT_EQ(h.mediator().helpPageCount(), 4);
    // The marked dot counts from 0, so three clicks lead to dots 1, 2 and 3. Dot 3 is the last of
    // four pages, and the click after the loop closes the tour.
    for (int page = 1; page < 4; ++page) {
        h.send(C::ON_HELP_OVERLAY_CLICK);
        EXPECT_EQ(h.panel().help()->markedDot(), page);
    }
    EXPECT_TRUE(h.panel().subNavigation()->futureBtn()->isVisible()) << "the last page shows the future button";
    h.send(C::ON_HELP_OVERLAY_CLICK);
    EXPECT_EQ(h.panel().help(), nullptr);
    // The future button was shown for the last page only; once the tour is closed, switching to
    // the future is still not enabled.
    EXPECT_FALSE(h.panel().enableSwitchToFutureBtn());
    EXPECT_TRUE(h.panel().subNavigation()->switchToExpenditureBtn()->isVisible());
}

TEST(CalcHelpFlow, LogoutDropsTheOverlayWithItsSnapshotAndStartsTheTourAgain)
{
    CalcPanelHarness h;
    h.login(fixture("married-church-vo2002-9005.json"));
    h.open();
    ASSERT_NE(h.panel().help(), nullptr);
    // Moves to the second page, so that the logout has a page index other than 0 to reset.
    h.send(C::ON_HELP_OVERLAY_CLICK);
    EXPECT_EQ(h.mediator().helpPartIndex(), 1);
    ASSERT_NE(h.panel().blurredOverlay(), nullptr);
    h.logout();
    // Objects handed to deleteLater go away only when this event is delivered. No event loop runs
    // here, so the test delivers it before it looks for leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h.panel().help(), nullptr);
    EXPECT_EQ(h.panel().blurredOverlay(), nullptr);
    EXPECT_EQ(h.mediator().helpPartIndex(), 0);
    h.login(fixture("statement-claims-9211.json"));
    h.open();
    h.send(C::ON_HELP_BTN_CLICK);
    // Dot 0 shows that the next user starts on the first page and not on the page where the last
    // user logged out.
    EXPECT_EQ(h.panel().help()->markedDot(), 0);
}

} // namespace
