#pragma once

#include <QString>

struct Glyph;
struct Scene;

// Writes the brand's pictures into a brand folder ("velmora").
class ArtWriter
{
public:
    explicit ArtWriter(QString brandFolder) : _brand(std::move(brandFolder)) {}

    // One PNG per density folder, sized dp x dpi / 160.
    bool writeDensityIcon(const Glyph& glyph) const;
    // One plain SVG in "drawable": drawing instructions only.
    bool writeVectorIcon(const Glyph& glyph) const;
    // One picture in the set folder's "drawable".
    bool writeScene(const Scene& scene, const QString& setFolder) const;

private:
    bool save(const class QImage& image, const QString& path) const;
    QString _brand;
};
