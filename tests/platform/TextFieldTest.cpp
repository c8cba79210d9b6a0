/*
 * Drives TextField through its setters and through key events, and checks the resulting box, text,
 * notices and pixels. The InputField fixture puts a focused input field on an active stage; its
 * press() and type() send keys to the stage, which passes them to the focused field, and listeners
 * collect what the field reports. Tests of size and layout mostly use a field without a stage. The
 * picture tests render to images and compare these or count their dark pixels, so they depend on
 * no particular font.
 */
#include "platform/KeyboardEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/PaintedItem.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The size is in pixels, not points, so heights can be compared with plain numbers such as 3 * 16
// whatever the screen's resolution.
TextFormat format(int pixelSize)
{
    TextFormat f;
    f.font.setPixelSize(pixelSize);
    return f;
}

// An input field on an active stage, so that it can hold the keyboard focus.
class InputField : public ::testing::Test
{
protected:
    // The stage is activated by hand because no window is shown here, and an item in an inactive
    // scene does not report the focus. setFocus() comes last, when the field is already on the
    // stage.
    void SetUp() override
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&stage, &activate);
        stage.setRoot(root);
        field = static_cast<TextField*>(root->addChild(new TextField));
        field->setFieldType(TextField::Type::Input);
        field->setWidth(200);
        field->setHeight(50);
        field->setTextFormat(format(16));
        // Keeps the text as it stands at the moment of each notice, so a test can check the steps
        // in between as well as the outcome.
        field->addEventListener(TextField::CHANGE, [this](const Event&) { changes << field->text(); });
        field->addEventListener(KeyboardEvent::KEY_DOWN,
                                [this](const Event& e) { keyCodes << e.as<KeyboardEvent>()->keyCode(); });
        field->setFocus();
    }
    // Sends the key to the stage, not to the field, so it takes the route through the focus.
    // sendEvent() returns after delivery, so the effects can be checked at once.
    void press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&stage, &event);
    }
    // Sends one press per character, with key code 0 and the character as the event's text. Typing
    // "Mx" is therefore two separate edits.
    void type(const QString& text)
    {
        for (QChar c : text)
            press(0, QString(c));
    }

    Stage stage;
    // SetUp() hands this to the stage, which owns it from then on.
    DisplayObject* root = new DisplayObject;
    TextField* field = nullptr;
    QStringList changes;
    QList<quint32> keyCodes;
};

TEST(TextField, LabelSizesItselfToItsTextKeepingItsLeftEdge)
{
    TextField label;
    label.setTextFormat(format(20));
    label.setAutoSize(TextField::AutoSize::Left);
    // Far too narrow for the text, so the width checked below can only come from the field sizing
    // itself.
    label.setWidth(1);
    label.setPos(30, 40);
    label.setText("Zukunftsplaner");
    EXPECT_GT(label.textWidth(), 50);
    // The gutter lies on both sides of the text, hence twice in each direction.
    EXPECT_DOUBLE_EQ(label.width(), label.textWidth() + 2 * TextField::GUTTER);
    EXPECT_DOUBLE_EQ(label.height(), label.textHeight() + 2 * TextField::GUTTER);
    EXPECT_EQ(label.pos(), QPointF(30, 40));
}

TEST(TextField, ParagraphWrapsAtItsWidthAndGrowsDownwards)
{
    TextField paragraph;
    paragraph.setTextFormat(format(16));
    paragraph.setWordWrap(true);
    paragraph.setMultiline(true);
    paragraph.setAutoSize(TextField::AutoSize::Left);
    paragraph.setWidth(120);
    paragraph.setText("Ihre Rentenlücke schließen Sie mit einer Entgeltumwandlung.");
    // With word wrap on, following the text changes the height alone; the width stays as set.
    EXPECT_DOUBLE_EQ(paragraph.width(), 120);
    // Lines break at the width left between the gutters, not at the full 120.
    EXPECT_LE(paragraph.textWidth(), 120 - 2 * TextField::GUTTER);
    EXPECT_GT(paragraph.textHeight(), 3 * 16); // several lines
    // Taken while the text is wrapped at 120, for comparison with the box at 1000, where it needs
    // fewer lines.
    const qreal oneLine = paragraph.height();
    paragraph.setWidth(1000);
    EXPECT_LT(paragraph.height(), oneLine);
}

