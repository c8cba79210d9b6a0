// Draws every picture of the brand into a brand folder:
//   quorb-brand-art <repo>/assets/velmora
// Text in pictures uses the brand's open fonts, read from the system's font
// folders so that the output is the same on every machine set up by
// scripts/setup.
#include "ArtWriter.h"
#include "Glyphs.h"
#include "Scenes.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace {
bool loadFont(const QString& fileName)
{
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {fileName}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() && QFontDatabase::addApplicationFont(it.next()) >= 0;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <brand folder, e.g. assets/velmora>\n", argv[0]);
        return 2;
    }
    for (const char* font : {"Lato-Bold.ttf", "Roboto-Bold.ttf"})
        if (!loadFont(QString::fromLatin1(font))) {
            std::fprintf(stderr, "font %s is missing: run scripts/setup\n", font);
            return 1;
        }
    const ArtWriter writer{QString::fromLocal8Bit(argv[1])};
    int written = 0;
    bool ok = true;
    auto count = [&](bool done) {
        ok = ok && done;
        ++written;
    };
    for (const Glyph& glyph : Glyphs::bitmapIcons())
        count(writer.writeDensityIcon(glyph));
    for (const Glyph& glyph : Glyphs::vectorIcons())
        count(writer.writeVectorIcon(glyph));
    for (const Scene& scene : Scenes::mainPictures())
        count(writer.writeScene(scene, QStringLiteral("res")));
    for (const Scene& scene : Scenes::portraitPictures())
        count(writer.writeScene(scene, QStringLiteral("res-port")));
    std::printf("%d pictures %s\n", written, ok ? "written" : "NOT all written");
    return ok ? 0 : 1;
}
