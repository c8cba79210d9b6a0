/*
 * Checks the calculator's bars, buttons and help page one widget at a time, without the mediator
 * that normally answers them. A test builds a widget through the fixture's show, works it with
 * click, pointer or a dispatched event, and compares its visible state or the event names
 * collected in heard. Expected texts and colours come from the white-label resources, and expected
 * sizes are multiplied by the device factor, so many checks hold whatever the wording or scale.
 * Animation is driven by advancing the clock by hand.
 */
#include "CalcWidgetFixture.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcHelp.h"
#include "calculator/CalcListDataVO.h"
#include "calculator/CalcSubNavigation.h"
#include "calculator/CalcTabBar.h"
#include "calculator/CalcTabBarButton.h"
#include "calculator/CalcTotal.h"
#include "calculator/renderer/CalcClickBg.h"
#include "calculator/renderer/IconButton.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/components/ToggleEvent.h"
#include "shell/components/UIButton.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "shell/whitelabel/WhiteLabelContext.h"

namespace {

using C = CalcSideBarEvent;

QString text(const char* id)
{
    return WhiteLabelContext::instance().getString(QString::fromLatin1(id));
}

class CalcBandsTest : public CalcWidgetFixture
{
};

TEST_F(CalcBandsTest, TabsAnnounceSelectionsButATapOnTheSelectedTabDoesNothing)
{
    auto* bar = show(std::make_unique<CalcTabBar>(390, 130, true));
    // Tab 0 is selected from the start, so this tap must stay silent.
    click(*bar->tab(0));
    EXPECT_TRUE(heard.isEmpty());
    click(*bar->tab(1));
    EXPECT_EQ(heard, QStringList{C::ON_TOOGLE_BAR_OUTGOING});
    EXPECT_FALSE(bar->tab(0)->toggled());
    // Tab 1 is already selected by the click above, yet setting it from code is announced again,
    // unlike a tap. The 7 that follows matches no tab and adds nothing to the list.
    bar->setToggledBtn(1);
    bar->setToggledBtn(7);
    EXPECT_EQ(heard, (QStringList{C::ON_TOOGLE_BAR_OUTGOING, C::ON_TOOGLE_BAR_OUTGOING}))
        << "toggledBtn announces also the tab already selected; other values nothing";
    // An unknown amount shows dashes, while 0 is a real amount and is formatted as one.
    bar->setTotalIncome(CalcListDataVO::NaN);
    bar->setTotalExpenditure(0);
    EXPECT_EQ(bar->tab(0)->valueText(), "---,--");
    EXPECT_EQ(bar->tab(1)->valueText(), CalcCurrencyFormatter::numberToEuro(0));
    // There are two tabs, so index 2 has no button and gives a null image instead of failing.
    EXPECT_TRUE(bar->getScreenShotOfSingleBtn(2).isNull());
    EXPECT_FALSE(bar->getScreenShotOfSingleBtn(0).isNull());
}

TEST_F(CalcBandsTest, TheBottomBarShowsTheButtonsOfItsUse)
{
    // One row per combination of the two flags. The way back shows only with both off, and future
    // without permission shows none of the three buttons.
    const struct
    {
        bool allowed;
        bool future;
        bool back, toFuture, toPresent;
    } cases[] = {{false, false, true, false, false},
                 {true, false, false, true, false},
                 {true, true, false, false, true},
                 {false, true, false, false, false}};
    for (const auto& c : cases) {
        // A new bar for each row, so no visibility carries over from the row before.
        auto* bar = show(std::make_unique<CalcSubNavigation>(390, 130, true));
        bar->setEnableFutureBtn(c.allowed);
        bar->setIsFuture(c.future);
        EXPECT_EQ(bar->switchToExpenditureBtn()->isVisible(), c.back) << c.allowed << c.future;
        EXPECT_EQ(bar->futureBtn()->isVisible(), c.toFuture) << c.allowed << c.future;
        EXPECT_EQ(bar->presentBtn()->isVisible(), c.toPresent) << c.allowed << c.future;
    }
    auto* bar = show(std::make_unique<CalcSubNavigation>(390, 130, true));
    bar->setEnableFutureBtn(true);
    // Nothing in this test answers the event, so the change to the present button must come from
    // the bar itself.
    click(*bar->futureBtn());
    EXPECT_TRUE(bar->presentBtn()->isVisible()) << "before the mediator answers";
    EXPECT_EQ(heard, QStringList{C::ON_SUB_NAVIGATION_SWITCH_TO_FUTURE_CLICK});
}

TEST_F(CalcBandsTest, TotalBarWordsAndColoursASurplusOrAGap)
{
    auto* total = show(std::make_unique<CalcTotal>(390, 130, true));
    EXPECT_TRUE(total->totalSumLabel()->text().isEmpty()) << "unset: no amount";
    EXPECT_EQ(total->descLabel()->text(), text("@strings/calcTotalSumDescription"));
    const QColor red = WhiteLabelContext::instance().getStyle("@styles/calcTotalSumValueRed").toColor();
    // The wording of a gap depends on both the sign and this flag, so each is changed in turn.
    total->setIsFuture(true);
    total->setTotalValue(-120);
    EXPECT_EQ(total->totalSumLabel()->text(), "-120,00 €");
    EXPECT_EQ(total->totalSumLabel()->textFormat().color, red);
    EXPECT_EQ(total->descLabel()->text(), text("@strings/calcTotalSumDescriptionGap"));
    // No new total is set here: changing the flag alone has to refresh the description of the -120
    // already shown.
    total->setIsFuture(false);
    EXPECT_EQ(total->descLabel()->text(), text("@strings/calcTotalSumDescriptionGapPresent"));
    total->setTotalValue(0);
    EXPECT_EQ(total->descLabel()->text(), text("@strings/calcTotalSumDescription")) << "0 is a surplus";
}

TEST_F(CalcBandsTest, IconButtonTintsFlipsAndShowsThePress)
{
    auto* black = show(std::make_unique<IconButton>(
        44, 44, WhiteLabelContext::instance().getDrawable("@drawables/iconCalcHelp"), 0, 0, false, nullptr, false, 0));
    EXPECT_EQ(black->tint(), QColor(Qt::black)) << "0 is black, not none";
    std::vector<bool> states;
    black->addEventListener(ToggleEvent::TOGGLED, [&](const Event& e) { states.push_back(e.as<ToggleEvent>()->toggled()); });
    // Two clicks on the same button report on and then off, so the state is kept between clicks.
    click(*black);
    click(*black);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    pointer(*black, PointerEvent::MOUSE_DOWN);
    EXPECT_DOUBLE_EQ(black->icon()->alpha(), 0.5);
    // Letting go outside the button must restore the icon as well, or it would stay half
    // transparent.
    pointer(*black, PointerEvent::RELEASE_OUTSIDE);
    EXPECT_DOUBLE_EQ(black->icon()->alpha(), 1);

    auto wide = WhiteLabelContext::instance().getDrawable("@drawables/iconCalcHelp");
    const double f = DimensionsUtil::instance().getFactor();
    // Read before the drawable is moved into the button, after which wide is empty.
    const double iconWidth = wide->width() * f;
    auto* small = show(std::make_unique<IconButton>(4, 4, std::move(wide)));
    // A button narrower than its icon gives a negative offset, cut towards zero: an icon 25 wide
    // in a button of 4 gives -10.5 and so -10, where rounding down would give -11.
    EXPECT_DOUBLE_EQ(small->icon()->x(), std::trunc((4 - iconWidth) / 2)) << "overhangs both sides alike";
    EXPECT_FALSE(small->tint().isValid());
}

TEST_F(CalcBandsTest, RippleGrowsFromThePressAndVanishesAtTheRelease)
{
    auto* bg = show(std::make_unique<CalcClickBg>(300, 100, 0xF6C416, 0xFFFFFF));
    // Pressed away from the centre at (150, 50), so a ripple that started in the middle would fail
    // the position check.
    bg->background()->dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN, QPointF(120, 40), QPointF(120, 40)));
    EXPECT_TRUE(bg->ripple()->isVisible());
    EXPECT_EQ(bg->ripple()->pos(), QPointF(120, 40));
    // Moves the animation on by 300 ms without any real waiting.
    Clock::instance().advance(300);
    EXPECT_GT(bg->ripple()->scaleX(), 1);
    pointer(*bg->background(), PointerEvent::MOUSE_UP);
    EXPECT_FALSE(bg->ripple()->isVisible());
    // The scale must be back at 1, so that the next press grows from the start again.
    EXPECT_DOUBLE_EQ(bg->ripple()->scaleX(), 1);
}

