/*
 * Checks the layout of the alert and window popups and the moments at which they report an answer
 * or a closing. A popup is opened on the stage, shown and given a second to slide in; then the
 * clock's zero is marked, buttons are tapped or the popup is hidden, and the events are compared
 * with their times. Answers and closings come at the end of the slide-out: a new tap or hide
 * during it starts it over, and the earlier one reports nothing.
 */
#include "GuiFixture.h"

#include "platform/TextField.h"
#include "shell/ApplicationError.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/gui/PopupWindowEvent.h"
#include "wizard/gui/kit/KitButton.h"

namespace {

class Popups : public ::testing::Test
{
protected:
    template <class T> T& open(std::unique_ptr<T> popup)
    {
        // The reference is taken before release() empties the pointer.
        T& p = *popup;
        gui.root().addChild(popup.release());
        p.setPositions(Scaler::stageWidth(), 100, Scaler::getAbs_x(500), 900);
        // Each event is noted with the milliseconds since mark(), such as ok@1300, so one
        // comparison checks kind, order and time.
        for (const QString& type : {PopupAlertEvent::OK, PopupAlertEvent::CANCEL, PopupWindowEvent::CLOSE,
                                    PopupWindowEvent::ON_BTN_CLOSE})
            p.addEventListener(type, [this, type](const Event&) { sent << QStringLiteral("%1@%2").arg(type).arg(Clock::instance().now() - t0); });
        return p;
    }
    void tap(const KitButton& button) { gui.pointer().click(GuiFixture::centreOf(button)); }
    void mark() { t0 = Clock::instance().now(); }

    GuiFixture gui;
    QStringList sent;
    qint64 t0 = 0;
};

} // namespace

TEST_F(Popups, AlertLayoutFollowsWhatItHolds)
{
    const int m = Scaler::getScaledValue(50);
    struct Case
    {
        const char* headline;
        const char* text;
    };
    for (const Case c : {Case{"Wirklich beenden?", "Alle Angaben bleiben gespeichert."}, Case{"Wirklich beenden?", ""},
                         Case{"", "Nur ein Text"}, Case{"", ""}}) {
        // The popup never joins the stage, so its layout must be complete after construction.
        PopupAlert popup(c.headline, c.text);
        EXPECT_EQ(popup.panelWidth(), Scaler::getScaledValue(540));
        const TextField& headline = *popup.headline();
        const TextField& text = *popup.text();
        EXPECT_EQ(headline.pos(), QPointF(m, m));
        // With a margin of 50 and a headline 40 high the text starts at 50 + 40 + 25 = 115,
        // without a headline at 50; dividing by 2.0 keeps the half of an odd margin.
        EXPECT_DOUBLE_EQ(text.y(), *c.headline ? m + headline.height() + m / 2.0 : m) << c.headline;
        // The row follows whatever is present above it: a text at 115 that is 30 high puts it at
        // 195, and with neither headline nor text it starts at the margin.
        const qreal row = *c.text ? text.y() + text.height() + m : (*c.headline ? headline.y() + headline.height() + m : m);
        const KitButton& cancel = *popup.cancelButton();
        const KitButton& ok = *popup.okButton();
        // The captions start and end at the margins; the tap areas reach the panel's edges.
        EXPECT_DOUBLE_EQ(cancel.mapToParent(cancel.labelField()->pos()).y(), row) << c.headline << c.text;
        EXPECT_DOUBLE_EQ(cancel.x(), 0);
        EXPECT_DOUBLE_EQ(cancel.mapToParent(cancel.labelField()->pos()).x(), m);
        EXPECT_DOUBLE_EQ(ok.x() + ok.size().width(), popup.panelWidth());
        EXPECT_EQ(popup.panelHeight(), int(row + cancel.labelField()->height() + m));
        EXPECT_EQ(popup.panelHeight(), int(cancel.y() + cancel.size().height()));
        EXPECT_EQ(cancel.label(), "Nein");
        EXPECT_EQ(ok.label(), "Ja");
    }
}

