#pragma once

#include "HeadlessToolApp.h"
#include "TreeCopy.h"
#include "WizardSceneRun.h"
#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "wizard/resourceManager/ResourceManager.h"
#include "wizard/resourceManager/ResourceManagerEvent.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QDir>
#include <QSizeF>
#include <cstdio>
#include <functional>

// What the wizard's picture tools share: the app's clock stepped frame by
// frame and the generated package copied into the storage folder as the
// content sync leaves it.
namespace wizardtool {

inline void advance(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 16)
        Clock::instance().advance(16);
}

inline void installPackage(const QString& packageDir)
{
    TreeCopy::copy(packageDir + "/assets/wizard/stages",
                   QDir(ResourceManager::storageRoot()).filePath(ResourceManager::ROOT_FOLDER));
}

// A stage's packages and the controls' atlas, loaded as a stage start loads
// them; false when they did not arrive within eight seconds of the clock.
inline bool loadStageAndGuiAtlases(const QString& stageId, const QStringList& packages)
{
    StageInitDAO record;
    record.stageIdStr = stageId;
    ResourceManager& resources = ResourceManager::getInstance();
    resources.init(1);
    for (const QString& path : packages)
        resources.enqueue(ResourceDAO(path, path.section('/', -1), ResourceDAO::ASSET_TYPE_ATLAS));
    int loaded = 0;
    ListenerScope scope;
    scope.listen(resources, ResourceManagerEvent::ASSETS_LOADED, [&](const Event&) { ++loaded; });
    scope.listen(resources, ResourceManagerEvent::GUI_ASSETS_LOADED, [&](const Event&) { ++loaded; });
    resources.loadAssets(&record);
    resources.loadGuiAssets();
    for (int i = 0; i < 500 && loaded < 2; ++i)
        Clock::instance().advance(16);
    return loaded == 2;
}

// The main of a tool that renders a stage for both packages: the brand and
// the wizard's fonts loaded, the package (argument 2, else the build's)
// installed, then `render` for "lo" on the phone's landscape stage and "hi"
// on the tablet's, into OUTDIR (argument 1). Exit 0 when every picture was saved.
inline int renderBothPackages(int argc, char** argv, const char* usage,
                              const std::function<bool(const QString& quality, QSizeF size, const QString& out)>& render)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    WizardSceneRun::prepare(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR));
    QDir().mkpath(out);
    const bool ok = render("lo", QSizeF(844, 390), out) && render("hi", QSizeF(1180, 820), out);
    return ok ? 0 : 1;
}

} // namespace wizardtool
