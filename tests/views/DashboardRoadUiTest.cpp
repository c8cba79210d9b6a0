// A demo user's way through the logged-in app in a phone's window at a
// phone's density (326 dpi, so the menu is taller than the window): the
// dashboard with its carousel on the clock, the tiles, every menu entry and
// the header's button on each screen.
#include "support/AppWindowFixture.h"

#include "shell/NetworkOverride.h"

#include "platform/EventBus.h"
#include "platform/ListenerScope.h"

#include <QDir>
#include <QTemporaryDir>
#include "shell/APIDataModel.h"
#include "views/ChangePasswordView.h"
#include "views/DashboardView.h"
#include "views/components/dashboard/LargeDashboardItem.h"
#include "views/components/dashboard/ScrollableStage.h"
#include "views/components/dashboard/SmallDashboardItem.h"

namespace {

using N = NavigationEvent;

const QString PASSWORD = QStringLiteral("Sonnenblume#2024");

class DashboardRoadUiTest : public AppWindowFixture
{
protected:
    void SetUp() override { startApp(DimensionsUtil::BASELINE_MOBILE_DPI); }

    void loginToTheDashboard()
    {
        ASSERT_TRUE(waitForTheNextSecond());
        login(PASSWORD);
        ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
        runFor(2500); // the fade-in
    }
    DashboardView& dashboard() const { return screen<DashboardView>(N::TARGET_DASHBOARD); }
    void record(const QString& type)
    {
        listeners.listen(app->context().bus(), type, [this, type](const Event&) { heard << type; });
    }
    // Back to the dashboard with the header's button (cross or back arrow).
    void headerHome()
    {
        ASSERT_TRUE(header()->isVisible());
        ASSERT_FALSE(header()->button()->showsBurger());
        tap(*header()->button());
        ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
        runFor(300);
    }

