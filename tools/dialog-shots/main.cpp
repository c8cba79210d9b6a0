#include "QuorbSubsystems.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/GuardedApplication.h"
#include "platform/ListenerScope.h"
#include "platform/StageView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/BaseAlertWindow.h"
#include "shell/DialogUtil.h"
#include "shell/QuorbApplication.h"
#include "shell/Screenshot.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

// Runs the event loop until `done` holds or the time is up.
bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void runFor(int ms)
{
    runUntil([] { return false; }, ms);
}

void closeDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<StageView*>(widget); view && view->scene())
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* dialog = dynamic_cast<BaseAlertWindow*>(item))
                    dialog->close();
    runFor(50);
}

bool save(QWidget& window, const QDir& out, const QString& name)
{
    const QString file = out.filePath(name + QStringLiteral(".png"));
    if (!Screenshot::save(window, file))
        return false;
    std::printf("%s\n", qPrintable(file));
    return true;
}

QSizeF parseSize(const char* text)
{
    int w = 0;
    int h = 0;
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nordwisp"));
    QCoreApplication::setApplicationName(QStringLiteral("quorb"));
    const QSizeF size = argc > 2 ? parseSize(argv[2]) : QuorbApplication::defaultStageSize();
    if (argc < 2 || size.isEmpty()) {
        std::fprintf(stderr, "usage: quorb-dialog-shots OUTDIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

    Clock::instance().startRealTime();
    QuorbApplication quorb(quorbSubsystems(), size);
    bool booted = false;
    ListenerScope listeners;
    listeners.listen(quorb.context().bus(), ApplicationEvent::BOOT_COMPLETE, [&](const Event&) { booted = true; });
    StageView window(&quorb.appStage());
    window.resize(size.toSize());
    window.show();

    // The splash as it stands once its picture has come, before the boot ends.
    ApplicationPreloaderView* splash = quorb.splash();
    runUntil([&] { return booted || (splash->isPictureShown() && splash->scaleX() != 1); }, 3000);
    if (booted || !save(window, out, QStringLiteral("splash") + suffix)) {
        std::fprintf(stderr, "the boot ended before the splash could be drawn\n");
        return 1;
    }
    if (!runUntil([&] { return booted; }, 10000)) {
        std::fprintf(stderr, "the app did not boot\n");
        return 1;
    }
    runFor(600); // the first screen fades in

    const WhiteLabelContext& brand = WhiteLabelContext::instance();
    const QString title = brand.getString(QStringLiteral("@strings/dialogHintTitle"));
    DialogUtil::showAlert(title, brand.getString(QStringLiteral("@strings/postLoginSetupErrorText")));
    runFor(100);
    bool saved = save(window, out, QStringLiteral("alert") + suffix);
    closeDialogs();

    DialogUtil::showConfirm(title, brand.getString(QStringLiteral("@strings/forgotPasswordDialogHintText")), [] {},
                            brand.getString(QStringLiteral("@strings/forgotPasswordConfirmLabel")),
                            brand.getString(QStringLiteral("@strings/cancelLabel")));
    runFor(100);
    saved = save(window, out, QStringLiteral("confirm") + suffix) && saved;
    closeDialogs();
    return saved ? 0 : 1;
}
