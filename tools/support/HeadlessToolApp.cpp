#include "HeadlessToolApp.h"

#include "platform/GuardedApplication.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QTemporaryDir>

HeadlessToolApp::HeadlessToolApp(int& argc, char** argv, Storage storage, const QString& applicationName)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (storage == Storage::Scratch) {
        _scratch = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", _scratch->path().toLocal8Bit());
    }
    _app = std::make_unique<GuardedApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("nordwisp"));
    QCoreApplication::setApplicationName(applicationName);
}

HeadlessToolApp::~HeadlessToolApp() = default;

int HeadlessToolApp::exec()
{
    return _app->exec();
}

void HeadlessToolApp::loadBrand()
{
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(ResourceConfig::defaultAssetRoot());
    context.loadNow();
}
