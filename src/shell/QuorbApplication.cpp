#include "shell/QuorbApplication.h"

#include "platform/ErrorReporter.h"
#include "platform/OffThread.h"
#include "platform/Stage.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/DialogUtil.h"
#include "shell/StatisticsOverlay.h"
#include "shell/whitelabel/FontRegistry.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QFontDatabase>
#include <QSslConfiguration>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// Stage sizes of the desktop window, in pixels: the proportions of a common
// phone in portrait and of a common tablet in landscape.
constexpr QSizeF PHONE_STAGE(390, 844);
constexpr QSizeF TABLET_STAGE(1180, 820);
} // namespace

QSizeF QuorbApplication::defaultStageSize()
{
    return DeviceUtil::isSmartphone() ? PHONE_STAGE : TABLET_STAGE;
}

QuorbApplication::QuorbApplication(SubsystemRegistrations subsystems, const QSizeF& stageSize,
                                   AlertFunction showAlert)
    : _context(std::make_unique<ApplicationContext>(stageSize)),
      _showAlert(showAlert ? std::move(showAlert) : AlertFunction(&DialogUtil::showAlert)),
      _previousLogHandler(Debug::takeOverLogSink())
{
    // Content is laid out in device pixels from the stage's top-left corner
    // (the stage view never scales); dialogs open over this stage's window.
    DialogUtil::init(&_context->stage());
    // From here on every error that escapes its work ends in the handler,
    // also those raised while the context initializes and the boot starts.
    installErrorHandler();
    warmUpFontsAndTls();
    _context->setContextView(this);
    _splash = static_cast<ApplicationPreloaderView*>(addChildAt(new ApplicationPreloaderView(this), 0));

    _context->addAfterInitializing([this] { _statistics = StatisticsOverlay::showIfEnabled(this); });
    _context->configure(subsystems);
    _context->initialize();
}

QuorbApplication::~QuorbApplication()
{
    _fontList.waitForFinished();
    _tls.waitForFinished();
    FontRegistry::instance().addFilesInBackground(false);
    ErrorReporter::setHandler(std::move(_previousErrorHandler));
    LogSink::setHandler(std::move(_previousLogHandler));
    if (DialogUtil::stage() == &_context->stage())
        DialogUtil::init(nullptr);
    // The stage would delete its root; this object is being destroyed by its owner.
    _context->releaseContextView();
}

Stage& QuorbApplication::appStage() const
{
    return _context->stage();
}

void QuorbApplication::handleUncaughtError(const QString& text)
{
    Debug::error(this, text);
    if (WhiteLabelContext::instance().hasFailed()) {
        Q_EMIT bootStopped(text);
        return;
    }
    _showAlert(ERROR_TITLE, text);
}

// Reading the system's font list into the font database and loading the TLS
// library (the boot's first requests are HTTPS ones) take a while; both are
// done on workers while the brand loads, instead of on the UI thread at the
// first text and the first request. Both guard their set-up with a lock, so
// the UI thread, should it come first, waits for it or does it itself.
void QuorbApplication::warmUpFontsAndTls()
{
    FontRegistry::instance().addFilesInBackground(true);
    _fontList = QtConcurrent::run([] { QFontDatabase::families(); });
    _tls = QtConcurrent::run([] {
        const ThreadStateRelease release; // the TLS library's set-up runs OpenSSL on this thread
        QSslConfiguration::defaultConfiguration();
    });
}

void QuorbApplication::installErrorHandler()
{
    _previousErrorHandler =
        ErrorReporter::setHandler([this](const QString& text) { handleUncaughtError(text); });
}
