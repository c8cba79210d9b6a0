/*
 * Checks the drawing, press ripple, click delivery and keyboard focus of UIStateButton and
 * UIButton against the packaged brand's colours and styles. Most tests take a button from the
 * stateButton helper, which puts it on the stage and counts its clicks, and then drive it with a
 * PointerDriver or with key presses. Ripple tests move the Clock forward by hand, so the animation
 * stands at a known point when it is read. Points given to PointerDriver::at are local to the
 * button, so its place on the stage does not enter the figures.
 */
#include "shell/components/UIButton.h"
#include "shell/components/UIStateButton.h"

#include "BrandStageFixture.h"
#include "PointerDriver.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"

class ButtonsTest : public BrandStageFixture
{
protected:
    UIStateButton* stateButton(int width, const QString& title = QStringLiteral("Weiter"))
    {
        // The stage side takes over the unique_ptr and the raw pointer is only borrowed, so tests
        // must not delete the button.
        auto* b = show(std::make_unique<UIStateButton>(width, title));
        b->setPos(100, 100);
        b->addEventListener(PointerEvent::CLICK, [this](const Event&) { ++clicks; });
        return b;
    }
    // GoogleTest builds a new fixture object for each test, so the count starts at zero without a
    // reset.
    int clicks = 0;
};

TEST_F(ButtonsTest, StateButtonTakesTheBrandSetOfItsState)
{
    auto* button = stateButton(300);
    EXPECT_EQ(button->height(), 70);
    EXPECT_EQ(button->backgroundColor(), 0x14B496u);
    EXPECT_EQ(button->tapColor(), 0x1A9D85u);
    EXPECT_EQ(button->borderColor(), 0x14B496u);
    EXPECT_EQ(button->labelStyle(), resources().getStyle("@styles/uiDefaultButtonStyle"));

    // The disabled set has one grey for fill, tap and border, so a ripple on a disabled button has
    // the colour of its background.
    button->setEnabled(false);
    EXPECT_EQ(button->backgroundColor(), 0xCCCCCCu);
    EXPECT_EQ(button->tapColor(), 0xCCCCCCu);
    EXPECT_EQ(button->borderColor(), 0xCCCCCCu);
    EXPECT_EQ(button->labelStyle(), resources().getStyle("@styles/uiDisabledButtonStyle"));

    // Custom colours are set while the button is disabled and last only until the next state
    // change: setEnabled(true) replaces 0xE6E6E6 with the brand's 0x14B496.
    button->setCustomColors(0xE6E6E6, 0xDDDDDD, 0, resources().getStyle("@styles/openPDFHeadline"));
    EXPECT_EQ(button->backgroundColor(), 0xE6E6E6u);
    button->setEnabled(true);
    EXPECT_EQ(button->backgroundColor(), 0x14B496u) << "the brand's set comes back";
}

TEST_F(ButtonsTest, WidthSetLaterRedrawsEveryLayerAndCentresTheLabel)
{
    auto* button = stateButton(10);
    button->setWidth(300);
    EXPECT_EQ(button->width(), 300);
    // A scale still at 1 shows that the layers were redrawn at 300 and not stretched from 10. The
    // outline adds half its line on both sides, 300 + 1 + 1, and the label's centre is 300 / 2 and
    // 70 / 2.
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->background()->width(), 300);
    EXPECT_DOUBLE_EQ(button->outline()->width(), 302) << "the 2-pixel line is centred on the edge";
    const TextField* label = button->label();
    EXPECT_DOUBLE_EQ(label->x() + label->width() / 2, 150);
    EXPECT_DOUBLE_EQ(label->y() + label->height() / 2, 35);
}

TEST_F(ButtonsTest, DisabledButtonStillRipplesAndDeliversTheClick)
{
    auto* button = stateButton(300);
    button->setEnabled(false);
    PointerDriver pointer(*stage);
    pointer.press(PointerDriver::at(*button, {40, 20}));
    EXPECT_TRUE(button->ripple()->isVisible());
    EXPECT_EQ(button->ripple()->pos(), QPointF(40, 20));
    // The ripple has reached its full scale of 100 after 600 ms; the release then hides it and
    // sets the scale back to 1.
    Clock::instance().advance(600);
    EXPECT_DOUBLE_EQ(button->ripple()->scaleX(), 100);
    pointer.release(PointerDriver::at(*button, {40, 20}));
    EXPECT_FALSE(button->ripple()->isVisible());
    EXPECT_DOUBLE_EQ(button->ripple()->scaleX(), 1);
    EXPECT_EQ(clicks, 1) << "owners test enabled themselves";
}

