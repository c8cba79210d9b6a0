/*
 * Checks the two-way toggle and the age picker: when they report a change, where their moving
 * parts stand and how they behave while hiding. Each test builds a control through the factory,
 * places it on the stage and waits for it to slide in, then changes it by code or by pointer. Both
 * routes lead to the same change event, and setting the value already held sends none. Expected
 * positions are worked out from the factory's metrics and the captions' widths.
 */
#include "GuiFixture.h"

#include "platform/TextField.h"
#include "wizard/gui/AgeSliderEvent.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/gui/kit/KitList.h"
#include "wizard/gui/kit/KitSlider.h"
#include "wizard/gui/kit/KitToggleSwitch.h"

namespace {

class ToggleAndAgeSlider : public ::testing::Test
{
protected:
    template <class T> T& place(std::unique_ptr<T> control)
    {
        T& c = *control;
        gui.root().addChild(control.release());
        // The control hides at y 900, below the 820 high stage, and is shown at 100, where clicks
        // can reach it.
        c.setPositions(100, 900, 100, 100);
        c.show();
        GuiFixture::advance(600);
        return c;
    }

    GuiFixture gui;
};

} // namespace

TEST_F(ToggleAndAgeSlider, ToggleSendsChangeOnlyWhenTheValueChanges)
{
    auto& toggle = place(GUIFactoryExtd::getCustomToggleSwitchExtd("Miete", 1, "Eigentum", 2));
    int changes = 0;
    toggle.addEventListener(CustomToggleSwitch::CHANGE, [&](const Event&) { ++changes; });
    toggle.setIsSelected(false);
    EXPECT_EQ(changes, 0);
    toggle.setIsSelected(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(toggle.isSelected());
    gui.pointer().click(GuiFixture::centreOf(toggle));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(toggle.isSelected());
}

TEST_F(ToggleAndAgeSlider, ToggleThumbCoversHalfAndCaptionsAreCentredInTheirHalves)
{
    auto& toggle = place(GUIFactoryExtd::getCustomToggleSwitchExtd("Miete", 1, "Eigentum", 2));
    KitToggleSwitch& kit = *toggle.kitSwitch();
    const qreal width = kit.switchWidth();
    const int gap = int(40 * GUIFactoryExtd::metrics().s);
    // Each caption has a gap on both sides: widths of 80 and 120 with gaps of 20 make 280, a thumb
    // of 140 and caption centres at 70 and 210.
    EXPECT_DOUBLE_EQ(width, toggle.backgroundLabel(1)->width() + toggle.backgroundLabel(2)->width() + 4 * gap);
    EXPECT_DOUBLE_EQ(kit.thumb()->size().width(), width / 2);
    EXPECT_DOUBLE_EQ(kit.track()->size().width(), width);
    // Thumb and track share their bottom edge.
    EXPECT_DOUBLE_EQ(kit.thumb()->y() + kit.thumb()->size().height(), kit.track()->y() + kit.track()->size().height());
    const auto centreX = [](const TextField* label) { return label->x() + label->width() / 2; };
    EXPECT_DOUBLE_EQ(centreX(toggle.backgroundLabel(1)), width / 4);
    EXPECT_DOUBLE_EQ(centreX(toggle.backgroundLabel(2)), width * 3 / 4);
    // The white captions stand where the red ones do, raised by L, and move
    // with the thumb's window: on selection the second shows.
    const auto topOnSwitch = [&](int n) { return kit.mapFromItem(toggle.topLabel(n), QPointF()); };
    EXPECT_DOUBLE_EQ(topOnSwitch(1).x(), toggle.backgroundLabel(1)->x());
    EXPECT_DOUBLE_EQ(topOnSwitch(1).y(), toggle.backgroundLabel(1)->y() - GUIFactoryExtd::metrics().bottomLine);
    toggle.setIsSelected(true);
    GuiFixture::advance(300);
    EXPECT_DOUBLE_EQ(kit.thumb()->x(), width / 2);
    // The window moves with the thumb, yet the second white caption, measured on the switch, must
    // still lie over its red one.
    EXPECT_DOUBLE_EQ(toggle.thumbMask()->x(), width / 2);
    EXPECT_DOUBLE_EQ(topOnSwitch(2).x(), toggle.backgroundLabel(2)->x());
}

TEST_F(ToggleAndAgeSlider, ToggleStillFlipsWhileSlidingOut)
{
    auto& toggle = place(GUIFactoryExtd::getCustomToggleSwitchExtd("Miete", 1, "Eigentum", 2));
    int changes = 0;
    toggle.addEventListener(CustomToggleSwitch::CHANGE, [&](const Event&) { ++changes; });
    EXPECT_DOUBLE_EQ(toggle.hide(), 0.5);
    // No time has passed since hide(), so the toggle is still at its place and takes the click.
    gui.pointer().click(GuiFixture::centreOf(toggle));
    EXPECT_EQ(changes, 1);
    toggle.hideImmediately();
    EXPECT_FALSE(toggle.isVisible());
    EXPECT_FALSE(toggle.isEnabled());
}

TEST_F(ToggleAndAgeSlider, AgeValueMovesTheThumbOverItsNumber)
{
    auto& picker = place(GUIFactoryExtd::getAgeSliderExtd());
    const GuiMetrics m = GUIFactoryExtd::metrics();
    const qreal a = m.numberCell;
    // Nineteen cells for 0 to 18 with 18 gaps of 2 * m.s between them, and one more cell's room at
    // each end.
    EXPECT_DOUBLE_EQ(picker.list()->naturalWidth(), 21 * a + 36 * m.s);
    int changes = 0;
    picker.addEventListener(AgeSliderEvent::SLIDER_CHANGED, [&](const Event&) { ++changes; });
    picker.setValue(3);
    EXPECT_EQ(changes, 1);
    picker.setValue(7);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picker.value(), 7);
    EXPECT_EQ(picker.thumbCaption(), "7");
    // The centre of 0 lies half a cell past the end room, and each number adds a cell and a gap:
    // with a = 40 and m.s = 1 the 7 is at 60 + 7 * 42 = 354.
    EXPECT_NEAR(picker.thumbCentre().x(), 1.5 * a + 7 * (a + 2 * m.s), 0.5);
    EXPECT_NEAR(picker.thumbCentre().x(), picker.list()->x() + picker.list()->itemRect(7).center().x(), 0.5);
    picker.setValue(7);
    EXPECT_EQ(changes, 2);
    for (int v : {0, 18}) {
        picker.setValue(v);
        EXPECT_NEAR(picker.thumbCentre().x(), picker.list()->itemRect(v).center().x(), 0.5) << v;
    }
}

