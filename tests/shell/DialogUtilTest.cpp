/*
 * Drives DialogUtil from call to closed window: a call builds a drawn alert or confirm dialog, the
 * test finds it among the open dialogs, measures or clicks it, and lets Qt carry out the deferred
 * deletion. The fixture hands DialogUtil a main stage, from which dialogs take their scale,
 * position and veil. Open dialogs and the density instance are shared by the whole process, so
 * dialogs are closed around each fixture test and a replaced density is put back. One test runs
 * without brand resources and expects a plain message box instead.
 */
#include "shell/AlertWindow.h"
#include "shell/ConfirmWindow.h"
#include "shell/DialogUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include "components/BrandStageFixture.h"
#include "components/OpenDialogs.h"
#include "components/PointerDriver.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/components/UIStateButton.h"

#include <QMessageBox>
#include <algorithm>

namespace {
// A message long enough to run far past the widest line of a dialog.
const QString LONG_MESSAGE = QStringLiteral(
    "Die Daten Ihres Zugangs werden gerade vorbereitet. Bitte versuchen Sie es in einigen Minuten noch einmal, "
    "dann steht Ihnen Ihre persoenliche Auskunft zur Verfuegung.");

// Sends the click event straight to the button, without a real pointer or position. The handlers
// have run when this returns, so a test can check their effect on the next line.
void press(DisplayObject& button)
{
    button.dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
}
} // namespace

// Gives each test a branded stage with no dialogs open, so a count of open dialogs covers only
// what the test itself has shown.
class DialogUtilTest : public BrandStageFixture
{
protected:
    void SetUp() override
    {
        BrandStageFixture::SetUp();
        closeAllDialogs(); // left open by earlier tests
        DialogUtil::init(stage.get());
    }
    void TearDown() override
    {
        closeAllDialogs();
        // The stage is taken away from DialogUtil before the base teardown runs, so no call can
        // reach it through a stale pointer afterwards.
        DialogUtil::init(nullptr);
        BrandStageFixture::TearDown();
    }
    // Shows a confirm dialog and answers the last one in the list of open dialogs, or null when
    // none opened; callers assert on that before using it.
    ConfirmWindow* confirm(const QString& message, std::function<void()> callback = {})
    {
        DialogUtil::showConfirm(QStringLiteral("Hinweis"), message, std::move(callback));
        const auto open = openDialogs<ConfirmWindow>();
        return open.isEmpty() ? nullptr : open.last();
    }
};

TEST_F(DialogUtilTest, DesktopDrawsItsOwnDialogs)
{
    EXPECT_FALSE(DialogUtil::isNativeAlertSupported());
    DialogUtil::showAlert(QStringLiteral("Error"), QStringLiteral("Something failed."));
    ASSERT_EQ(openDialogs<AlertWindow>().size(), 1);
    EXPECT_EQ(openDialogs<AlertWindow>().first()->button()->text(), "OK");
}

// The drawn dialogs speak the brand's German, also for the default labels.
TEST_F(DialogUtilTest, ConfirmWithoutLabelsOffersTheBrandsOkAndCancel)
{
    ConfirmWindow* dialog = confirm(QStringLiteral("Fortfahren?"));
    ASSERT_NE(dialog, nullptr);
    const WhiteLabelContext& brand = WhiteLabelContext::instance();
    EXPECT_EQ(dialog->okButton()->text(), brand.getString(QStringLiteral("@strings/dialogOkLabel")));
    EXPECT_EQ(dialog->cancelButton()->text(), brand.getString(QStringLiteral("@strings/cancelLabel")));
    EXPECT_EQ(dialog->cancelButton()->text(), "Abbrechen");

    DialogUtil::showConfirm(QStringLiteral("Hinweis"), QStringLiteral("Laden?"), {}, QStringLiteral("Laden"),
                            QStringLiteral("Später"));
    const QList<ConfirmWindow*> open = openDialogs<ConfirmWindow>();
    // Both dialogs are open now. The second is found by not being the first, so the test does not
    // depend on the order of the list.
    const auto given = std::find_if(open.begin(), open.end(), [&](ConfirmWindow* w) { return w != dialog; });
    ASSERT_NE(given, open.end());
    EXPECT_EQ((*given)->cancelButton()->text(), "Später") << "given labels stay";
}

