// The app in a window of another size and shape than the build's stage: a
// demo user registers, logs in, opens the menu and the calculator, all
// through the window, and each screen shows whole, scaled evenly into the
// window between plain bars.
#include "support/AppWindowFixture.h"
#include "support/PictureDifference.h"

#include "shell/Screenshot.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/DashboardItem.h"

#include <algorithm>

namespace {

using N = NavigationEvent;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

class WindowSizeUiTest : public AppWindowFixture, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override { startApp(std::nullopt, GetParam()); }

    // The stage's whole picture, scaled evenly, fills the window along one
    // side and stands centred along the other, black bars beside it.
    void expectShownWhole(const char* screenName)
    {
        SCOPED_TRACE(screenName);
        runFor(100);
        const QSize area = window->viewport()->size();
        ASSERT_EQ(area, GetParam()) << "the app kept the window's size";
        const QSizeF stage = app->appStage().stageSize();
        const QRect shown = window->mapFromScene(QRectF(QPointF(), stage)).boundingRect();
        const qreal scale = std::min(area.width() / stage.width(), area.height() / stage.height());
        EXPECT_NEAR(shown.width(), stage.width() * scale, 2);
        EXPECT_NEAR(shown.height(), stage.height() * scale, 2);
        EXPECT_NEAR(shown.left(), area.width() - 1 - shown.right(), 2) << "centred across";
        EXPECT_NEAR(shown.top(), area.height() - 1 - shown.bottom(), 2) << "centred down";

        const QImage picture = window->grab().toImage();
        const QImage own = Screenshot::ofStage(app->appStage())
                               .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(picture.format());
        const PictureDifference apart = pictureDifference(picture.copy(shown), own, 64);
        EXPECT_LT(apart.share, 0.03) << "the window shows the stage's own picture";
        const QPoint beside = shown.left() > 2 ? QPoint(0, area.height() / 2) : QPoint(area.width() / 2, 0);
        if (shown.left() > 2 || shown.top() > 2) {
            EXPECT_EQ(picture.pixel(beside), qRgb(0, 0, 0)) << "a plain bar beside the stage";
        }
    }
};

TEST_P(WindowSizeUiTest, EveryScreenShowsWholeAndTakesTheUsersInput)
{
    ASSERT_TRUE(waitForScreen(N::TARGET_AUTH_USER));
    expectShownWhole("invite code");
    registerDemoUser(PASSWORD);
    expectShownWhole("login");
    ASSERT_TRUE(waitForTheNextSecond());
    login(PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(2500); // the fade-in
    expectShownWhole("dashboard");

    openMenu();
    expectShownWhole("menu");
    tap(*header()->button());
    runFor(400);

    auto& dashboard = screen<DashboardView>(N::TARGET_DASHBOARD);
    tap(*dashboard.tile(DashboardView::Calculator));
    runFor(1500);
    DisplayObject* calculator = screens().viewOf(N::TARGET_CALCULATOR_OVERLAY);
    ASSERT_TRUE(calculator && calculator->isVisible());
    expectShownWhole("calculator");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeUiTest, ::testing::Values(QSize(700, 1000), QSize(1200, 700)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
