// The deferred-compensation panel with its mediator in the real context:
// the screen controller builds it, the mediator map gives it its mediator,
// and the real pension service is set up from fixture records.
#include "calculator/CalcPanelHarness.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcHelp.h"
#include "calculator/LocalPropertiesStore.h"
#include "calculator/conversion/CalcConversionListRenderer.h"
#include "calculator/conversion/ConversionCalcTotal.h"
#include "calculator/conversion/ConversionChart.h"
#include "calculator/conversion/ConversionModel.h"
#include "calculator/conversion/ConversionShadingBand.h"
#include "calculator/conversion/ConversionSideBarEvent.h"
#include "calculator/conversion/ConversionSlider.h"
#include "calculator/conversion/OffCanvasConversionLayerMediator.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "services/QuorbEvent.h"
#include "quorbmath/api/VersorgungVO.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/ScrollableList.h"

namespace {

using namespace calctest;
using CE = ConversionSideBarEvent;
using N = NavigationEvent;

// The second record makes isKapitalWandler() true. Logging in with one after the other therefore
// changes the variant, which makes the model rebuild its lists; the same record twice keeps them.
const char* const NORMAL = "single-vo2004-9104.json";
const char* const CAPITAL = "zorizad-9400-after-2058.json";

class ConversionMediatorTest : public ::testing::Test
{
protected:
    // With the flag set, opening the panel does not bring up the first-time help, which the other
    // tests would otherwise have to tap away. FirstTimeHelpOncePerDeviceAndThreePages clears it
    // again.
    void SetUp() override
    {
        h = std::make_unique<CalcPanelHarness>();
        LocalPropertiesStore().setFlag(OffCanvasConversionLayerMediator::HELP_KEY, true);
    }
    // GoogleTest calls this after the test body has returned, so local ListenerScope spies are
    // destroyed while the service they listen to still exists.
    void TearDown() override { h.reset(); }