TEST_F(ToggleAndAgeSlider, ATapOnANumberMovesTheThumbThere)
{
    auto& picker = place(GUIFactoryExtd::getAgeSliderExtd());
    picker.setValue(3);
    // Below the thumb's face: the row of numbers, not the thumb.
    const QPointF twelve = picker.list()->mapToScene(picker.list()->itemRect(12).center());
    gui.pointer().click(twelve);
    EXPECT_EQ(picker.value(), 12);
    EXPECT_EQ(picker.thumbCaption(), "12");
}

TEST_F(ToggleAndAgeSlider, ADragReportsEveryNumberTheThumbReaches)
{
    auto& picker = place(GUIFactoryExtd::getAgeSliderExtd());
    const GuiMetrics m = GUIFactoryExtd::metrics();
    const qreal step = m.numberCell + 2 * m.s;
    QStringList captions;
    // The caption is read inside the listener, so it must already be the new one when the event is
    // sent.
    picker.addEventListener(AgeSliderEvent::SLIDER_CHANGED, [&](const Event&) { captions << picker.thumbCaption(); });
    PointerDriver pointer = gui.pointer();
    // The start is taken once, before the press, so each move is measured from there and not from
    // the moved thumb.
    QPointF at = picker.mapToScene(picker.thumbCentre());
    pointer.press(at);
    for (int n = 1; n <= 3; ++n)
        pointer.move(at + QPointF(n * step, 0));
    // Releasing where the last move ended adds no fourth report.
    pointer.release(at + QPointF(3 * step, 0));
    EXPECT_EQ(captions, QStringList({"1", "2", "3"}));
    EXPECT_EQ(picker.value(), 3);
}

TEST_F(ToggleAndAgeSlider, AgePickerHideImmediatelyOnlyHidesIt)
{
    auto& picker = place(GUIFactoryExtd::getAgeSliderExtd());
    picker.hideImmediately();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.isEnabled());
    picker.show();
    // Unlike the toggle, which still takes a click after hide(), the picker is disabled as soon as
    // it starts to slide out.
    EXPECT_DOUBLE_EQ(picker.hide(), 0.5);
    EXPECT_FALSE(picker.isEnabled());
}
