#pragma once

#include "platform/DisplayObject.h"
#include "platform/LogSink.h"
#include "shell/SubsystemRegistration.h"

#include <QFuture>
#include <QSizeF>
#include <functional>
#include <memory>

class ApplicationContext;
class ApplicationPreloaderView;
class Stage;
class StatisticsOverlay;

// The app object: the root of the display list. Its construction prepares
// the stage for the build, puts up the splash, builds the one application
// context from the subsystems' registrations and initializes it (which sends
// "booting"), hands the libraries' log lines to Debug and turns every error
// that nothing else catches into a log line and an alert titled "Error".
class QuorbApplication : public DisplayObject
{
    Q_OBJECT

public:
    static inline const QString ERROR_TITLE = QStringLiteral("Error");

    using AlertFunction = std::function<void(const QString& title, const QString& message)>;

    // The stage size for the build on a desktop: a phone in portrait, a
    // tablet in landscape.
    static QSizeF defaultStageSize();

    // `subsystems` in the order of building; `showAlert` replaces the app's
    // dialog for uncaught errors (tests).
    explicit QuorbApplication(SubsystemRegistrations subsystems, const QSizeF& stageSize = defaultStageSize(),
                              AlertFunction showAlert = {});
    ~QuorbApplication() override;

    ApplicationContext& context() const { return *_context; }
    Stage& appStage() const;
    ApplicationPreloaderView* splash() const { return _splash; }
    StatisticsOverlay* statisticsOverlay() const { return _statistics; }

    // The uncaught-error handling: log at level "error", then the alert.
    // An error that stopped the brand's resources from loading stops the
    // boot instead: no screen can be shown without them, so rather than a
    // splash that never ends, bootStopped() tells the app's owner.
    void handleUncaughtError(const QString& text);

Q_SIGNALS:
    void bootStopped(const QString& message);

private:
    void warmUpFontsAndTls();
    void installErrorHandler();

    std::unique_ptr<ApplicationContext> _context;
    AlertFunction _showAlert;
    std::function<void(const QString&)> _previousErrorHandler;
    LogSink::Handler _previousLogHandler;
    ApplicationPreloaderView* _splash = nullptr;
    StatisticsOverlay* _statistics = nullptr;
    // Waited for as the app ends: they use the font database and the TLS
    // library, which go with the application object.
    QFuture<void> _fontList, _tls;
};