TEST_F(DialogUtilTest, LongMessageWrapsAtFiveHundredAndHalvesTheButtonRow)
{
    ConfirmWindow* dialog = confirm(LONG_MESSAGE);
    ASSERT_NE(dialog, nullptr);
    const TextField* message = dialog->messageField();
    EXPECT_TRUE(message->wordWrap());
    EXPECT_DOUBLE_EQ(message->width(), BaseAlertWindow::MAX_WIDTH);
    // A single line is not as tall as two font sizes, so this height shows that the text really
    // wrapped and was not just cut at the limit.
    EXPECT_GT(message->height(), 2 * message->textFormat().font.pixelSize());
    // Each button takes half of the 500 wide message. The second starts after the first and a gap
    // of 5: 250 + 5 = 255.
    EXPECT_EQ(dialog->okButton()->width(), 250);
    EXPECT_EQ(dialog->cancelButton()->width(), 250);
    EXPECT_DOUBLE_EQ(dialog->cancelButton()->x(), 255) << "5 right of the OK button";
}

TEST_F(DialogUtilTest, ShortConfirmStillGetsButtonsAHundredWide)
{
    ConfirmWindow* dialog = confirm(QStringLiteral("Ja?"));
    ASSERT_NE(dialog, nullptr);
    // Half the width of so short a message would be too narrow for a button, so the minimum takes
    // over.
    EXPECT_EQ(dialog->okButton()->width(), ConfirmWindow::MIN_BUTTON_WIDTH);
    EXPECT_EQ(dialog->cancelButton()->width(), ConfirmWindow::MIN_BUTTON_WIDTH);
}

TEST_F(DialogUtilTest, AlertLayoutFigures)
{
    DialogUtil::showAlert(QStringLiteral("Hinweis"), LONG_MESSAGE);
    ASSERT_EQ(openDialogs<AlertWindow>().size(), 1);
    const AlertWindow& dialog = *openDialogs<AlertWindow>().first();
    const DisplayObject& box = *dialog.contentBox();
    const TextField& title = *dialog.titleField();
    const TextField& message = *dialog.messageField();
    const UIStateButton& button = *dialog.button();
    const qreal boxWidth = BaseAlertWindow::MAX_WIDTH;

    // The box keeps 50 from the left edge and 57 from the top; the same margins return at the
    // right and the bottom in the background's size below.
    EXPECT_EQ(box.pos(), QPointF(50, 57));
    EXPECT_DOUBLE_EQ(button.width(), boxWidth) << "as wide as the content box";
    EXPECT_DOUBLE_EQ(title.x(), (boxWidth - title.width()) / 2);
    EXPECT_DOUBLE_EQ(title.y(), 0);
    // Positions inside the box are stacked: title at 0, then a gap of 30, the message, another gap
    // of 30, the button.
    EXPECT_DOUBLE_EQ(message.y(), title.height() + 30);
    EXPECT_DOUBLE_EQ(button.y(), message.y() + message.height() + 30);
    const qreal stacked = title.height() + message.height() + button.height();
    EXPECT_DOUBLE_EQ(dialog.background()->width(), boxWidth + 2 * 50);
    // Margins and gaps add 2 * 57 + 2 * 30 = 174 to the three heights.
    EXPECT_DOUBLE_EQ(dialog.background()->height(), stacked + 2 * 57 + 2 * 30);
    EXPECT_DOUBLE_EQ(box.y() + button.y() + button.height(), dialog.background()->height() - 57)
        << "the box ends 57 above the bottom edge";
}

TEST_F(DialogUtilTest, WindowIsTheScaledDialogCentredOverTheMainStage)
{
    // The centre of the main window is matched with the dialog's centre: x is 100 + 500 - 200 =
    // 400 and y is 50 + 400 - 150 = 300.
    EXPECT_EQ(BaseAlertWindow::windowPosition(QPoint(100, 50), QSizeF(1000, 800), QSizeF(400, 300)),
              QPoint(100 + 500 - 200, 50 + 400 - 150));
    // 163 dpi on a phone build is half the 326 baseline, hence the factor 0.5 passed to
    // dialogScale below.
    const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(163, true));
    DialogUtil::showAlert(QStringLiteral("Hinweis"), QStringLiteral("Kurz."));
    // The density can go back at once because the dialog took its scale when it was shown; the
    // checks below still find the scale for 0.5.
    DimensionsUtil::replaceInstance(previous);
    const AlertWindow& dialog = *openDialogs<AlertWindow>().first();
    const double scale = BaseAlertWindow::dialogScale(0.5, true, DimensionsUtil::isPhoneBuild(), stage->stageSize());
    EXPECT_DOUBLE_EQ(dialog.scaleX(), scale);
    EXPECT_DOUBLE_EQ(dialog.scaleY(), scale);
    const QSize window = dialog.window()->size();
    // The window has whole pixels, so the scaled size is rounded up; rounding down would cut off
    // the edge of the background.
    EXPECT_EQ(window.width(), int(std::ceil(dialog.background()->width() * scale)));
    EXPECT_EQ(window.height(), int(std::ceil(dialog.background()->height() * scale)));
    EXPECT_TRUE(dialog.window()->windowFlags() & Qt::FramelessWindowHint);
}

