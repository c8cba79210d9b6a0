// quorb-contact-sheet OUT.png [asset root]: every drawable of the brand at a
// desktop density (160 dpi, mdpi) and a phone density (480 dpi, xxhdpi).
#include "ContactSheet.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT.png [asset root]\n", argv[0]);
        return 2;
    }
    const QString root = argc == 3 ? QString::fromLocal8Bit(argv[2]) : ResourceConfig::defaultAssetRoot();
    QImage sheet;
    try {
        sheet = ContactSheet(root).render({160, 480});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the brand folder does not load: %s\n", error.what());
        return 1;
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[1], sheet.width(), sheet.height());
    return 0;
}
