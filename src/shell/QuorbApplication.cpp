#include "shell/QuorbApplication.h"

#include "platform/ErrorReporter.h"
#include "platform/Stage.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationPreloaderView.h"
#include "shell/CommandConfig.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/InjectorConfig.h"
#include "shell/MediatorConfig.h"
#include "shell/StatisticsOverlay.h"

#include <QDebug>

namespace {
// Stage sizes of the desktop window, in pixels: the proportions of a common
// phone in portrait and of a common tablet in landscape.
constexpr QSizeF PHONE_STAGE(390, 844);
constexpr QSizeF TABLET_STAGE(1180, 820);

void fallbackAlert(const QString& title, const QString& message)
{
    qWarning().noquote() << title + QStringLiteral(": ") + message;
}
} // namespace

QSizeF QuorbApplication::defaultStageSize()
{
    return DeviceUtil::isSmartphone() ? PHONE_STAGE : TABLET_STAGE;
}

QuorbApplication::QuorbApplication(const QSizeF& stageSize, AlertFunction showAlert)
    : _context(std::make_unique<ApplicationContext>(stageSize)),
      _showAlert(showAlert ? std::move(showAlert) : AlertFunction(fallbackAlert))
{
    // From here on every error that escapes its work ends in the handler,
    // also those raised while the context initializes and the boot starts.
    installErrorHandler();
    _context->setContextView(this);
    _splash = static_cast<ApplicationPreloaderView*>(addChildAt(new ApplicationPreloaderView(this), 0));

    _context->addAfterInitializing([this] { _statistics = StatisticsOverlay::showIfEnabled(this); });
    _context->addConfiguration([](ApplicationContext& c) { CommandConfig::configure(c.commandMap()); });
    _context->addConfiguration([](ApplicationContext& c) { MediatorConfig::configure(c.mediatorMap()); });
    _context->addConfiguration([](ApplicationContext& c) { InjectorConfig::configure(c); });
    _context->initialize();
}

QuorbApplication::~QuorbApplication()
{
    ErrorReporter::setHandler(std::move(_previousErrorHandler));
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
    _showAlert(ERROR_TITLE, text);
}

void QuorbApplication::installErrorHandler()
{
    _previousErrorHandler =
        ErrorReporter::setHandler([this](const QString& text) { handleUncaughtError(text); });
}