TEST_F(CalcBandsTest, HelpPagePlacesDotsAndTextsAroundThePicture)
{
    const double f = DimensionsUtil::instance().getFactor();
    auto* page = show(std::make_unique<CalcHelp>(390, 844, true));
    page->addPagination(4);
    ASSERT_EQ(page->dots().size(), 4u);
    EXPECT_DOUBLE_EQ(page->dots()[1]->x() - page->dots()[0]->x(), 50 * f);
    EXPECT_DOUBLE_EQ(page->paginationContainer()->y(), 77 * f);
    // Four dots span three steps of 50 plus a last 22. At a factor of 1 that is 172, so the row
    // starts at (390 - 172) / 2 = 109.
    EXPECT_DOUBLE_EQ(page->paginationContainer()->x(), (390 - (3 * 50 * f + 22 * f)) / 2);
    QImage picture(390, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const double m = std::trunc(50 * f);
    page->showHelpPart(picture, QPointF(0, 400), "oben", CalcHelp::TEXT_POSITION_TOP, 9);
    EXPECT_EQ(page->markedDot(), 3) << "an index past the dots marks the last";
    // Above the picture, the label's lower edge keeps the margin to the picture's top: at a factor
    // of 1 it lies at 400 - 50 = 350.
    EXPECT_DOUBLE_EQ(page->label()->y() + page->label()->height(), 400 - m);
    page->showHelpPart(picture, QPointF(0, 400), "unten", CalcHelp::TEXT_POSITION_BOTTOM, 1);
    // The picture is 60 high and ends at 460, so the label below it starts at 510 at a factor of
    // 1.
    EXPECT_DOUBLE_EQ(page->label()->y(), 460 + m);
    EXPECT_EQ(page->markedDot(), 1);
    // An empty picture clears both the previous picture and its label, while the marked dot still
    // moves on.
    page->showHelpPart(QImage(), QPointF(), QString(), CalcHelp::TEXT_POSITION_TOP, 2);
    EXPECT_EQ(page->helpPart(), nullptr);
    EXPECT_EQ(page->label(), nullptr);
    EXPECT_EQ(page->markedDot(), 2);
}

} // namespace
