/*
 * Boots the whole application in a window of the wanted size and saves three pictures of it: the
 * splash, an alert and a confirm dialog. It runs in real time, and the waits in between let the
 * event loop do the booting, animating and drawing. The splash has to be caught before
 * BOOT_COMPLETE, the dialogs come after it, and each dialog is closed before the next step.
 */
#include "EventLoopWait.h"
#include "HeadlessToolApp.h"
#include "QuorbSubsystems.h"
#include "ShotFile.h"
#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/ListenerScope.h"
#include "platform/StageView.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/BaseAlertWindow.h"
#include "shell/DialogUtil.h"
#include "shell/QuorbApplication.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

void closeDialogs()
{
    // Dialogs are scene items, not widgets, so they are looked up in the scene of each stage view.
    // The wait afterwards gives the event loop time to carry out the closing.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<StageView*>(widget); view && view->scene())
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* dialog = dynamic_cast<BaseAlertWindow*>(item))
                    dialog->close();
    EventLoopWait::forMs(50);
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::User);
    // An unusable size argument comes back empty and leads to the usage text below.
    const QSizeF size = argc > 2 ? ShotFile::parseSize(argv[2]) : QuorbApplication::defaultStageSize();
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
    // The listener writes to a local variable; listeners is declared after it and therefore goes
    // first.
    listeners.listen(quorb.context().bus(), ApplicationEvent::BOOT_COMPLETE, [&](const Event&) { booted = true; });
    StageView window(&quorb.appStage());
    window.resize(size.toSize());
    window.show();

    // The splash as it stands once its picture has come, before the boot ends.
    ApplicationPreloaderView* splash = quorb.splash();
    // Running out of the 3 seconds is no failure in itself: the picture is still taken as long as
    // the boot has not ended.
    EventLoopWait::until([&] { return booted || (splash->isPictureShown() && splash->scaleX() != 1); }, 3000);
    if (booted || !ShotFile::save(window, out, QStringLiteral("splash") + suffix)) {
        std::fprintf(stderr, "the boot ended before the splash could be drawn\n");
        return 1;
    }
    if (!EventLoopWait::until([&] { return booted; }, 10000)) {
        std::fprintf(stderr, "the app did not boot\n");
        return 1;
    }
    EventLoopWait::forMs(600); // the first screen fades in

    const WhiteLabelContext& brand = WhiteLabelContext::instance();
    const QString title = brand.getString(QStringLiteral("@strings/dialogHintTitle"));
    DialogUtil::showAlert(title, brand.getString(QStringLiteral("@strings/postLoginSetupErrorText")));
    EventLoopWait::forMs(100);
    bool saved = ShotFile::save(window, out, QStringLiteral("alert") + suffix);
    closeDialogs();

    DialogUtil::showConfirm(title, brand.getString(QStringLiteral("@strings/forgotPasswordDialogHintText")), [] {},
                            brand.getString(QStringLiteral("@strings/forgotPasswordConfirmLabel")),
                            brand.getString(QStringLiteral("@strings/cancelLabel")));
    EventLoopWait::forMs(100);
    // save() stands first so that the picture is written even when the alert's failed.
    saved = ShotFile::save(window, out, QStringLiteral("confirm") + suffix) && saved;
    closeDialogs();
    return saved ? 0 : 1;
}