// Setters in a row end in the box and text size that asking for the size
// after every one of them gives: a box that followed its text keeps the
// size it had when it stops following.
TEST(TextField, SettersInARowEndAsIfTheSizeWereAskedForAfterEach)
{
    using Step = std::function<void(TextField&)>;
    // These helpers turn a setter call into a Step. They capture their argument by value, because
    // the step runs long after the helper has returned.
    const auto text = [](const char* t) { return Step([t](TextField& f) { f.setText(QString::fromUtf8(t)); }); };
    const auto autoSize = [](TextField::AutoSize a) { return Step([a](TextField& f) { f.setAutoSize(a); }); };
    const auto wrap = [](bool w) { return Step([w](TextField& f) { f.setWordWrap(w); }); };
    const auto width = [](qreal w) { return Step([w](TextField& f) { f.setWidth(w); }); };
    const auto height = [](qreal h) { return Step([h](TextField& f) { f.setHeight(h); }); };
    const auto font = [](int px) { return Step([px](TextField& f) { f.setTextFormat(format(px)); }); };
    const Step multiline = [](TextField& f) { f.setMultiline(true); };
    const auto left = TextField::AutoSize::Left;
    const auto none = TextField::AutoSize::None;
    // In the first case the box has to keep the width of "Zukunftsplaner" although the text is
    // "Ja" by the end. A field that measured itself only at the end would miss that width, since
    // the longer text is gone by then.
    const struct
    {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"stops following, then a shorter text",
         {font(20), autoSize(left), text("Zukunftsplaner"), autoSize(none), text("Ja")}},
        {"starts wrapping at the followed width",
         {font(16), autoSize(left), text("Ihre Rentenlücke schließen"), wrap(true),
          text("Ihre Rentenlücke schließen Sie mit einer Entgeltumwandlung.")}},
        {"a set width gives way to the text", {width(300), height(10), autoSize(left), text("abc"), font(30)}},
        {"a wrapping paragraph grows downwards",
         {font(16), wrap(true), multiline, autoSize(left), width(120),
          text("Ihre Rentenlücke schließen Sie mit einer Entgeltumwandlung."), width(400)}},
        {"stops wrapping, then stops following",
         {font(16), wrap(true), autoSize(left), width(90), text("Netto-Rente im Alter"), wrap(false),
          autoSize(none), width(500)}},
        {"an emptied field keeps one line", {font(18), autoSize(left), text("x"), text("")}},
    };
    for (const auto& c : cases) {
        TextField built;
        TextField asked;
        // Both fields take the same steps, but only asked is measured after each one; built is
        // first measured when the steps are over.
        for (const Step& step : c.steps) {
            step(built);
            step(asked);
            (void)asked.boundingRect();
        }
        EXPECT_EQ(built.boundingRect(), asked.boundingRect()) << c.name;
        // The text size is compared too, because a box that no longer follows its text can match
        // while the text inside is laid out differently.
        EXPECT_EQ(QSizeF(built.textWidth(), built.textHeight()), QSizeF(asked.textWidth(), asked.textHeight()))
            << c.name;
    }
}

// Widening a field gives the text more room and leaves the scale at 1, so the glyphs are not
// stretched.
TEST(TextField, WidthSetsTheBoxNotTheScale)
{
    TextField field;
    field.setText("abc");
    field.setWidth(300);
    EXPECT_DOUBLE_EQ(field.width(), 300);
    EXPECT_DOUBLE_EQ(field.scaleX(), 1.0);
}

TEST_F(InputField, TypingEditsAtTheCaretAndReportsEachChange)
{
    ASSERT_TRUE(field->hasFocus());
    // After "Mx" the caret is at 2; Left moves it to 1, so "a" makes "Max". End and Backspace then
    // remove the "x". Moving the caret sends no notice, so six presses give four changes.
    type("Mx");
    press(Qt::Key_Left);
    type("a");
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "Ma");
    EXPECT_EQ(changes, QStringList({"M", "Mx", "Max", "Ma"}));
    EXPECT_EQ(field->caretIndex(), 2);
}

TEST_F(InputField, EnterIsReportedAndInsertsNothingOnOneLine)
{
    type("pw");
    press(Qt::Key_Return);
    EXPECT_EQ(field->text(), "pw");
    // last() must not be called on an empty list, so the test stops here if no key was reported.
    ASSERT_FALSE(keyCodes.isEmpty());
    EXPECT_EQ(keyCodes.last(), KeyboardEvent::ENTER);
}

TEST_F(InputField, SelectionIsReplacedAndCodeSendsNoChange)
{
    field->setText("Passwort");
    EXPECT_TRUE(changes.isEmpty());
    // Selects all eight characters; typing "x" replaces them and leaves an empty selection behind
    // it, with begin and end both at 1.
    field->setSelection(0, field->length());
    type("x");
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(field->selectionBeginIndex(), 1);
    EXPECT_EQ(field->selectionEndIndex(), 1);
}