TEST_F(Popups, APopupStandsInTheVerticalCentreWhateverTheGivenY)
{
    auto& popup = open(std::make_unique<PopupAlert>("Frage", "Text"));
    const int y = Scaler::centerY() - popup.panelHeight() / 2;
    // show() and hide() return their duration in seconds, which the 1000 ms on the clock match.
    EXPECT_DOUBLE_EQ(popup.show(), 1);
    EXPECT_EQ(popup.pos(), QPointF(Scaler::stageWidth(), y));
    GuiFixture::advance(1000);
    EXPECT_EQ(popup.pos(), QPointF(Scaler::getAbs_x(500), y));
    EXPECT_DOUBLE_EQ(popup.hide(), 1);
    EXPECT_THROW(popup.hideImmediately(), ApplicationError);
}

TEST_F(Popups, TheAnswerComesAfterTheSlideOutOfTheLastTap)
{
    auto& popup = open(std::make_unique<PopupAlert>("Frage", ""));
    popup.show();
    GuiFixture::advance(1000);
    mark();
    tap(*popup.okButton());
    GuiFixture::advance(500);
    tap(*popup.cancelButton()); // still reachable while the popup slides out
    GuiFixture::advance(1500);
    // The cancel tap at 500 ms restarted the one second slide-out, so the ok is dropped and cancel
    // arrives at 1500 ms.
    EXPECT_EQ(sent, QStringList{"cancel@1500"});
    EXPECT_FALSE(popup.isVisible());

    sent.clear();
    popup.show();
    GuiFixture::advance(1000);
    mark();
    tap(*popup.okButton());
    GuiFixture::advance(300);
    tap(*popup.okButton());
    GuiFixture::advance(1500);
    EXPECT_EQ(sent, QStringList{"ok@1300"});
}

TEST_F(Popups, AHideByCodeSendsNothing)
{
    auto& popup = open(std::make_unique<PopupAlert>("Frage", "Text", "Abbrechen", "Weiter"));
    EXPECT_EQ(popup.okButton()->label(), "Weiter");
    popup.show();
    GuiFixture::advance(1000);
    popup.hide();
    GuiFixture::advance(1200);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Popups, WindowHoldsItsButtonRowAndReportsTapAndClosing)
{
    auto& popup = open(std::make_unique<PopupWindow>("", "Der Bericht wird erstellt."));
    const int m = Scaler::getScaledValue(25);
    const KitButton& close = *popup.closeButton();
    EXPECT_FALSE(close.isVisible());
    EXPECT_EQ(close.label(), "Schliessen");
    const qreal row = popup.text()->y() + popup.text()->height() + m;
    EXPECT_EQ(popup.text()->y(), m);
    EXPECT_DOUBLE_EQ(close.y(), row);
    EXPECT_DOUBLE_EQ(close.x() + close.size().width() / 2, popup.panelWidth() / 2.0);
    // The panel's height counts the button's row while the button is still hidden.
    EXPECT_EQ(popup.panelHeight(), int(row + close.size().height() + m));

    popup.show();
    GuiFixture::advance(1000);
    popup.showButton();
    mark();
    tap(close);
    GuiFixture::advance(1100);
    // The tap is reported at once, the closing when the slide-out ends a second later.
    EXPECT_EQ(sent, (QStringList{"ON_BTN_CLOSE@0", "CLOSE@1000"}));
}

TEST_F(Popups, EveryCompletedSlideOutOfAWindowSendsClose)
{
    auto& popup = open(std::make_unique<PopupWindow>("Titel", "Text"));
    popup.show();
    GuiFixture::advance(1000);
    mark();
    popup.hide();
    GuiFixture::advance(1100);
    // The window is already out of sight, yet this hide runs a full second too: 1100 + 1000 =
    // 2100.
    popup.hide();
    GuiFixture::advance(1100);
    EXPECT_EQ(sent, (QStringList{"CLOSE@1000", "CLOSE@2100"}));
    sent.clear();
    popup.show();
    GuiFixture::advance(1000);
    mark();
    popup.hide();
    GuiFixture::advance(400);
    popup.hide(); // replaces the first slide-out before it completes
    GuiFixture::advance(1100);
    EXPECT_EQ(sent, QStringList{"CLOSE@1400"});
}
