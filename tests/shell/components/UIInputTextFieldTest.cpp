/*
 * Checks a text input with a hint, a password mask, an error line and a caret placed by tapping.
 * The fixture activates the scene, shows one field and counts its TEXT_INPUT events; the tests
 * then focus, type, tap or call setters and read the inner text field back. Typing reaches only
 * the focused item, so a test has to set the focus before it types. Taps take effect after a delay
 * on the shared Clock, which the tests advance themselves.
 */
#include "shell/components/UIInputTextField.h"

#include "BrandStageFixture.h"
#include "PointerDriver.h"
#include "platform/KeyboardEvent.h"
#include "platform/TextField.h"
#include "shell/components/TextStyleFormat.h"

#include <QApplication>

class UIInputTextFieldTest : public BrandStageFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: it creates the stage that the activation event is sent to and the
        // root that show() adds to.
        BrandStageFixture::SetUp();
        // Items take the keyboard focus only on an active scene.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(stage.get(), &activate);
        field = show(std::make_unique<UIInputTextField>(512, QStringLiteral("Passwort")));
        // Off the origin, so that local and stage coordinates differ and a tap that skips the
        // mapping would land in the wrong place.
        field->setPos(50, 50);
        field->addEventListener(UIInputTextField::TEXT_INPUT, [this](const Event&) { ++textInputs; });
    }
    void focusElsewhere() { field->textField()->clearFocus(); }
    QColor styleColor(const char* id) const { return resources().getStyle(id).toColor(); }
    QColor shownColor() const { return field->textField()->textFormat().color; }
    bool masked() const { return field->textField()->displayAsPassword(); }
    void tapAt(qreal x)
    {
        // Height 35 is the middle of the 70 high box; x is counted from the box's left edge, not
        // from the start of the text.
        PointerDriver(*stage).click(PointerDriver::at(*field, {x, 35}));
        // The caret and focus are set only once the delay has passed, so the tap is complete only
        // after this step.
        Clock::instance().advance(UIInputTextField::TAP_DELAY);
    }

    UIInputTextField* field = nullptr;
    int textInputs = 0;
};

TEST_F(UIInputTextFieldTest, StartsWithTheHintInTheHintStyleInsideAValidBox)
{
    EXPECT_EQ(field->text(), field->hintText());
    EXPECT_EQ(field->borderColor(), resources().getColor("@colors/uiDefaultInputTextfieldBorderColor"));
    EXPECT_EQ(field->textField()->textFormat().font, resources().getStyle("@styles/uiDefaultInputTextfieldStyleHint").toFont());
    EXPECT_FALSE(masked());
    EXPECT_FALSE(field->alertIcon()->isVisible());
    EXPECT_FALSE(field->errorField()->isVisible());
    EXPECT_DOUBLE_EQ(field->textField()->x(), 25) << "the brand's left spacing, roundness 0";
    EXPECT_DOUBLE_EQ(field->textField()->width(), 512 - 25);
}

TEST_F(UIInputTextFieldTest, EmptyPasswordFieldGivesBackItsHintUnmaskedWhenLeft)
{
    field->setIsPassword(true);
    field->textField()->setFocus();
    EXPECT_EQ(field->text(), "");
    // Masking is asked for before the focus but shows only now: while the hint stands in the field
    // it has to stay readable.
    EXPECT_TRUE(masked());
    EXPECT_EQ(shownColor(), styleColor("@styles/uiDefaultInputTextfieldStyle"));
    focusElsewhere();
    EXPECT_EQ(field->text(), field->hintText());
    EXPECT_FALSE(masked());
    EXPECT_EQ(shownColor(), styleColor("@styles/uiDefaultInputTextfieldStyleHint"));
    // No key was pressed; the two events fall in a run where the text goes from hint to empty and
    // back to the hint.
    EXPECT_EQ(textInputs, 2);
}

TEST_F(UIInputTextFieldTest, TypedPasswordStaysMaskedAndEveryEditIsAnnounced)
{
    int changes = 0;
    field->addEventListener(TextField::CHANGE, [&](const Event&) { ++changes; });
    field->setIsPassword(true);
    field->textField()->setFocus();
    typeText("geheim");
    EXPECT_EQ(field->text(), "geheim");
    // One change for each of the six letters. Taking the hint away on focus must not count as a
    // change.
    EXPECT_EQ(changes, 6);
    focusElsewhere();
    EXPECT_TRUE(masked()) << "a typed text keeps its masking";
    EXPECT_EQ(field->textField()->caretIndex(), 0);
}

TEST_F(UIInputTextFieldTest, EnterArrivesAsAKeyDownThroughTheControl)
{
    QList<quint32> codes;
    // Listens on the root, so the key has to bubble from the inner text field up through the
    // control to be seen.
    root->addEventListener(KeyboardEvent::KEY_DOWN,
                           [&](const Event& e) { codes << e.as<KeyboardEvent>()->keyCode(); });
    field->textField()->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(codes, QList<quint32>{KeyboardEvent::ENTER});
}

TEST_F(UIInputTextFieldTest, TypingExactlyTheHintReadsAsEmptyAndTheNextFocusClearsIt)
{
    field->textField()->setFocus();
    // Typed text equal to the hint cannot be told from the hint itself, so the next focus empties
    // the field instead of keeping the word.
    typeText("Passwort");
    focusElsewhere();
    EXPECT_EQ(field->text(), field->hintText());
    field->textField()->setFocus();
    EXPECT_EQ(field->text(), "");
}

