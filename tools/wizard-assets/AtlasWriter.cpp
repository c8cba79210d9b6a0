#include "AtlasWriter.h"

#include "PictureArt.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

struct Frame
{
    QString name;
    QImage image;
    bool sameAsBefore = false; // a sequence's frame the same as the one before it
};

QList<Frame> framesOf(const PackageLayout::Atlas& atlas, double scale)
{
    QList<Frame> frames;
    for (const auto& picture : atlas.pictures) {
        if (picture.frames == 0) {
            frames << Frame{picture.name, PictureArt::draw(picture, 0, scale)};
            continue;
        }
        for (int f = 0; f < picture.frames; ++f) {
            Frame frame{picture.name + QStringLiteral("_%1").arg(f, 5, 10, QChar('0')), PictureArt::draw(picture, f, scale)};
            frame.sameAsBefore = f > 0 && frame.image == frames.last().image;
            frames << frame;
        }
    }
    return frames;
}

struct Placed
{
    const Frame* frame;
    QPoint at;
};

// Shelf packing in list order: a row takes frames until the width is used,
// the sheet takes rows until the height is used. Each frame's cell holds it
// and a border of BORDER pixels. A frame the same as the one before it
// shares that one's rectangle.
constexpr int BORDER = 1;

QList<QList<Placed>> pack(const QList<Frame>& frames)
{
    QList<QList<Placed>> sheets(1);
    int x = 0, y = 0, rowHeight = 0;
    for (const Frame& frame : frames) {
        if (frame.sameAsBefore) {
            sheets.last().append(Placed{&frame, sheets.last().last().at});
            continue;
        }
        const QSize cell = frame.image.size() + QSize(2 * BORDER, 2 * BORDER);
        if (x + cell.width() > AtlasWriter::MAX_SIDE) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (y + cell.height() > AtlasWriter::MAX_SIDE) {
            sheets.append(QList<Placed>());
            x = y = rowHeight = 0;
        }
        sheets.last().append(Placed{&frame, QPoint(x + BORDER, y + BORDER)});
        x += cell.width();
        rowHeight = std::max(rowHeight, cell.height());
    }
    return sheets;
}

QSize extent(const QList<Placed>& placed)
{
    QSize size(1, 1);
    for (const Placed& p : placed)
        size = size.expandedTo(QSize(p.at.x() + p.frame->image.width() + BORDER, p.at.y() + p.frame->image.height() + BORDER));
    return size;
}

// The frame with its edge pixels repeated once around it: a renderer that
// filters across the frame's edge (OpenGL samples the whole sheet) blends
// the edge with itself, not with the clear gap or a neighbouring frame, so
// pictures laid edge to edge join without a seam.
void drawBordered(QPainter& p, QPoint at, const QImage& image)
{
    const int w = image.width(), h = image.height();
    p.drawImage(at, image);
    p.drawImage(at + QPoint(-1, 0), image, QRect(0, 0, 1, h));
    p.drawImage(at + QPoint(w, 0), image, QRect(w - 1, 0, 1, h));
    p.drawImage(at + QPoint(0, -1), image, QRect(0, 0, w, 1));
    p.drawImage(at + QPoint(0, h), image, QRect(0, h - 1, w, 1));
    p.drawImage(at + QPoint(-1, -1), image, QRect(0, 0, 1, 1));
    p.drawImage(at + QPoint(w, -1), image, QRect(w - 1, 0, 1, 1));
    p.drawImage(at + QPoint(-1, h), image, QRect(0, h - 1, 1, 1));
    p.drawImage(at + QPoint(w, h), image, QRect(w - 1, h - 1, 1, 1));
}

bool writeSheet(const QString& folder, const QString& name, const QList<Placed>& placed, QImage* out, QString* error)
{
    QImage sheet(extent(placed), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QJsonArray textures;
    {
        QPainter p(&sheet);
        for (const Placed& item : placed) {
            if (!item.frame->sameAsBefore)
                drawBordered(p, item.at, item.frame->image);
            textures.append(QJsonObject{{"name", item.frame->name}, {"x", item.at.x()}, {"y", item.at.y()},
                                        {"w", item.frame->image.width()}, {"h", item.frame->image.height()}});
        }
    }
    *out = sheet.convertToFormat(QImage::Format_ARGB32);
    QImageWriter writer(folder + "/" + name + ".png", "png");
    // A little more than zlib's default compression: the illustrations'
    // edges cost bytes, and the stronger levels cost far more time.
    writer.setQuality(10);
    if (!writer.write(*out)) {
        *error = writer.fileName() + ": " + writer.errorString();
        return false;
    }
    const QJsonObject description{{"image", name + ".png"}, {"width", sheet.width()}, {"height", sheet.height()},
                                  {"textures", textures}};
    QFile file(folder + "/" + name + ".json");
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(description).toJson(QJsonDocument::Compact)) < 0) {
        *error = file.fileName() + ": " + file.errorString();
        return false;
    }
    return true;
}

} // namespace

QList<AtlasWriter::Sheet> AtlasWriter::write(const PackageLayout::Atlas& atlas, const QString& folder, double scale,
                                             QString* error)
{
    QDir().mkpath(folder);
    const QList<Frame> frames = framesOf(atlas, scale);
    const auto sheets = pack(frames);
    QList<Sheet> written;
    for (int i = 0; i < sheets.size(); ++i) {
        const QString name = i == 0 ? atlas.name : atlas.name + "_" + QString::number(i);
        Sheet sheet{name, {}};
        if (!writeSheet(folder, name, sheets[i], &sheet.image, error))
            return {};
        written << sheet;
    }
    return written;
}
