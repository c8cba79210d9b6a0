// The deferred-compensation panel in the real app window: a demo user whose
// closing amount lies inside the slider's bounds logs in and opens the panel.
// At the record's amount the recommended text, the rows and the gap show
// quorb-calc's figures for the same record and today; dragging the grabber
// through the window, with the clock stepped, to the recommended amount
// shows a surplus there and a gap one step lower.
#include "support/AppWindowFixture.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/CalcHelp.h"
#include "calculator/conversion/CalcConversionListRenderer.h"
#include "calculator/conversion/ConversionCalcTotal.h"
#include "calculator/conversion/ConversionSlider.h"
#include "calculator/conversion/OffCanvasConversionLayerView.h"
#include "calculator/renderer/IconButton.h"
#include "platform/EventBus.h"
#include "platform/ListenerScope.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"
#include "shell/DeviceUtil.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>

namespace {

using N = NavigationEvent;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

class ConversionUiTest : public AppWindowFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    QuorbService& service() const { return app->context().injector().get<QuorbService>(); }
    OffCanvasConversionLayerView& panel() const
    {
        return screen<OffCanvasConversionLayerView>(N::TARGET_CONVERSION_CALCULATOR_OVERLAY);
    }
    QJsonObject calcFigures(const QString& loginName) const
    {
        QFile users(ResourceConfig::defaultAssetRoot() + "/velmora/demo-users.json");
        EXPECT_TRUE(users.open(QIODevice::ReadOnly));
        const QJsonObject record = QJsonDocument::fromJson(users.readAll()).object().value(loginName).toObject();
        const QString recordFile = storage.filePath("record.json");
        QFile out(recordFile);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(record).toJson());
        out.close();
        QProcess calc;
        calc.start(QStringLiteral(QUORB_CALC_TOOL),
                   {"--today", Today::today().toDate().toString("dd.MM.yyyy"), recordFile});
        EXPECT_TRUE(calc.waitForFinished(60000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
    }
    // The window point where the grabber stands at that raw amount.
    QPoint grabberPointFor(double amount) const
    {
        ConversionSlider& s = *panel().slider();
        const double r = s.grabber()->y(); // the grabber's centre lies on the track's line
        const double length = s.width() / s.scaleX() - 2 * r;
        const double n = (amount - s.min()) / (s.max() - s.min());
        return window->mapFromScene(s.mapToScene(QPointF(r + length * n, r)));
    }
    // Presses the grabber and moves it in small steps until the slider
    // stands at the amount, then lets go.
    // Drags the grabber to `amount`, or with `below` to the nearest amount
    // under it that a pixel reaches: on a short track one pixel can span
    // more than one step.
    void dragTo(double amount, bool below = false)
    {
        ConversionSlider& s = *panel().slider();
        QPoint at = window->mapFromScene(s.grabber()->mapToScene(QPointF(0, 0)));
        pointer->press(at);
        runFor(32);
        const double step = s.roundValue();
        const QPoint target = grabberPointFor(amount - step / 2 + 0.5);
        const int moves = 20;
        const QPoint from = at;
        for (int i = 1; i <= moves; ++i) {
            at = from + (target - from) * i / moves;
            pointer->move(at);
            runFor(48);
        }
        const auto reached = [&] { return below ? s.value() < amount + step : s.value() == amount; };
        for (int nudge = 0; nudge < 40 && !reached(); ++nudge) {
            at.rx() += s.value() < amount ? 1 : -1;
            pointer->move(at);
            runFor(48);
        }
        runFor(100); // past the slider's notice interval
        pointer->release(at);
        runFor(100);
    }
};

TEST_P(ConversionUiTest, FiguresAtTheRecordsAmountAndAtTheDraggedRecommendedAmount)
{
    const QString loginName = QString::fromLatin1(GetParam());
    registerDemoUser(PASSWORD, loginName);
    ASSERT_TRUE(waitForTheNextSecond());
    login(PASSWORD, loginName);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(500);
    app->context().bus().dispatchEvent(N::switchTo(N::TARGET_CONVERSION_CALCULATOR_OVERLAY));
    runFor(800);
    ASSERT_TRUE(panel().isVisible());
    ASSERT_NE(panel().help(), nullptr) << "the first opening shows the help";
    for (int i = 0; i < 3 && panel().help(); ++i)
        tap(*panel().help());
    ASSERT_EQ(panel().help(), nullptr);
    runFor(1200);

    const QJsonObject f = calcFigures(loginName);
    const double recommended = f.value("getSupplyTargetClosingValue").toDouble(std::nan(""));
    ASSERT_FALSE(std::isnan(recommended)) << "the user's closing amount lies inside the bounds";
    ASSERT_GT(recommended, f.value("minimumDCAmount").toDouble());
    ASSERT_LT(recommended, f.value("maximumDCAmount").toDouble());
    const bool capital = f.value("isKapitalWandler").toBool();
    EXPECT_EQ(capital, loginName == "claudia_rossbach");
    const QString label = capital ? QStringLiteral("@strings/calcCCRecommendedSliderValueCaptialChange")
                                  : QStringLiteral("@strings/calcCCRecommendedSliderValue");
    EXPECT_EQ(panel().recommendedText()->text(), WhiteLabelContext::instance().getResource(label).toString() + " "
                                                     + CalcCurrencyFormatter::numberToEuroWithoutComma(recommended));
    const char* rowKeys[] = {"supplyTargetValue", "calcFutureNettoWithoutFutureDC", "calcFutureNettoPension"};
    ASSERT_EQ(panel().rows().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel().rows()[i]->valueText()->text(), CalcCurrencyFormatter::numberToEuro(f.value(rowKeys[i]).toDouble()))
            << rowKeys[i];
    const double gap = f.value("getSupplyTargetGapValue").toDouble();
    EXPECT_EQ(panel().gapTotal()->totalSumLabel()->text(), CalcCurrencyFormatter::numberToEuro(gap == 0 ? 0 : -gap));
    EXPECT_EQ(panel().sliderValue(), f.value("initialConversionValue").toInt());

    // Dragged to the recommended amount: no gap there, a gap one step lower.
    dragTo(recommended);
    ASSERT_EQ(panel().sliderValue(), int(recommended));
    EXPECT_EQ(service().getSupplyTargetClosingValue(), recommended);
    EXPECT_LE(panel().gapTotal()->totalValue(), 0);
    EXPECT_FALSE(panel().gapTotal()->totalSumLabel()->text().startsWith('-'));
    const double step = panel().slider()->roundValue();
    dragTo(recommended - step, true);
    ASSERT_LT(panel().sliderValue(), int(recommended));
    ASSERT_GE(panel().sliderValue(), int(recommended - 2 * step));
    EXPECT_GT(panel().gapTotal()->totalValue(), 0);
    EXPECT_TRUE(panel().gapTotal()->totalSumLabel()->text().startsWith('-'));

    // The help button starts the three pages again; the close button closes.
    tap(*panel().helpButton());
    ASSERT_NE(panel().help(), nullptr);
    for (int i = 0; i < 3 && panel().help(); ++i)
        tap(*panel().help());
    EXPECT_EQ(panel().help(), nullptr);
    runFor(1200);
    int closed = 0;
    ListenerScope listeners;
    listeners.listen(app->context().bus(), N::OFFCANVAS_CLOSED, [&](const Event&) { ++closed; });
    tap(*panel().closeHitArea());
    runFor(500);
    EXPECT_EQ(closed, 1);
    // Phones hide the closed panel; tablets leave it slid out beside the stage.
    if (DeviceUtil::hasSmartphoneDisplay()) {
        EXPECT_FALSE(panel().isVisible());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoUsers, ConversionUiTest, ::testing::Values("testcase14", "claudia_rossbach"));

} // namespace