    ListenerScope listeners;
    QStringList heard;
};

TEST_F(DashboardRoadUiTest, DemoUserWalksTheDashboardTheMenuAndTheHeader)
{
    registerDemoUser(PASSWORD);
    EXPECT_FALSE(header()->isVisible()) << "no header on the login form";
    loginToTheDashboard();
    ASSERT_TRUE(header()->isVisible());
    EXPECT_TRUE(header()->button()->showsBurger());

    // The carousel advances on the clock, and a quick flick moves it too.
    ScrollableStage& carousel = *dashboard().carousel();
    const int first = carousel.currentID();
    runFor(8000 + 1200);
    EXPECT_EQ(carousel.currentID(), (first + 1) % ScrollableStage::MAX_ITEMS);
    const QPoint flickFrom = *pointer->visiblePoint(carousel) + QPoint(80, 0);
    pointer->drag(flickFrom, flickFrom - QPoint(160, 0), 4, 16);
    runFor(1000);
    EXPECT_EQ(carousel.currentID(), (first + 2) % ScrollableStage::MAX_ITEMS);

    // The wizard's package is not on the device: its tile asks for the download.
    record(N::SHOW_ASSET_SYNC_DIALOG);
    record(N::SHOW_VIDEO_SYNC_DIALOG);
    ASSERT_TRUE(dashboard().wizardLocked());
    tap(*dashboard().tile(DashboardView::Wizard));
    runFor(400);
    EXPECT_EQ(heard, QStringList{N::SHOW_ASSET_SYNC_DIALOG});

    // Packaged pages and the PDF screen, each left by the header's button.
    struct Entry
    {
        const char* label;
        quint32 target;
        const char* page;
        bool backFace;
    };
    for (const Entry& e : {Entry{"Meine Berechnungen", N::TARGET_OPEN_PDF, "", false},
                           Entry{"Berechnungsgrundlagen", N::TARGET_LOCAL_WEBVIEW, "grundlagen", true},
                           Entry{"Nutzungshinweise", N::TARGET_LOCAL_WEBVIEW, "nutzung", true},
                           Entry{"Impressum / Kontakt", N::TARGET_LOCAL_WEBVIEW, "impressum", true},
                           Entry{"Datenschutzerklärung", N::TARGET_LOCAL_WEBVIEW, "datenschutz", true}}) {
        SCOPED_TRACE(e.label);
        chooseFromMenu(e.label);
        ASSERT_TRUE(waitForScreen(e.target));
        if (*e.page) {
            EXPECT_EQ(app->context().injector().get<APIDataModel>().localHTMLFileID(), e.page);
        }
        EXPECT_EQ(header()->button()->showsBack(), e.backFace);
        EXPECT_EQ(header()->button()->showsClose(), !e.backFace);
        headerHome();
        EXPECT_TRUE(header()->button()->showsBurger());
    }

    // "Start" leads to the dashboard itself.
    chooseFromMenu("Start");
    runFor(300);
    EXPECT_EQ(shown(), qint32(N::TARGET_DASHBOARD));

    // A glossary page from its column: without a network the dashboard and
    // a hint, with one the web view.
    {
        const NetworkOverride offline(false);
        chooseFromMenu("Altersrente", "Rentenlexikon");
        runFor(300);
        EXPECT_EQ(shown(), qint32(N::TARGET_DASHBOARD));
        EXPECT_FALSE(alerts().isEmpty());
        closeAllDialogs();
    }
    {
        const NetworkOverride online(true);
        chooseFromMenu("Altersrente", "Rentenlexikon");
        runFor(300);
        ASSERT_EQ(shown(), qint32(N::TARGET_WEBVIEW_WIKI));
        EXPECT_TRUE(alerts().isEmpty());
        EXPECT_TRUE(header()->button()->showsBack());
        headerHome();
    }

    // A video while the video package is missing asks for its download.
    chooseFromMenu("Versorgungslücke", "Beratungsvideos");
    runFor(300);
    EXPECT_TRUE(heard.contains(N::SHOW_VIDEO_SYNC_DIALOG));
    EXPECT_EQ(shown(), qint32(N::TARGET_DASHBOARD));

    // The last row lies below the window at this density: reached by scrolling.
    chooseFromMenu("Ausloggen");
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    EXPECT_FALSE(header()->isVisible());

    loginToTheDashboard();
    chooseFromMenu("Passwort ändern");
    ASSERT_TRUE(waitForScreen(N::TARGET_CHANGE_PASSWORD));
    EXPECT_FALSE(header()->isVisible()) << "the change form keeps its logo uncovered";
    EXPECT_TRUE(screen<ChangePasswordView>(N::TARGET_CHANGE_PASSWORD).isOnStage());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

// The packaged files without the menu file: the post-login set-up fails at
// its menu step.
class MenuFileMissingUiTest : public DashboardRoadUiTest
{
protected:
    void SetUp() override
    {
        const QDir packaged(qEnvironmentVariable("QUORB_ASSET_DIR", QStringLiteral(QUORB_SOURCE_ASSET_DIR)));
        ASSERT_TRUE(assets.isValid());
        const QDir copy(assets.path());
        for (const QFileInfo& entry : packaged.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(), copy.filePath(entry.fileName()));
        QFile::remove(copy.filePath("velmora"));
        copy.mkdir("velmora");
        for (const QFileInfo& entry : QDir(packaged.filePath("velmora")).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.fileName() != APIDataModel::MENU_DATA_FILENAME)
                QFile::link(entry.absoluteFilePath(), copy.filePath("velmora/" + entry.fileName()));
        previousAssets = qgetenv("QUORB_ASSET_DIR");
        qputenv("QUORB_ASSET_DIR", assets.path().toUtf8());
        DashboardRoadUiTest::SetUp();
    }
    void TearDown() override
    {
        DashboardRoadUiTest::TearDown();
        qputenv("QUORB_ASSET_DIR", previousAssets);
    }

    QTemporaryDir assets;
    QByteArray previousAssets;
};

// After the alert the dashboard shows and works, its locked tile asks for
// the download, and the menu's essential rows lead out and to the password.
TEST_F(MenuFileMissingUiTest, AFailedSetUpStepLeavesTheDashboardAndTheWayOut)
{
    registerDemoUser(PASSWORD);
    loginToTheDashboard();
    EXPECT_TRUE(alerts().contains(WhiteLabelContext::instance().getString("@strings/postLoginSetupErrorText")))
        << alerts().join(" | ").toStdString();
    closeAllDialogs();
    EXPECT_DOUBLE_EQ(dashboard().largeTile()->alpha(), 1.0) << "faded in";
    record(N::SHOW_ASSET_SYNC_DIALOG);
    tap(*dashboard().tile(DashboardView::Wizard));
    runFor(400);
    EXPECT_EQ(heard, QStringList{N::SHOW_ASSET_SYNC_DIALOG}) << "the locked tile still answers";

    chooseFromMenu("Ausloggen");
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    loginToTheDashboard();
    closeAllDialogs();
    chooseFromMenu("Passwort ändern");
    ASSERT_TRUE(waitForScreen(N::TARGET_CHANGE_PASSWORD));
}

} // namespace
