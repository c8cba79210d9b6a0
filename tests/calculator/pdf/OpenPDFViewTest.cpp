// The my-calculations screen in the real context: its two states as the
// report's flag gives them, the block's scaling on the stage, and the open
// button handing the report's file to the desktop's launcher.
#include "calculator/CalcPanelHarness.h"

#include "calculator/pdf/OpenPDFView.h"
#include "calculator/pdf/PDFDataModel.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/DeviceUtil.h"
#include "shell/StringUtil.h"
#include "shell/ViewController.h"
#include "shell/components/UIStateButton.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

using N = NavigationEvent;

// The desktop's launcher as the platform offers it: a program "xdg-open"
// first on the path, which notes the file it is given and answers as a
// desktop with a viewer (0) or without one (3) does. Without an exit code
// the path holds no launcher at all.
class Launcher
{
public:
    // The old PATH is saved in the initialiser list, before the body overwrites it. The script has
    // to be complete and executable by the time the screen starts it.
    explicit Launcher(std::optional<int> exitCode) : _previousPath(qgetenv("PATH"))
    {
        if (exitCode) {
            QFile script(_dir.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            // QString::arg fills %1 with the log's path and %2 with the exit code and leaves
            // printf's %s alone. With exit code 3 the script's last line reads "exit 3". Each call
            // appends one line, so repeated openings would show.
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                             .arg(log(), QString::number(*exitCode))
                             .toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // With a script, its folder goes in front and the old path stays behind it. Without one,
        // the path is the empty temporary folder alone, so a launcher installed on the machine
        // cannot be found either.
        qputenv("PATH", exitCode ? (_dir.path() + ':').toUtf8() + _previousPath : _dir.path().toUtf8());
    }
    ~Launcher() { qputenv("PATH", _previousPath); }
    QString log() const { return _dir.filePath(QStringLiteral("opened.log")); }
    // A missing log means the script never ran and gives an empty list. Otherwise each line is one
    // opening; skipping empty parts drops the piece after the last newline.
    QStringList opened() const
    {
        QFile file(log());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    // Removed with the Launcher, log included, so opened() has to be read while the Launcher is
    // alive.
    QTemporaryDir _dir;
    QByteArray _previousPath;
};

class OpenPDFViewTest : public ::testing::Test
{
protected:
    // The cast is unchecked: it relies on the view registered for this target being an
    // OpenPDFView. The tests call show() first.
    OpenPDFView& screen() const
    {
        return *static_cast<OpenPDFView*>(harness.shell->get<ViewController>().viewOf(N::TARGET_OPEN_PDF));
    }
    void show()
    {
        // Advancing the clock by hand lets the switch run to its end without real waiting.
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
    // The launcher answers from another process: the event loop hears it.
    void waitForTheLauncher()
    {
        // Real milliseconds, unlike Clock, because another process is awaited. The loop ends at
        // the first alert, when no process is left, or after five seconds, so a launcher that
        // hangs cannot block the run.
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired() && harness.shell->count(ApplicationMessageEvent::SHOW_ALERT) == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!launcherRunning())
                break;
        }
        QCoreApplication::processEvents();
    }
    static bool launcherRunning()
    {
        // Finds the launcher as a QProcess anywhere below the application object. A process with
        // another parent would go unnoticed, and the wait would end after its first turn.
        return !QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
    }
    QString aReport()
    {
        const QString file =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("eva_pdf.pdf");
        // Opening a file for writing does not create missing folders.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The header alone will do: the launcher script notes the path and does not read the file.
        out.write("%PDF-1.4\n");
        out.close();
        harness.shell->get<PDFDataModel>().setPdfGenerated(true);
        harness.shell->get<PDFDataModel>().setFile(file);
        return file;
    }

    calctest::CalcPanelHarness harness;
};

TEST_F(OpenPDFViewTest, WithoutAReportTheGreyButtonOpensNothing)
{
    // A launcher that would succeed is in place, so an empty log is the button's doing and not the
    // desktop's.
    const Launcher launcher(0);
    show();
    EXPECT_TRUE(screen().attentionIcon()->isVisible());
    EXPECT_FALSE(screen().fileIcon()->isVisible());
    EXPECT_EQ(screen().contentText()->text(), text("@strings/openPDFContentNotExistingLabel"));
    EXPECT_EQ(screen().openButton()->backgroundColor(), 0xCCCCCCu);
    tapButton();
    waitForTheLauncher();
    EXPECT_TRUE(launcher.opened().isEmpty());
}

TEST_F(OpenPDFViewTest, WithAReportTheButtonOpensTheFile)
{
    const Launcher launcher(0);
    harness.shell->record(ApplicationMessageEvent::SHOW_ALERT);
    const QString file = aReport();
    show();
    EXPECT_TRUE(screen().fileIcon()->isVisible());
    EXPECT_FALSE(screen().attentionIcon()->isVisible());
    EXPECT_EQ(screen().contentText()->text(), text("@strings/openPDFContentExistingLabel"));
    EXPECT_TRUE(screen().openButton()->enabled());
    tapButton();
    waitForTheLauncher();
    // The list holds exactly one entry, so this also checks that one tap opens the file once.
    EXPECT_EQ(launcher.opened(), QStringList{QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())});
    EXPECT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 0);
}

// When nothing opens the report, the user learns where it lies.
TEST_F(OpenPDFViewTest, WhenNoProgramOpensTheReportAnAlertNamesItsFolder)
{
    // In the first case the process starts and answers 3, in the second it cannot start at all.
    // Both have to end in the same alert.
    const struct
    {
        const char* desktop;
        std::optional<int> launcherExit;
    } desktops[] = {{"a launcher without a viewer", 3}, {"no launcher", std::nullopt}};
    harness.shell->record(ApplicationMessageEvent::SHOW_ALERT);
    for (const auto& desktop : desktops) {
        // Lives for one pass, so PATH is restored before the next Launcher saves it.
        const Launcher launcher(desktop.launcherExit);
        // Emptied so that the count of 1 below belongs to this pass alone.
        harness.shell->heard.clear();
        const QString file = aReport();
        show();
        tapButton();
        waitForTheLauncher();
        // Has to be an ASSERT: back() on an empty list would be undefined behaviour.
        ASSERT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 1) << desktop.desktop;
        const auto& alert = static_cast<const ApplicationMessageEvent&>(*harness.shell->heard.back());
        const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
        EXPECT_EQ(alert.message(), StringUtil::format(text("@strings/openPDFNotOpenedMessage"), folder))
            << desktop.desktop;
        EXPECT_TRUE(alert.message().contains(folder)) << desktop.desktop;
        // The expected text comes from the same format call, so a placeholder left unfilled on
        // both sides would pass the comparison above. This check catches it.
        EXPECT_FALSE(alert.message().contains("%1s")) << desktop.desktop;
    }
}

TEST_F(OpenPDFViewTest, BlockShrinksOnNarrowStagesAndNeverGrows)
{
    show();
    // The block's full size and the stage width it shrinks below: phone
    // builds draw it at 481/641 below 640 pixels, tablet builds at 1 below 2048.
    const bool phone = DeviceUtil::hasSmartphoneDisplay();
    const qreal full = phone ? 481.0 / 641.0 : 1.0;
    const qreal base = phone ? 640.0 : 2048.0;
    // On a phone the widths 320, 640 and 1280 give about 0.375, 0.750 and 0.750; on a tablet 1024,
    // 2048 and 4096 give 0.5, 1 and 1.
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
    // Closing the menu and choosing an item both have to bring the screen back. The second pass
    // starts from the 0 the first one ended on.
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