TEST_F(UIInputTextFieldTest, ValidityColoursTheBoxAndTheTextButLeavesTheErrorLine)
{
    field->setErrorText(QStringLiteral("Falscher Benutzername oder Passwort."));
    field->setIsValid(false);
    EXPECT_EQ(field->borderColor(), resources().getColor("@colors/uiDefaultInputTextfieldBorderColorError"));
    EXPECT_EQ(shownColor(), styleColor("@styles/uiDefaultInputTextfieldStyleError"));
    // Valid again restores the box colour, but the error text set above is still there and keeps
    // its line and icon visible.
    field->setIsValid(true);
    EXPECT_EQ(field->borderColor(), resources().getColor("@colors/uiDefaultInputTextfieldBorderColor"));
    EXPECT_TRUE(field->errorField()->isVisible()) << "only errorText hides the line";
    EXPECT_TRUE(field->alertIcon()->isVisible());
}

TEST_F(UIInputTextFieldTest, ErrorLineSitsUnderTheBoxBesideItsIconAndHidesWhenEmpty)
{
    field->setErrorText(QStringLiteral("Falscher Benutzername oder Passwort."));
    EXPECT_TRUE(field->errorField()->isVisible());
    EXPECT_DOUBLE_EQ(field->errorField()->y(), 70 + UIInputTextField::ERROR_TEXT_TOP_PADDING);
    EXPECT_DOUBLE_EQ(field->errorField()->x(), field->alertIcon()->width() + UIInputTextField::ERROR_ICON_RIGHT_PADDING);
    EXPECT_DOUBLE_EQ(field->alertIcon()->x(), 0);
    // Compares the middles, since the icon and the line may have different heights.
    EXPECT_DOUBLE_EQ(field->alertIcon()->y() + field->alertIcon()->height() / 2,
                     field->errorField()->y() + field->errorField()->height() / 2);
    // A null string and an empty one are different QString states, and both have to hide the line.
    // Setting "x" first in each round makes the line visible again, so the second round tests a
    // real change.
    for (const QString& empty : {QString(), QStringLiteral("")}) {
        field->setErrorText(QStringLiteral("x"));
        field->setErrorText(empty);
        EXPECT_FALSE(field->errorField()->isVisible());
        EXPECT_FALSE(field->alertIcon()->isVisible());
        EXPECT_EQ(field->errorText(), "");
    }
}

TEST_F(UIInputTextFieldTest, ResizingKeepsScaleOneAndABoxExactlyAsWideAsAsked)
{
    // Goes up, down and back to a width used before, so a scale or width left over from an earlier
    // step would show.
    for (int width : {300, 700, 300, 451}) {
        field->setWidth(width);
        EXPECT_DOUBLE_EQ(field->scaleX(), 1);
        EXPECT_DOUBLE_EQ(field->width(), width + UIInputTextField::BORDER_THICKNESS) << "outline included";
        EXPECT_DOUBLE_EQ(field->clickArea()->width(), width);
    }
}

TEST_F(UIInputTextFieldTest, TapPutsTheCaretByTheAverageCharacterWidth)
{
    field->setText(QStringLiteral("Benutzer"));
    struct Case
    {
        // The text starts at 25. A tap at 5 lies before it and gives index 0; a tap at 500 lies
        // beyond it and gives 8, the length of "Benutzer".
        qreal x;
        int caret;
    } cases[] = {{5, 0}, {500, 8}};
    for (const Case& c : cases) {
        tapAt(c.x);
        EXPECT_TRUE(field->textField()->hasFocus());
        EXPECT_EQ(field->textField()->caretIndex(), c.caret) << c.x;
        EXPECT_EQ(field->textField()->selectionBeginIndex(), c.caret);
    }
    const qreal average = field->textField()->textWidth() / 8;
    // Three and a half average characters into the text give index 3: the fraction is dropped, not
    // rounded up to 4.
    tapAt(25 + 3.5 * average);
    EXPECT_EQ(field->textField()->caretIndex(), 3);
}

TEST_F(UIInputTextFieldTest, TapOnTheHintEmptiesItAfterFiftyMilliseconds)
{
    field->setIsPassword(true);
    // Clicks without tapAt(), which would also run the delay and hide the state in between.
    PointerDriver(*stage).click(PointerDriver::at(*field, {100, 35}));
    EXPECT_EQ(field->text(), field->hintText()) << "nothing happens before the delay";
    Clock::instance().advance(UIInputTextField::TAP_DELAY);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(masked());
    EXPECT_EQ(field->textField()->caretIndex(), 0);
}

TEST_F(UIInputTextFieldTest, ClearAndSetTextAnnounceATextInputOfTheirOwn)
{
    bool bubbled = false;
    root->addEventListener(UIInputTextField::TEXT_INPUT, [&](const Event&) { bubbled = true; });
    field->setIsPassword(true);
    field->textField()->setFocus();
    typeText("abc");
    // Focusing and typing may have been counted already; from here on only clear() and setText()
    // add to the number.
    textInputs = 0;
    field->clear();
    EXPECT_EQ(field->text(), field->hintText());
    EXPECT_FALSE(masked());
    EXPECT_EQ(textInputs, 1);
    field->setText(QStringLiteral("max"));
    EXPECT_EQ(textInputs, 2);
    // The listener on the root has stayed silent, so TEXT_INPUT reaches listeners on the field
    // itself and does not bubble.
    EXPECT_FALSE(bubbled);
}
