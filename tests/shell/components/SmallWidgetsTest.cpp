/*
 * Checks four small widgets one at a time: the rows and colours of a validation list, the size of
 * a text overlay, the hit area of a close button and the tweens of a tint circle. Each test builds
 * its widget as a local, without adding it to the stage, and reads back positions, sizes and
 * colours. The circle tests move the shared Clock forward by hand, so a tween reaches its end
 * without real waiting.
 */
#include "shell/components/CloseButton.h"
#include "shell/components/SelectableTintCircle.h"
#include "shell/components/TextOverlay.h"
#include "shell/components/ValidationIndicator.h"

#include "BrandStageFixture.h"
#include "platform/TextField.h"

#include <QFontMetricsF>

class SmallWidgetsTest : public BrandStageFixture
{
};

TEST_F(SmallWidgetsTest, ValidationRowsStackTwentyApartAndStartInvalid)
{
    ValidationIndicator indicator({"@strings/loginValidationMinNumberSetPassword",
                                   "@strings/loginValidationMinDigitSetPassword",
                                   "@strings/loginValidationNonCharSetPassword"});
    ASSERT_EQ(indicator.rowCount(), 3);
    for (int i = 1; i < 3; ++i) {
        const DisplayObject* above = indicator.row(i - 1);
        EXPECT_DOUBLE_EQ(indicator.row(i)->y(), above->y() + above->height() + ValidationIndicator::ROW_PADDING_BOTTOM);
    }
    for (int i = 0; i < 3; ++i) {
        // QColor(QRgb) ignores the alpha byte and gives an opaque colour, so a plain 0xRRGGBB
        // number can be compared with the tint.
        EXPECT_EQ(indicator.row(i)->tint(), QColor(QRgb(indicator.invalidColor())));
        EXPECT_DOUBLE_EQ(indicator.row(i)->tintAmount(), 1);
    }
    const DisplayObject* first = indicator.row(0);
    // The order of a row's children matters here: the checkmark is child 0 and the label child 1.
    // With the order changed the cast gives null and the assert stops the test.
    const auto* label = dynamic_cast<const TextField*>(first->getChildAt(1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "min. 12 Zeichen");
    EXPECT_DOUBLE_EQ(label->x(), first->getChildAt(0)->width() + ValidationIndicator::CHECKMARK_PADDING_LEFT);

    indicator.setIndication({true, false, true});
    EXPECT_EQ(indicator.row(0)->tint(), QColor(QRgb(indicator.validColor())));
    EXPECT_EQ(indicator.row(1)->tint(), QColor(QRgb(indicator.invalidColor())));
    EXPECT_EQ(indicator.row(2)->tint(), QColor(QRgb(indicator.validColor())));
    EXPECT_EQ(indicator.validColor(), 0x005086u);
    EXPECT_EQ(indicator.invalidColor(), 0xEB4B0Au);
}

TEST_F(SmallWidgetsTest, TextOverlayGrowsWithItsTextFromAnEmptyBoxOfHundred)
{
    TextOverlay overlay(1123);
    EXPECT_DOUBLE_EQ(overlay.background()->width(), 1123);
    EXPECT_DOUBLE_EQ(overlay.background()->height(), 100);

    overlay.setText(QStringLiteral("Die gesetzliche Rente allein reicht oft nicht aus.\nDeshalb lohnt sich ein Blick auf die Lücke."));
    const TextField* text = overlay.textField();
    EXPECT_DOUBLE_EQ(overlay.background()->width(), 1123);
    // The text sits 30 in from each side: 30 + 30 = 60 is added to its height, and 1123 - 60 =
    // 1063 is left for its width.
    EXPECT_DOUBLE_EQ(overlay.background()->height(), text->height() + 60);
    EXPECT_EQ(text->pos(), QPointF(30, 30));
    EXPECT_DOUBLE_EQ(text->width(), 1063) << "wraps at the width less the padding";
    // One and a half line heights lie between one line and two, so the check does not depend on
    // exact line spacing.
    EXPECT_GT(text->textHeight(), 1.5 * QFontMetricsF(text->textFormat().font).height()) << "two lines";
}

TEST_F(SmallWidgetsTest, CloseButtonHitAreaIsTheIconsSizeBeforeThePictureDecodes)
{
    CloseButton button;
    const DisplayObject* icon = button.icon();
    EXPECT_GT(icon->width(), 0);
    EXPECT_EQ(button.graphics().bounds(), QRectF(0, 0, icon->width(), icon->height()));
    EXPECT_TRUE(button.graphics().containsPoint(QPointF(icon->width() / 2, icon->height() / 2)));
}

TEST_F(SmallWidgetsTest, TintCircleSpringsToItsSelectRadius)
{
    SelectableTintCircle circle(0xFFFFFF, 0xF6C416, 8, 17, 42.5);
    EXPECT_DOUBLE_EQ(circle.value(), 42.5);
    circle.setSelected(true);
    Clock::instance().advance(SelectableTintCircle::SELECT_TWEEN_DURATION);
    // The circle is scaled, not redrawn: from radius 8 to radius 17 is a scale of 17 / 8 = 2.125.
    EXPECT_DOUBLE_EQ(circle.scaleX(), 17.0 / 8);
    EXPECT_DOUBLE_EQ(circle.scaleY(), 17.0 / 8);
    circle.setSelected(true);
    Clock::instance().advance(SelectableTintCircle::SELECT_TWEEN_DURATION / 2);
    EXPECT_DOUBLE_EQ(circle.scaleX(), 17.0 / 8) << "a tween to the same scale changes nothing";
    circle.setSelected(false);
    // Stops halfway back, so the next selection starts from a scale between the two end values and
    // must still arrive at 2.125.
    Clock::instance().advance(SelectableTintCircle::SELECT_TWEEN_DURATION / 2);
    circle.setSelected(true); // takes over from the running one
    Clock::instance().advance(SelectableTintCircle::SELECT_TWEEN_DURATION);
    EXPECT_DOUBLE_EQ(circle.scaleX(), 17.0 / 8);
}

TEST_F(SmallWidgetsTest, TintThenNormalizeAtOnceEndsInTheBaseColour)
{
    SelectableTintCircle circle(0xFFFFFF, 0xF6C416, 8, 17, 0);
    circle.tint();
    Clock::instance().advance(SelectableTintCircle::TINT_TWEEN_DURATION);
    // Called on the circle, tint() starts the tween; called through the base type, it reads the
    // current colour.
    const DisplayObject& look = circle;
    EXPECT_EQ(look.tint(), QColor(QRgb(0xF6C416)));
    circle.tint();
    Clock::instance().advance(100);
    // Comes while the second tint is only 100 into its time. Nothing left of that tint may colour
    // the circle again once it is back at white.
    circle.normalizeTint();
    Clock::instance().advance(SelectableTintCircle::TINT_TWEEN_DURATION);
    // Compared as 8-bit channels, because QColor keeps finer ones and a blended white could differ
    // from an exact one there.
    EXPECT_EQ(look.tint().rgb(), QColor(QRgb(0xFFFFFF)).rgb());
}
