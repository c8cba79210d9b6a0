/*
 * Sets up the process for a tool, in an order that matters: the platform and the data folder are
 * environment variables, so they are set before the application object is made. Loading the brand
 * is a separate step for the tools that need it.
 */
#include "HeadlessToolApp.h"

#include "ScratchDataHome.h"

#include "platform/GuardedApplication.h"
#include "platform/HeapPolicy.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

HeadlessToolApp::HeadlessToolApp(int& argc, char** argv, Storage storage, const QString& applicationName)
{
    // As the app does, so that benchmarks measure its memory.
    HeapPolicy::returnLargeBlocksOnFree();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application in the class and so destroyed after it: what the application
    // stores while closing still lands in the scratch folder.
    if (storage == Storage::Scratch)
        _scratch = std::make_unique<ScratchDataHome>();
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

void HeadlessToolApp::loadBrand(const DimensionsUtil& screen)
{
    // The new dimensions and the disposal of the old context come before the load, which then
    // fills a new context.
    DimensionsUtil::replaceInstance(screen);
    WhiteLabelContext::dispose();
    loadBrand();
}