TEST_F(InputField, PasswordIsMaskedButKeptInClear)
{
    field->setDisplayAsPassword(true);
    type("geheim");
    EXPECT_EQ(field->text(), "geheim");
    // The stage answers input method queries for its focused item. The surrounding text has to be
    // empty, or the password would reach the platform's input method in clear.
    EXPECT_TRUE(stage.inputMethodQuery(Qt::ImSurroundingText).toString().isEmpty());
}

TEST(TextField, DisplayFieldIgnoresTyping)
{
    Stage stage;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&stage, &activate);
    auto* field = new TextField;
    stage.setRoot(field);
    // The field type is left at its default, so the key press below, which carries the text "a",
    // must change nothing.
    field->setText("fix");
    field->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&stage, &key);
    EXPECT_EQ(field->text(), "fix");
}

} // namespace

// A label half outside a clipping window shows only its inside half, in the
// picture of the window and on the stage.
TEST(TextField, StaysInsideTheClipOfItsContainer)
{
    Stage stage;
    stage.setStageSize(QSizeF(200, 60));
    auto* root = new DisplayObject;
    stage.setRoot(root);
    root->graphics().beginFill(0xFFFFFF);
    root->graphics().drawRect(0, 0, 200, 60);
    root->graphics().endFill();
    auto* window = root->addChild(new DisplayObject);
    window->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    window->graphics().beginFill(0xFFFFFF, 0);
    // This rectangle gives the container the shape that its children are clipped to, columns 0 to
    // 99.
    window->graphics().drawRect(0, 0, 100, 60);
    window->graphics().endFill();
    auto* label = static_cast<TextField*>(window->addChild(new TextField));
    label->setTextFormat(format(40));
    label->setAutoSize(TextField::AutoSize::Left);
    label->setText(QStringLiteral("MMMMMMMM"));
    label->setPos(50, 0);
    // Starting at 50, a label wider than 150 reaches past column 200. Without the clip it would
    // leave ink in the right half, so the checks for 0 mean something.
    ASSERT_GT(label->width(), 150);

    const QImage scene = renderedScene(stage, QSize(200, 60), Qt::white);
    // Counts the pixels darker than mid-grey in columns from up to, but not including, to. The end
    // is held to the image's width, as a picture may be narrower than the range asked for.
    const auto inkIn = [](const QImage& image, int from, int to) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < std::min(to, image.width()); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    // Ink on the inside is checked first, since a label that was not drawn at all would also leave
    // the outside empty.
    EXPECT_GT(inkIn(scene, 50, 100), 0);
    EXPECT_EQ(inkIn(scene, 100, 200), 0);
    const QImage picture = root->renderToImage(1.0, Qt::white);
    EXPECT_GT(inkIn(picture, 50, 100), 0);
    EXPECT_EQ(inkIn(picture, 100, 200), 0);
}

// The laid-out text is kept between frames: every change that moves the
// text must show in the next picture, exactly as a field set up that way
// from the start draws it.
TEST(TextField, APictureAfterAChangeShowsTheChangedField)
{
    struct Case
    {
        const char* change;
        std::function<void(TextField&)> apply;
    };
    const std::vector<Case> cases = {
        {"text", [](TextField& f) { f.setText(QStringLiteral("Ausgaben 1.234 €")); }},
        {"format", [](TextField& f) { f.setTextFormat(format(26)); }},
        {"alignment", [](TextField& f) {
             // Same pixel size as in setUp, so the alignment is the only difference.
             TextFormat centred = format(16);
             centred.align = Qt::AlignHCenter;
             f.setTextFormat(centred);
         }},
        {"width", [](TextField& f) { f.setWidth(70); }},
        {"word wrap", [](TextField& f) {
             f.setWidth(90);
             f.setWordWrap(true);
         }},
        {"password", [](TextField& f) { f.setDisplayAsPassword(true); }},
        {"auto size", [](TextField& f) { f.setAutoSize(TextField::AutoSize::Left); }},
    };
    auto setUp = [](TextField& f) {
        f.setTextFormat(format(16));
        f.setWidth(180);
        f.setHeight(80);
        f.setText(QStringLiteral("Einnahmen im Jahr"));
    };
    for (const Case& c : cases) {
        TextField changed;
        setUp(changed);
        // This first picture makes the field lay out its text. Without it there would be no kept
        // layout that the change could leave stale.
        const QImage before = changed.renderToImage(1, Qt::white);
        c.apply(changed);
        // Gets the same calls but is not drawn in between, so its picture shows what the changed
        // field should look like.
        TextField fresh;
        setUp(fresh);
        c.apply(fresh);
        const QImage after = changed.renderToImage(1, Qt::white);
        // Guards the comparison below: a change with no visible effect would match the fresh field
        // even if the old layout were still in use.
        EXPECT_NE(after, before) << c.change << ": the change shows";
        EXPECT_EQ(after, fresh.renderToImage(1, Qt::white)) << c.change;
    }
}