// On desktops the density factor (132 dpi over the build's baseline) would
// draw dialog text at a third of the forms' size; the dialog scales at least
// as the forms do at that stage width. Elsewhere the density factor holds.
TEST(DialogScale, DesktopDialogsScaleAtLeastAsTheForms)
{
    // On a desktop the larger of density factor and stage width over design width wins. The phone
    // window has 132 / 326 = 0.40 against 390 / 640 = 0.61 and takes 0.61; the 800 wide tablet
    // stage has 800 / 2048 = 0.39 and stays at 0.5. The row without a stage passes an invalid
    // size, which leaves the density factor.
    struct Case
    {
        const char* what;
        double factor;
        bool desktop;
        bool phone;
        QSizeF stage;
        double scale;
    } cases[] = {
        {"desktop phone window", 132.0 / 326, true, true, {390, 844}, 390.0 / 640},
        {"desktop tablet window", 0.5, true, false, {1180, 820}, 1180.0 / 2048},
        {"desktop, forms smaller than the density", 0.5, true, false, {800, 600}, 0.5},
        {"phone device", 1.0, false, true, {390, 844}, 1.0},
        {"desktop without a stage", 0.5, true, true, {}, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BaseAlertWindow::dialogScale(c.factor, c.desktop, c.phone, c.stage), c.scale) << c.what;
}

// At the default desktop window the dialog's message is drawn at least as
// large as the forms' body text (the same paragraph style at the forms' scale).
TEST_F(DialogUtilTest, DesktopDialogTextIsAsLargeAsTheFormsBodyText)
{
    // The stage size and the design width used below must belong to the same kind of build, or the
    // forms' scale would be wrong.
    stage->setStageSize(DimensionsUtil::isPhoneBuild() ? QSizeF(390, 844) : QSizeF(1180, 820));
    const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(132, DimensionsUtil::isPhoneBuild()));
    DialogUtil::showAlert(QStringLiteral("Hinweis"), QStringLiteral("Kurz."));
    DimensionsUtil::replaceInstance(previous);
    const AlertWindow& dialog = *openDialogs<AlertWindow>().first();
    const double formScale = stage->stageWidth()
        / (DimensionsUtil::isPhoneBuild() ? DimensionsUtil::DESIGN_WIDTH_PORTRAIT : DimensionsUtil::DESIGN_WIDTH_LANDSCAPE);
    // The size is dereferenced unchecked, so the brand's paragraph style has to define one.
    const double bodyPixels = *WhiteLabelContext::instance().getStyle(QStringLiteral("@styles/loginParagraphStyle")).size;
    // Both sides are drawn sizes, font size times scale. The tiny allowance keeps floating-point
    // rounding from failing the test when they are equal.
    EXPECT_GE(dialog.messageField()->textFormat().font.pixelSize() * dialog.scaleY(), bodyPixels * formScale - 1e-9);
}

// While a drawn dialog is open a dark veil lies over the main stage, above
// everything and letting clicks through; it goes with the dialog.
TEST_F(DialogUtilTest, OpenDialogDimsTheMainStageUntilItCloses)
{
    DialogUtil::showAlert(QStringLiteral("Hinweis"), QStringLiteral("Kurz."));
    AlertWindow* dialog = openDialogs<AlertWindow>().first();
    // QPointer turns null when the veil is deleted, so its end can be checked without touching
    // freed memory.
    const QPointer<DisplayObject> veil = dialog->backdrop();
    ASSERT_FALSE(veil.isNull());
    EXPECT_EQ(veil->scene(), stage.get());
    EXPECT_EQ(veil->acceptedMouseButtons(), Qt::NoButton);
    EXPECT_GE(veil->width(), stage->stageWidth());
    EXPECT_GE(veil->height(), stage->stageHeight());
    for (QGraphicsItem* item : stage->items()) {
        // Only top-level items are compared, since a child's z value orders it among its siblings
        // and not against the veil.
        if (item != veil && !item->parentItem()) {
            EXPECT_LT(item->zValue(), veil->zValue());
        }
    }
    press(*dialog->button());
    // Closing only queues the deletions. The second pass picks up any that were queued while the
    // first was running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(veil.isNull());
}