    OffCanvasConversionLayerView& panel() const
    {
        return *static_cast<OffCanvasConversionLayerView*>(
            h->shell->get<ViewController>().viewOf(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    }
    OffCanvasConversionLayerMediator& mediator() const
    {
        return *dynamic_cast<OffCanvasConversionLayerMediator*>(h->shell->context().mediatorMap().mediatorOf(&panel()));
    }
    ConversionModel& model() const { return h->shell->get<ConversionModel>(); }
    QuorbService& service() const { return h->service(); }
    void login(const char* record) { h->login(fixture(record)); }
    void send(const QString& type) { panel().dispatchEvent(ConversionSideBarEvent(type)); }
    // Widget and panel both get the amount before the notice goes out, so a handler finds the new
    // value whichever of the two it reads.
    void moveSlider(int amount)
    {
        panel().slider()->setValue(amount);
        panel().setSliderValue(amount);
        send(CE::ON_SLIDER_CHANGE);
    }
    static QString text(const QString& id) { return WhiteLabelContext::instance().getResource(id).toString(); }
    // Looks exactly three levels below the panel, so a chart nested at another depth is not
    // counted. toGraphicsObject() gives null for plain items, and dynamic_cast turns that into
    // another null, which adds 0.
    int charts() const
    {
        int n = 0;
        for (QGraphicsItem* item : panel().childItems())
            for (QGraphicsItem* inner : item->childItems())
                for (QGraphicsItem* deeper : inner->childItems())
                    n += dynamic_cast<ConversionChart*>(deeper->toGraphicsObject()) ? 1 : 0;
        return n;
    }

    std::unique_ptr<CalcPanelHarness> h;
};

TEST_F(ConversionMediatorTest, SetUpFillsSegmentsRowsAndTheSliderFromTheService)
{
    login(NORMAL);
    ASSERT_TRUE(panel().isSetUp());
    const VersorgungVO c = service().calcDiagrammVO();
    // Ordered as the segments are for this record. The capital variant has
    // deferredCompensationCurrentPercentage() at index 2 instead of 3, so this table does not hold
    // there.
    const double shares[] = {c.svPensionPercentage(),
                             c.companyPensionPercentage(),
                             c.additionalIncomePercentage(),
                             c.deferredCompensationCurrentPercentage(),
                             c.deferredCompensationPercentage(),
                             c.versorgungsLueckePercentage()};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ((*model().chartData())[i]->value, shares[i]) << i;
    const ConversionListData& rows = *model().listData();
    EXPECT_EQ(rows[0]->value(), service().supplyTargetValue());
    EXPECT_EQ(rows[1]->value(), service().calcFutureNettoWithoutFutureDC());
    EXPECT_EQ(rows[2]->value(), service().calcFutureNettoPension());
    ASSERT_EQ(panel().rows().size(), 3u);
    EXPECT_EQ(panel().rows()[2]->valueText()->text(), CalcCurrencyFormatter::numberToEuro(rows[2]->value()));
    EXPECT_EQ(panel().sliderValue(), service().initialConversionValue());
    EXPECT_EQ(panel().slider()->value(), service().initialConversionValue());
    EXPECT_EQ(panel().slider()->minText()->text(),
              CalcCurrencyFormatter::numberToEuroWithoutComma(service().minimumDCAmount()) + " ");
    EXPECT_EQ(panel().slider()->roundValue(), service().dcSuggestionStepSize());
    const double recommended = service().getSupplyTargetClosingValue();
    // NaN means there is no recommended amount; the label then stands alone, without the space
    // that would precede the amount.
    QString expected = text("@strings/calcCCRecommendedSliderValue");
    if (!std::isnan(recommended))
        expected += " " + CalcCurrencyFormatter::numberToEuroWithoutComma(recommended);
    EXPECT_EQ(panel().recommendedText()->text(), expected);
    EXPECT_EQ(panel().gapTotal()->totalValue(), service().getSupplyTargetGapValue());
    EXPECT_TRUE(panel().slider()->knobCaption()->isVisibleTo(panel().slider()));
}

TEST_F(ConversionMediatorTest, AnotherVariantRebuildsTheListsInTheBuiltPanel)
{
    login(NORMAL);
    // Copies the pointers, not the records, so the later comparison tells whether the records are
    // the same objects, whatever their values. The copy also keeps the old records alive, so a new
    // one cannot take an old address.
    const ConversionListData first = *model().listData();
    ConversionChart* chart = panel().chart();
    h->logout();
    login(CAPITAL);
    ASSERT_TRUE(service().isKapitalWandler());
    EXPECT_NE(*model().listData(), first);
    EXPECT_EQ(panel().chart(), chart) << "no second set of elements";
    EXPECT_EQ(charts(), 1);
    ASSERT_EQ(panel().rows().size(), 3u);
    EXPECT_EQ(panel().rows()[1]->labelText()->text(), text("@strings/calcCCListItemIncomeWithoutChangeCapital"));
    EXPECT_EQ(panel().chartData(), *model().chartData());
    EXPECT_EQ(chart->chartData(), *model().chartData());
    EXPECT_EQ(panel().recommendedText()->text().left(10),
              text("@strings/calcCCRecommendedSliderValueCaptialChange").left(10));

    // Segment 3 is the past capital conversion's share, not a second copy of segment 2.
    const VersorgungVO c = service().calcDiagrammVO();
    const double gross = service().pensionsBrutto();
    // The past conversion's part of the gross pension, scaled to the percentage that the gap
    // leaves free. With 100 of 2000 gross and a gap of 20 this gives 0.05 * 80 = 4. Zero gross
    // would divide by zero, so it yields 0, as do zero future expenses.
    const double share = gross == 0 || service().totalExpensesFuture() == 0
                             ? 0
                             : service().previousKapitalWandlungAsPension() / gross * (100 - c.versorgungsLueckePercentage());
    EXPECT_DOUBLE_EQ((*model().chartData())[2]->value, c.deferredCompensationCurrentPercentage());
    EXPECT_DOUBLE_EQ((*model().chartData())[3]->value, share);

    // The same variant again keeps the records.
    const ConversionListData capital = *model().listData();
    h->logout();
    login(CAPITAL);
    EXPECT_EQ(*model().listData(), capital);
}

TEST_F(ConversionMediatorTest, NoticesOfTheNextSetUpAreNotComputedWithTheLastAmount)
{
    login(NORMAL);
    // Two steps off the record's amount, so an amount left over from this session could not pass
    // for the next one's initial value.
    moveSlider(service().initialConversionValue() + 2 * int(service().dcSuggestionStepSize()));
    h->logout();
    int financeNotices = 0;
    int rowNoticesBeforeComplete = 0;
    bool complete = false;
    ListenerScope spy;
    for (const QString& type : {QuorbEvent::INCOME_CHANGED, QuorbEvent::EXPENSES_CHANGED})
        spy.listen(service(), type, [&](const Event&) { financeNotices += complete ? 0 : 1; });
    // Notices count only until this flag turns. Row updates that follow from SETUP_COMPLETE itself
    // are expected and must find it already true.
    spy.listen(service(), QuorbEvent::SETUP_COMPLETE, [&](const Event&) { complete = true; }, 100);
    // The spies sit on the records of the first login. They can hear the second one only because
    // the same variant keeps its records; rebuilt rows would leave the count at 0 and the test
    // would prove nothing.
    for (const auto& row : *model().listData())
        spy.listen(*row, CE::ON_UPDATE_LIST_ITEM, [&](const Event&) { rowNoticesBeforeComplete += complete ? 0 : 1; });
    h->login(fixture(NORMAL), fixture("single-vo2004-9104.progress"));
    // Guards the zero below: without such notices during set-up there would be nothing that could
    // have changed a row early.
    EXPECT_GT(financeNotices, 0) << "the set-up sends notices of its own";
    EXPECT_EQ(rowNoticesBeforeComplete, 0);
    EXPECT_EQ(panel().sliderValue(), service().initialConversionValue());
}

TEST_F(ConversionMediatorTest, KnobCaptionShowsOnlyAtTheRecordsAmount)
{
    login(NORMAL);
    const int initial = service().initialConversionValue();
    const int step = int(service().dcSuggestionStepSize());
    moveSlider(initial + step);
    EXPECT_FALSE(panel().slider()->knobCaption()->isVisibleTo(panel().slider()));
    // The same amount again changes no row.
    int notices = 0;
    // Attached after the first move, so only the repeated one is counted. The slider notice still
    // goes out; the rows stay silent because each gets the value it already has. A NaN value would
    // be announced again even when unchanged.
    ListenerScope spy;
    for (const auto& row : *model().listData())
        spy.listen(*row, CE::ON_UPDATE_LIST_ITEM, [&](const Event&) { ++notices; });
    moveSlider(initial + step);
    EXPECT_EQ(notices, 0);
    moveSlider(initial);
    EXPECT_TRUE(panel().slider()->knobCaption()->isVisibleTo(panel().slider()));
}

TEST_F(ConversionMediatorTest, OpeningHidingAndClosing)
{
    login(NORMAL);
    // Recording starts before the first switch, so the count of 1 at the end covers the whole
    // test: hiding the panel by switching to another overlay must not announce a close.
    h->shell->record(N::OFFCANVAS_CLOSED);
    h->shell->send(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    EXPECT_TRUE(panel().isVisible());
    h->shell->send(N::switchTo(N::TARGET_DASHBOARD));
    EXPECT_TRUE(panel().isVisible()) << "the dashboard lies beneath the panel";
    h->shell->send(N::switchTo(N::TARGET_CALCULATOR_OVERLAY));
    EXPECT_FALSE(panel().isVisible());

    h->shell->send(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    send(CE::ON_CLOSE_BTN_CLICK);
    EXPECT_EQ(h->shell->count(N::OFFCANVAS_CLOSED), 1);
    if (panel().isSmartphone()) {
        EXPECT_FALSE(panel().isVisible());
    }
}

TEST_F(ConversionMediatorTest, FirstTimeHelpOncePerDeviceAndThreePages)
{
    // Undoes what SetUp() stored and has to come before the panel opens, as the opening decides
    // whether the help appears.
    LocalPropertiesStore().setFlag(OffCanvasConversionLayerMediator::HELP_KEY, false);
    login(NORMAL);
    h->shell->send(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    ASSERT_NE(panel().help(), nullptr) << "the first opening on this device";
    EXPECT_EQ(mediator().helpPageIndex(), 0);
    send(CE::ON_HELP_OVERLAY_CLICK);
    send(CE::ON_HELP_OVERLAY_CLICK);
    EXPECT_NE(panel().help(), nullptr);
    send(CE::ON_HELP_OVERLAY_CLICK);
    EXPECT_EQ(panel().help(), nullptr) << "the third tap closes the help";

    h->logout();
    // The stored flag belongs to the device, so a different login gets no automatic help. The help
    // button ignores it and starts at page 0 again.
    login(CAPITAL);
    h->shell->send(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    EXPECT_EQ(panel().help(), nullptr) << "another user on the same device";
    send(CE::ON_HELP_BTN_CLICK);
    EXPECT_EQ(mediator().helpPageIndex(), 0);
    EXPECT_NE(panel().help(), nullptr);
}

TEST_F(ConversionMediatorTest, InfoOverlayHighlightsTheTappedRow)
{
    login(NORMAL);
    h->shell->send(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    // The first row carries an info text; a row without one takes no taps, so front() could not be
    // swapped for just any row.
    CalcConversionListRenderer* row = panel().rows().front();
    row->dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
    ASSERT_NE(panel().help(), nullptr);
    EXPECT_NE(panel().blurredOverlay(), nullptr);
    send(CE::ON_INFO_OVERLAY_CLICK);
    EXPECT_EQ(panel().help(), nullptr);
    // An id without a row: the overlay alone, which a tap closes.
    panel().dispatchEvent(ConversionSideBarEvent(CE::ON_INFO_ICON_CLICK, false, {{"id", -5}, {"infoText", "x"}}));
    ASSERT_NE(panel().help(), nullptr);
    send(CE::ON_INFO_OVERLAY_CLICK);
    EXPECT_EQ(panel().help(), nullptr);
}

TEST_F(ConversionMediatorTest, ScrollingAreaIsCutToTheRoomAndShadedOnlyThen)
{
    // 2000 leaves room for the rows, 400 does not. The stage is sized before the login and the
    // rebuild, so both lay out against the new height.
    for (const double height : {2000.0, 400.0}) {
        panel().stage()->setStageSize(QSizeF(390, height));
        login(NORMAL);
        panel().setListData(*model().listData()); // the same list does not rebuild
        const ConversionListData rebuilt(model().listData()->begin(), model().listData()->end());
        // The same list is ignored, so the panel is emptied first; the copy then counts as a new
        // list and the scrolling area is measured again.
        panel().setListData({});
        panel().setListData(rebuilt);
        ScrollableList* area = panel().scrollableList();
        ASSERT_NE(area, nullptr);
        const bool scrolls = height < 1000;
        EXPECT_EQ(area->enabled(), scrolls) << height;
        EXPECT_EQ(panel().shadingBands().size(), scrolls ? 2u : 0u) << height;
        if (scrolls) {
            // The cut area must end no lower than the top of the gap total; one unit is allowed
            // for rounding.
            EXPECT_LE(area->y() + area->boundsHeight(), panel().gapTotal()->y() + 1);
        }
    }
}

} // namespace
