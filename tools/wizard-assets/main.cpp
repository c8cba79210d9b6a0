// Draws the future-planner wizard's downloadable asset package from code:
//   quorb-wizard-assets OUT [--contact-sheets DIR]
// OUT/assets/wizard/stages holds the tree the content sync downloads into the
// storage folder, OUT/lists/linux/{lo,hi}.json the remote lists it serves.
#include "PackageBuilder.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorb-wizard-assets OUT [--contact-sheets DIR]\n");
        return 2;
    }
    PackageBuilder builder(args[1]);
    if (!builder.build()) {
        std::fprintf(stderr, "quorb-wizard-assets: %s\n", qPrintable(builder.error()));
        return 1;
    }
    const int sheetArg = int(args.indexOf("--contact-sheets"));
    if (sheetArg > 0 && sheetArg + 1 < args.size() && !builder.writeContactSheets(args[sheetArg + 1])) {
        std::fprintf(stderr, "quorb-wizard-assets: contact sheets not written\n");
        return 1;
    }
    return 0;
}
