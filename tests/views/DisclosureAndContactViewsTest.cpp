// The disclosure and contact screens: the disclosure screen made at
// start-up under its target id, its statement laid out in dp and scrolled by
// a drag in the window; the contact screen's picture over the stage; and
// both sliding aside with the main menu, by the menu's side or always right.
#include "shell/ShellHarness.h"
#include "support/WindowPointer.h"
#include "views/RightAlignedBrand.h"

#include "platform/StageView.h"
#include "shell/DeviceUtil.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "views/ContactView.h"
#include "views/DisclosureView.h"
#include "views/components/ScrollableList.h"
#include "views/components/menu/MainMenuView.h"

#include <gtest/gtest.h>

namespace {

using N = NavigationEvent;

const QSizeF STAGE(1180, 820);

// The screens after the boot in a window of the stage's size; the contact
// screen, which no target id names, added to the root by hand.
class Screens
{
public:
    explicit Screens(const QString& assetRoot = QStringLiteral(QUORB_SOURCE_ASSET_DIR))
        : shell(STAGE, assetRoot), window(&shell.stage())
    {
        window.resize(STAGE.toSize());
        window.show();
        shell.startScreensAfterBoot();
    }
    DisclosureView* disclosure() const
    {
        return dynamic_cast<DisclosureView*>(shell.get<ViewController>().viewOf(N::TARGET_DISCLOSURE_VIEW));
    }
    DisclosureView& showDisclosure() const
    {
        shell.send(N::switchTo(N::TARGET_DISCLOSURE_VIEW));
        Clock::instance().advance(1000);
        return *disclosure();
    }
    ContactView& addContact()
    {
        contact = shell.root().addChild(std::make_unique<ContactView>());
        return *contact;
    }
    // The x a screen has come to after the menu event's slide.
    qreal afterSlide(const DisplayObject& screen, const QString& menuEvent) const
    {
        shell.send(N(menuEvent));
        Clock::instance().advance(MainMenuView::slideMs() + 16);
        return screen.x();
    }
    static qreal distance() { return STAGE.width() / (DeviceUtil::hasSmartphoneDisplay() ? 1.25 : 4); }

    ShellHarness shell;
    StageView window;
    ContactView* contact = nullptr;
};

} // namespace

TEST(DisclosureView, IsMadeAtStartUpAndShowsTheStatementAcrossTheStageInDp)
{
    Screens screens;
    ASSERT_NE(screens.disclosure(), nullptr) << "no disclosure screen under its target id";
    DisclosureView& view = screens.showDisclosure();
    EXPECT_EQ(screens.shell.get<ViewController>().currentView(), qint32(N::TARGET_DISCLOSURE_VIEW));
    EXPECT_EQ(view.mainMenuPosition(), "left");
    const double f = DimensionsUtil::instance().getFactor();
    EXPECT_DOUBLE_EQ(view.scaleX(), f);
    // The white ground, then the list around the picture's container.
    ASSERT_EQ(view.numChildren(), 2);
    const QRectF ground = view.getChildAt(0)->contentBounds();
    EXPECT_NEAR(ground.width(), STAGE.width() / f, 0.5);
    EXPECT_NEAR(ground.height(), STAGE.height() / f, 0.5);
    ASSERT_NE(view.list(), nullptr);
    const DisplayObject& picture = *view.list()->content()->getChildAt(0);
    EXPECT_NEAR(picture.width(), STAGE.width() / f, 0.5) << "the statement fills the stage's width";
    EXPECT_GT(picture.height(), picture.width()) << "the statement keeps its tall shape";
    // The statement draws in the window, not the white ground alone.
    const QImage shown = screens.window.grab().toImage();
    int inked = 0;
    for (int y = 0; y < shown.height(); y += 8)
        for (int x = 0; x < shown.width(); x += 8)
            inked += shown.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(inked, 100) << "no statement shows";
}

TEST(DisclosureView, TheStatementScrollsUpToItsEndAndBack)
{
    Screens screens;
    DisclosureView& view = screens.showDisclosure();
    const DisplayObject& content = *view.list()->content();
    const double f = DimensionsUtil::instance().getFactor();
    WindowPointer finger(screens.window);
    const QPoint low(int(STAGE.width() / 2), int(STAGE.height() * 0.8));
    const QPoint high(int(STAGE.width() / 2), int(STAGE.height() * 0.2));
    for (int i = 0; i < 10; ++i) {
        finger.drag(low, high, 10, 30);
        Clock::instance().advance(2000);
    }
    // The content's top may go up by the list's extra 1700 pixels (in dp)
    // and no further.
    EXPECT_NEAR(content.y(), -(content.height() - view.list()->boundsHeight()), 1);
    EXPECT_NEAR(content.y(), -1700 / f, 1.5);
    for (int i = 0; i < 10; ++i) {
        finger.drag(high, low, 10, 30);
        Clock::instance().advance(2000);
    }
    EXPECT_DOUBLE_EQ(content.y(), 0);
}

TEST(ContactView, StretchesItsPictureOverTheStage)
{
    Screens screens;
    ContactView& view = screens.addContact();
    ASSERT_EQ(view.numChildren(), 1);
    const DisplayObject& picture = *view.getChildAt(0);
    EXPECT_NEAR(picture.width(), STAGE.width(), 0.5);
    EXPECT_NEAR(picture.height(), STAGE.height(), 0.5);
}

TEST(MenuSlideMediators, BothScreensSlideAsideWithTheMenuAndBack)
{
    const RightAlignedBrand rightBrand;
    const struct
    {
        bool right;
        qreal disclosureOpen; // in distances
        qreal contactOpen;
    } cases[] = {{false, 1, 1}, {true, -1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right ? "menu on the right" : "menu on the left");
        Screens screens(c.right ? rightBrand.root() : QStringLiteral(QUORB_SOURCE_ASSET_DIR));
        const qreal d = Screens::distance();
        DisclosureView& disclosure = screens.showDisclosure();
        EXPECT_EQ(disclosure.mainMenuPosition(), c.right ? "right" : "left");
        EXPECT_NEAR(screens.afterSlide(disclosure, N::SHOW_MAIN_MENU), c.disclosureOpen * d, 1e-6);
        EXPECT_NEAR(screens.afterSlide(disclosure, N::HIDE_MAIN_MENU), 0, 1e-6);
        EXPECT_NEAR(screens.afterSlide(disclosure, N::SHOW_MAIN_MENU), c.disclosureOpen * d, 1e-6);
        EXPECT_NEAR(screens.afterSlide(disclosure, N::MENU_ITEM_CLICKED), 0, 1e-6);

        ContactView& contact = screens.addContact();
        EXPECT_NEAR(screens.afterSlide(contact, N::SHOW_MAIN_MENU), c.contactOpen * d, 1e-6);
        EXPECT_NEAR(screens.afterSlide(contact, N::MENU_ITEM_CLICKED), 0, 1e-6);
        EXPECT_NEAR(screens.afterSlide(contact, N::SHOW_MAIN_MENU), c.contactOpen * d, 1e-6);
        EXPECT_NEAR(screens.afterSlide(contact, N::HIDE_MAIN_MENU), 0, 1e-6);
    }
}