TEST_F(ButtonsTest, SlidingOffPutsTheRippleAwayAndReleasingOutsideIsNoClick)
{
    auto* button = stateButton(300);
    PointerDriver pointer(*stage);
    pointer.press(PointerDriver::at(*button, {150, 35}));
    Clock::instance().advance(100);
    pointer.move(PointerDriver::at(*button, {150, 200}));
    EXPECT_FALSE(button->ripple()->isVisible());
    EXPECT_DOUBLE_EQ(button->ripple()->scaleX(), 1);
    EXPECT_TRUE(button->isPressed()) << "the press lasts until the release";
    pointer.release(PointerDriver::at(*button, {150, 200}));
    EXPECT_EQ(clicks, 0);

    // The clock has not moved since this second press, so a scale left over from the first 100 ms
    // would show here.
    pointer.press(PointerDriver::at(*button, {150, 35}));
    EXPECT_DOUBLE_EQ(button->ripple()->scaleX(), 1) << "each press starts again from scale 1";
}

TEST_F(ButtonsTest, RippleNearACornerIsClippedToTheButton)
{
    auto* button = stateButton(300);
    PointerDriver pointer(*stage);
    pointer.press(PointerDriver::at(*button, {3, 3}));
    Clock::instance().advance(600);
    // Both sample points lie within about 33 pixels of the press at (3, 3), so only clipping keeps
    // the second one transparent. The mask drops the alpha byte that QColor::rgb() adds.
    const QImage image = root->renderToImage();
    const QPoint inside = button->mapToScene(QPointF(20, 20)).toPoint();
    const QPoint outside = button->mapToScene(QPointF(-20, -20)).toPoint();
    EXPECT_EQ(QColor(image.pixel(inside)).rgb() & 0xFFFFFF, 0x1A9D85u) << "the tap colour fills the button";
    EXPECT_EQ(qAlpha(image.pixel(outside)), 0) << "nothing spills over the edge";
}

TEST_F(ButtonsTest, UIButtonDrawsItsGivenColoursAndAnOutlineOnlyForANonBlackBorder)
{
    // A border colour of 0 means no outline at all, so outline() is null and has to be checked
    // before use.
    UIButton plain(200, 60, 0, 0xFFFFFF, 0, 0xEAEAEA, QStringLiteral("Ausgaben"));
    EXPECT_EQ(plain.outline(), nullptr);
    EXPECT_EQ(plain.text(), "Ausgaben");
    EXPECT_DOUBLE_EQ(plain.scaleX(), DimensionsUtil::instance().getFactor());
    EXPECT_DOUBLE_EQ(plain.background()->width(), 200);

    UIButton framed(200, 60, 0, 0xFFFFFF, 0x005086, 0xEAEAEA);
    ASSERT_NE(framed.outline(), nullptr);
    // No title was passed, so the text falls back to the default.
    EXPECT_EQ(framed.text(), "UIButton");
    EXPECT_EQ(framed.label()->textFormat().color,
              resources().getStyle("@styles/uiDefaultButtonStyle").toColor()) << "the default label style";
}

TEST_F(ButtonsTest, UIButtonRippleGrowsToTenTimesHundredDp)
{
    auto* button = show(std::make_unique<UIButton>(200, 60, 0, 0xFFFFFF, 0, 0xEAEAEA));
    PointerDriver pointer(*stage);
    pointer.press(PointerDriver::at(*button, {100, 30}));
    Clock::instance().advance(600);
    // The width read here includes the scale: the ripple's diameter times its final scale of 100.
    EXPECT_DOUBLE_EQ(button->ripple()->width(), 2 * UIButton::RIPPLE_RADIUS * 100);
}

// A state button takes the keyboard focus; focused, Enter and Space press it
// and a ring stands around it. Other keys go on to whoever handles them.
TEST_F(ButtonsTest, FocusedStateButtonIsPressedByEnterOrSpaceAndShowsARing)
{
    QEvent activate(QEvent::WindowActivate); // the stage has the keyboard
    QApplication::sendEvent(stage.get(), &activate);
    auto* button = stateButton(300);
    // Taken before the focus arrives, because the ring is drawn by the same outline object and
    // widens its bounds.
    const QRectF unfocused = button->outline()->boundingRect();
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasKeyFocus());
    EXPECT_GT(button->outline()->boundingRect().width(), unfocused.width() + UIStateButton::FOCUS_RING_GAP);
    // Qt reports the main and the keypad Enter as two different keys, so both are pressed; with
    // Space that makes three clicks.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)})
        pressKey(key);
    EXPECT_EQ(clicks, 3);
    pressKey(Qt::Key_A);
    EXPECT_EQ(clicks, 3);

    // Unlike a pointer click, which a disabled button still delivers, a key press is dropped while
    // it is disabled.
    button->setEnabled(false);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, 3) << "a disabled button is not pressed from the keyboard";

    stage->clearFocus();
    EXPECT_DOUBLE_EQ(button->outline()->boundingRect().width(), unfocused.width());
}
