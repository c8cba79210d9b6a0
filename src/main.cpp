#include "FirstScreenProbe.h"
#include "QuorbSubsystems.h"
#include "platform/Clock.h"
#include "platform/GuardedApplication.h"
#include "platform/HeapPolicy.h"
#include "platform/NativeCrypto.h"
#include "platform/StageView.h"
#include "shell/QuorbApplication.h"
#include "shell/Screenshot.h"

#include "platform/ListenerScope.h"
#include "platform/Stage.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/login/LoginViewBase.h"

#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Runs that show nothing to a user: a screenshot, or a start-up measurement.
bool runsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 || std::strcmp(argv[i], "--exit-after-booting") == 0
            || std::strcmp(argv[i], "--report-first-screen") == 0)
            return true;
    }
    return false;
}

constexpr int EXIT_BOOT_STOPPED = 3;

struct Options
{
    QString screenshotFile;
    int screenshotAfterMs = 2000;
    bool exitAfterBooting = false;
    bool reportFirstScreen = false;
    int idleSeconds = 0;
};

Options parseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Old-age provision of the firm's employees."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the running app into the PNG <file> and quit."),
                                        QStringLiteral("file"));
    const QCommandLineOption after(QStringLiteral("after"),
                                   QStringLiteral("Milliseconds to run before the screenshot (default 2000)."),
                                   QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption exitAfterBooting(QStringLiteral("exit-after-booting"),
                                              QStringLiteral("Quit as soon as start-up has sent \"booting\"."));
    const QCommandLineOption reportFirstScreen(
        QStringLiteral("report-first-screen"),
        QStringLiteral("Print when the first form has been drawn, with the peak memory, and quit."));
    const QCommandLineOption idle(QStringLiteral("idle"),
                                  QStringLiteral("With --report-first-screen: stay <s> seconds on the form and "
                                                 "print the CPU time used meanwhile."),
                                  QStringLiteral("s"), QStringLiteral("0"));
    parser.addOptions({screenshot, after, exitAfterBooting, reportFirstScreen, idle});
    parser.process(app);

    Options options;
    options.screenshotFile = parser.value(screenshot);
    options.screenshotAfterMs = std::max(0, parser.value(after).toInt());
    options.exitAfterBooting = parser.isSet(exitAfterBooting);
    options.reportFirstScreen = parser.isSet(reportFirstScreen);
    options.idleSeconds = std::max(0, parser.value(idle).toInt());
    return options;
}

// Without its brand the app cannot show a screen: say why, then quit.
void stopBoot(QWidget& window, const QString& message)
{
    std::fprintf(stderr, "quorb: start-up stopped: %s\n", qPrintable(message));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(&window, QuorbApplication::ERROR_TITLE, message);
    QCoreApplication::exit(EXIT_BOOT_STOPPED);
}

// The window carries the brand's app name once the brand has loaded.
void showBrandTitle(QWidget& window, ListenerScope& listeners)
{
    WhiteLabelContext& brand = WhiteLabelContext::instance();
    auto apply = [&window, &brand] {
        const QString name = brand.getString(QStringLiteral("@strings/appName"));
        QGuiApplication::setApplicationDisplayName(name);
        window.setWindowTitle(name);
    };
    if (brand.isLoaded())
        apply();
    else
        listeners.listen(brand, WhiteLabelContext::COMPLETE, [apply](const Event&) { apply(); });
}

// Whether the first interactive screen, a login or invite-code form, is shown.
bool showsAForm(const Stage& stage)
{
    for (QGraphicsItem* item : stage.items()) {
        const auto* form = dynamic_cast<const LoginViewBase*>(item);
        if (form && form->isVisible() && form->effectiveOpacity() > 0)
            return true;
    }
    return false;
}

// Stays idle on the first screen, then prints the CPU time that cost and
// quits. The spell starts once the boot's background work (lists fetched
// from the network, their time-outs) has had IDLE_SETTLE_MS to end.
constexpr int IDLE_SETTLE_MS = 2000;

void idleThenQuit(int seconds)
{
    if (seconds <= 0) {
        QCoreApplication::exit(0);
        return;
    }
    QTimer::singleShot(IDLE_SETTLE_MS, [seconds] {
        const double cpuBefore = FirstScreenProbe::cpuMilliseconds();
        QTimer::singleShot(seconds * 1000, [cpuBefore, seconds] {
            std::printf("idle-cpu %.3f %d\n", FirstScreenProbe::cpuMilliseconds() - cpuBefore, seconds);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

} // namespace

int main(int argc, char** argv)
{
    HeapPolicy::returnLargeBlocksOnFree();
    // The security subsystem checks the crypto library as it is set up.
    NativeCrypto::prepareSupportCheck();
    // They need no display: render offscreen unless a platform was chosen.
    if (runsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nordwisp"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("nordwisp.com"));
    QCoreApplication::setApplicationName(QStringLiteral("quorb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORB_APP_VERSION));
    const Options options = parseOptions(app);

    Clock::instance().startRealTime();
    auto quorb = std::make_unique<QuorbApplication>(quorbSubsystems());
    if (options.exitAfterBooting)
        return 0;

    StageView window(&quorb->appStage());
    QObject::connect(quorb.get(), &QuorbApplication::bootStopped, &window,
                     [&window](const QString& message) { stopBoot(window, message); });
    ListenerScope listeners;
    showBrandTitle(window, listeners);
    // Any size the user gives it: the stage is fitted into the window, which
    // turns with a phone's stage.
    window.resize(QuorbApplication::defaultStageSize().toSize());
    window.show();

    std::unique_ptr<FirstScreenProbe> probe;
    if (options.reportFirstScreen)
        probe = std::make_unique<FirstScreenProbe>(
            window, [&quorb] { return showsAForm(quorb->appStage()); },
            [idle = options.idleSeconds] { idleThenQuit(idle); });
    if (!options.screenshotFile.isEmpty()) {
        QTimer::singleShot(options.screenshotAfterMs, &app, [&] {
            const bool saved = Screenshot::save(window, options.screenshotFile);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QCoreApplication::exec();
}
