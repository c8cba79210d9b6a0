// The my-calculations screen in the real context: its two states as the
// report's flag gives them, the block's scaling on the stage, and the open
// button handing the report's file address to the system's handler.
#include "calculator/CalcPanelHarness.h"

#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/PDFDataModel.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DeviceUtil.h"
#include "shell/ViewController.h"
#include "shell/components/UIStateButton.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

using N = NavigationEvent;

// Catches what the platform would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

class OpenPDFViewTest : public ::testing::Test
{
protected:
    OpenPDFView& screen() const
    {
        return *static_cast<OpenPDFView*>(harness.shell->get<ViewController>().viewOf(N::TARGET_OPEN_PDF));
    }
    void show()
    {
        harness.shell->send(N::switchTo(N::TARGET_OPEN_PDF));
        Clock::instance().advance(2000);
    }
    void tapButton()
    {
        UIStateButton& button = *screen().openButton();
        button.dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN, {}, {}));
        button.dispatchEvent(PointerEvent(PointerEvent::MOUSE_UP, {}, {}));
        button.dispatchEvent(PointerEvent(PointerEvent::CLICK, {}, {}));
    }
    static QString text(const char* id) { return WhiteLabelContext::instance().getString(QLatin1String(id)); }

    calctest::CalcPanelHarness harness;
    UrlCatcher catcher;
};

TEST_F(OpenPDFViewTest, WithoutAReportTheGreyButtonOpensNothing)
{
    show();
    EXPECT_TRUE(screen().attentionIcon()->isVisible());
    EXPECT_FALSE(screen().fileIcon()->isVisible());
    EXPECT_EQ(screen().contentText()->text(), text("@strings/openPDFContentNotExistingLabel"));
    EXPECT_EQ(screen().openButton()->backgroundColor(), 0xCCCCCCu);
    tapButton();
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(OpenPDFViewTest, WithAReportTheButtonOpensTheFile)
{
    const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("eva_pdf.pdf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("%PDF-1.4\n");
    out.close();
    harness.shell->get<PDFDataModel>().setPdfGenerated(true);
    harness.shell->get<PDFDataModel>().setFile(file);
    show();
    EXPECT_TRUE(screen().fileIcon()->isVisible());
    EXPECT_FALSE(screen().attentionIcon()->isVisible());
    EXPECT_EQ(screen().contentText()->text(), text("@strings/openPDFContentExistingLabel"));
    EXPECT_TRUE(screen().openButton()->enabled());
    tapButton();
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(file));
}

TEST_F(OpenPDFViewTest, BlockShrinksOnNarrowStagesAndNeverGrows)
{
    show();
    // The block's full size and the stage width it shrinks below: phone
    // builds draw it at 481/641 below 640 pixels, tablet builds at 1 below 2048.
    const bool phone = DeviceUtil::hasSmartphoneDisplay();
    const qreal full = phone ? 481.0 / 641.0 : 1.0;
    const qreal base = phone ? 640.0 : 2048.0;
    for (const auto& [width, scale] : {std::pair{base / 2, 0.5 * full}, std::pair{base, full}, std::pair{base * 2, full}}) {
        harness.shell->stage().setStageSize(QSizeF(width, 844));
        EXPECT_NEAR(screen().content()->scaleX(), scale, 1e-9) << width;
        EXPECT_NEAR(screen().openButton()->width(), screen().content()->width(), 0.5) << width;
        EXPECT_EQ(screen().openButton()->x(), screen().content()->x()) << width;
    }
}

TEST_F(OpenPDFViewTest, SlidesAsideWithTheMainMenuAndBack)
{
    show();
    const double stageW = screen().stage()->stageWidth();
    // The menu lies on the left in the brand's options.
    const double distance = DeviceUtil::hasSmartphoneDisplay() ? stageW / 1.25 : stageW / 4;
    for (const QString& back : {N::HIDE_MAIN_MENU, N::MENU_ITEM_CLICKED}) {
        harness.shell->send(NavigationEvent(N::SHOW_MAIN_MENU));
        Clock::instance().advance(1000);
        EXPECT_DOUBLE_EQ(screen().x(), distance);
        harness.shell->send(NavigationEvent(back));
        Clock::instance().advance(1000);
        EXPECT_DOUBLE_EQ(screen().x(), 0) << qPrintable(back);
    }
}

} // namespace

#include "OpenPDFViewTest.moc"
