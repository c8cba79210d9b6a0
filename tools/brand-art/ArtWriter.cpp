/*
 * Renders glyphs and scenes into picture files below a brand's res folder. Icons are drawn on a
 * 48-unit grid and written either as one PNG per screen density or as one SVG; scenes are painted
 * at their own size. Raster output goes through save, and each writer returns false when a file
 * cannot be written.
 */
#include "ArtWriter.h"

#include "Glyphs.h"
#include "Scenes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>

namespace {
const std::vector<std::pair<QString, int>> DENSITIES = {
    {QStringLiteral("mdpi"), 160}, {QStringLiteral("hdpi"), 240}, {QStringLiteral("xhdpi"), 320},
    {QStringLiteral("xxhdpi"), 480}, {QStringLiteral("xxxhdpi"), 640}};
}

// Creates the folder if needed. The format follows the file ending: ".jpg" gives JPEG at quality
// 86, anything else PNG at Qt's default setting, -1.
bool ArtWriter::save(const QImage& image, const QString& path) const
{
    QDir().mkpath(QFileInfo(path).path());
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    return image.save(path, jpeg ? "JPG" : "PNG", jpeg ? 86 : -1);
}

bool ArtWriter::writeDensityIcon(const Glyph& glyph) const
{
    for (const auto& [name, dpi] : DENSITIES) {
        // 160 dpi is the density where one dp is one pixel: a 24 dp icon at 240 dpi becomes 36
        // pixels wide.
        const int side = int(std::lround(glyph.dp * dpi / 160.0));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter's block ends before save, so painting on the image is finished by then.
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.scale(side / 48.0, side / 48.0);
            glyph.draw(p);
        }
        if (!save(image, _brand + QStringLiteral("/res/drawable-") + name + QLatin1Char('/') + glyph.file + ".png"))
            return false;
    }
    return true;
}

bool ArtWriter::writeVectorIcon(const Glyph& glyph) const
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(int(glyph.dp), int(glyph.dp)));
    generator.setViewBox(QRectF(0, 0, glyph.dp, glyph.dp));
    generator.setTitle(glyph.file);
    {
        // The block ends the painter, which completes the SVG in the buffer before it is read.
        QPainter p(&generator);
        p.scale(glyph.dp / 48.0, glyph.dp / 48.0);
        glyph.draw(p);
    }
    // The generator gives the size in millimetres; pictures are sized in pixels.
    QString svg = QString::fromUtf8(buffer.data());
    const QString side = QString::number(glyph.dp);
    svg.replace(QRegularExpression(QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")")),
                QStringLiteral(R"(<svg width="%1" height="%1")").arg(side));
    const QByteArray bytes = svg.toUtf8();
    const QString path = _brand + QStringLiteral("/res/drawable/") + glyph.file + ".svg";
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool ArtWriter::writeScene(const Scene& scene, const QString& setFolder) const
{
    // JPEG has no transparency, so such scenes start on white and others on a transparent ground.
    const bool opaque = scene.file.endsWith(QLatin1String(".jpg"));
    QImage image(scene.size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        scene.draw(p, scene.size);
    }
    return save(image, _brand + QLatin1Char('/') + setFolder + QStringLiteral("/drawable/") + scene.file);
}
