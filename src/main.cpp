#include "QuorbSubsystems.h"
#include "platform/Clock.h"
#include "platform/GuardedApplication.h"
#include "platform/StageView.h"
#include "shell/QuorbApplication.h"
#include "shell/Screenshot.h"

#include <QCommandLineParser>
#include <QTimer>
#include <cstring>
#include <memory>

namespace {

// Runs that show nothing to a user: a screenshot, or a start-up measurement.
bool runsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 || std::strcmp(argv[i], "--exit-after-booting") == 0)
            return true;
    }
    return false;
}

struct Options
{
    QString screenshotFile;
    int screenshotAfterMs = 2000;
    bool exitAfterBooting = false;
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
    parser.addOptions({screenshot, after, exitAfterBooting});
    parser.process(app);

    Options options;
    options.screenshotFile = parser.value(screenshot);
    options.screenshotAfterMs = std::max(0, parser.value(after).toInt());
    options.exitAfterBooting = parser.isSet(exitAfterBooting);
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // They need no display: render offscreen unless a platform was chosen.
    if (runsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nordwisp"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("nordwisp.com"));
    QCoreApplication::setApplicationName(QStringLiteral("quorb"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORB_APP_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorb"));
    const Options options = parseOptions(app);

    Clock::instance().startRealTime();
    auto quorb = std::make_unique<QuorbApplication>(quorbSubsystems());
    if (options.exitAfterBooting)
        return 0;

    StageView window(&quorb->appStage());
    // Not a fixed size: the screen controller turns a phone by trading the
    // window's width and height.
    window.resize(QuorbApplication::defaultStageSize().toSize());
    window.show();

    if (!options.screenshotFile.isEmpty()) {
        QTimer::singleShot(options.screenshotAfterMs, &app, [&] {
            const bool saved = Screenshot::save(window, options.screenshotFile);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return QCoreApplication::exec();
}
