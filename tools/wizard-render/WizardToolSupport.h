#pragma once

#include "HeadlessToolApp.h"
#include "TreeCopy.h"
#include "platform/Clock.h"
#include "wizard/FontManager.h"
#include "wizard/resourceManager/ResourceManager.h"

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
    HeadlessToolApp::loadBrand();
    FontManager::registerFonts();
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString package = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
    installPackage(package);
    QDir().mkpath(out);
    const bool ok = render("lo", QSizeF(844, 390), out) && render("hi", QSizeF(1180, 820), out);
    return ok ? 0 : 1;
}

} // namespace wizardtool