TEST_F(DialogUtilTest, CancelOnlyClosesWhileOkCallsBackAndCloses)
{
    int calls = 0;
    ConfirmWindow* first = confirm(QStringLiteral("Abbrechen?"), [&] { ++calls; });
    press(*first->cancelButton());
    EXPECT_EQ(calls, 0);
    // The closed window is hidden but not yet deleted, as deletion waits for the event below; that
    // is why the dialog can still be asked here.
    EXPECT_FALSE(first->window()->isVisible());

    ConfirmWindow* second = confirm(QStringLiteral("Fortfahren?"), [&] { ++calls; });
    press(*second->okButton());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second->window()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openDialogs<ConfirmWindow>().isEmpty());
}

TEST_F(DialogUtilTest, EveryCallMakesANewDialogAndTheAlertButtonClosesOnlyItsOwn)
{
    DialogUtil::showAlert(QStringLiteral("Eins"), QStringLiteral("Erste Nachricht."));
    DialogUtil::showAlert(QStringLiteral("Zwei"), QStringLiteral("Zweite Nachricht."));
    auto open = openDialogs<AlertWindow>();
    ASSERT_EQ(open.size(), 2);
    // The dialogs are told apart by title, because the order of the list is not relied on.
    AlertWindow* first = open.first()->titleField()->text() == "Eins" ? open.first() : open.last();
    press(*first->button());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open = openDialogs<AlertWindow>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->titleField()->text(), "Zwei");
}

TEST_F(DialogUtilTest, MarkupInAMessageIsShownAsItStands)
{
    const QString markup = QStringLiteral("<b>Fett</b> & <a href='event:x'>Link</a>");
    DialogUtil::showAlert(markup, markup);
    const AlertWindow& dialog = *openDialogs<AlertWindow>().first();
    EXPECT_EQ(dialog.titleField()->text(), markup);
    EXPECT_EQ(dialog.messageField()->text(), markup);
}

TEST(DialogUtilWithoutResources, ErrorBeforeTheBrandHasLoadedStillReachesTheUser)
{
    // Without the brand there are no styles or labels to draw a dialog with, so the alert has to
    // come as a QMessageBox. This is a plain TEST because the fixture would supply a branded
    // stage.
    WhiteLabelContext::dispose();
    closeAllDialogs();
    DialogUtil::showAlert(QStringLiteral("Error"), QStringLiteral("<i>Unknown dimension unit.</i>"));
    QMessageBox* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            shown = box;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Error");
    EXPECT_EQ(shown->text(), "<i>Unknown dimension unit.</i>");
    // Under the default automatic format Qt would read the tags as rich text and drop them from
    // view.
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openDialogs<AlertWindow>().isEmpty());
}

TEST_F(DialogUtilTest, DialogWindowOpensCentredOverTheAppWindowAndEndsWithIt)
{
    // A window larger than the stage shows it (and so the dialog) scaled up.
    auto mainWindow = std::make_unique<StageView>(stage.get());
    mainWindow->move(100, 50);
    mainWindow->resize((stage->stageSize() * 1.5).toSize());
    mainWindow->show();
    DialogUtil::showAlert(QStringLiteral("Hinweis"), QStringLiteral("Kurz."));
    const AlertWindow& dialog = *openDialogs<AlertWindow>().first();
    StageView* window = dialog.window();
    // The dialog is a child of the app window for ownership, yet a window of its own on screen.
    EXPECT_EQ(window->parentWidget(), mainWindow.get());
    EXPECT_TRUE(window->isWindow());
    const QSizeF dialogStage = window->scene()->sceneRect().size();
    // The dialog follows the main view's enlargement of 1.5. One pixel is allowed because window
    // sizes are whole numbers.
    EXPECT_NEAR(window->width(), dialogStage.width() * 1.5, 1);
    EXPECT_NEAR(window->height(), dialogStage.height() * 1.5, 1);
    EXPECT_EQ(window->pos(), BaseAlertWindow::windowPosition(QPoint(100, 50), mainWindow->size(), window->size()));
    const QPointer<StageView> alive(window);
    // Destroying a QWidget destroys its children, so the dialog's window goes too. The references
    // to the dialog must not be used after this.
    mainWindow.reset();
    EXPECT_TRUE(alive.isNull());
}
