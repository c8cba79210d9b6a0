/*
 * Turns a package picture's description into the pixels of one frame, and paints the frames of the
 * cloud transition. The drawing entry point makes a transparent image of the scaled size and
 * passes it to the routine for the picture's look. Illustrations run their own painter under a
 * scaled coordinate system, while the built-in looks receive the final pixel size and work out
 * their proportions from it. The transition frames take a separate path and are opaque.
 */
#include "PictureArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PictureArt {
namespace {

void drawPaper(QPainter& p, const QSize& s, const PackageLayout::Picture& picture, double scale)
{
    p.fillRect(QRect(QPoint(), s), picture.color);
    // The weave scales with the picture: at scale 2 the threads are 4 pixels wide and 16 apart.
    // The scale must be above zero, as this is the step of both loops.
    const double period = 8 * scale;
    const QColor thread = picture.color.darker(104);
    for (double x = 0; x < s.width(); x += period)
        p.fillRect(QRectF(x, 0, period / 4, s.height()), thread);
    for (double y = 0; y < s.height(); y += period)
        p.fillRect(QRectF(0, y, s.width(), period / 4), thread);
}

// Ten blocks of frames, one per digit: the next digit rolls in from below
// over its block and stands at rest on the block's last frame.
void drawDigit(QPainter& p, const QSize& s, int frame, int frames)
{
    // The frame count has to be a multiple of ten and at least ten: a smaller one gives a block of
    // 0 and a division by zero. With 100 frames, frame 37 is in block 3.
    const int block = frames / 10;
    const int digit = frame / block;
    // Runs from 1/block up to exactly 1, so the roll starts on a block's first frame. For frame 37
    // of 100 it is 0.8: the 3 has moved up by 80 percent of the height and the 4 is 20 percent
    // below its place.
    const double t = double(frame % block + 1) / block;
    QFont font(QStringLiteral("Lato"));
    font.setBold(true);
    font.setPixelSize(int(s.height() * 0.8));
    p.setFont(font);
    p.setPen(QColor(0x0C, 0x0C, 0x0C));
    p.drawText(QRectF(0, -t * s.height(), s.width(), s.height()), Qt::AlignCenter, QString::number(digit));
    // After 9 comes 0, so the last frame shows the resting 0 from which the first frame rolls on.
    p.drawText(QRectF(0, (1 - t) * s.height(), s.width(), s.height()), Qt::AlignCenter, QString::number((digit + 1) % 10));
}

// A face with its raised edge below it; pressed, the face sits on the edge.
void drawSkin(QPainter& p, const QSize& s, const PackageLayout::Picture& picture, bool pressed)
{
    const int edge = picture.edge;
    // The face has the same height in both states and just moves: with height 48 and edge 4 it
    // covers 0 to 44, pressed 4 to 48.
    const QRectF face(0, pressed ? edge : 0, s.width(), s.height() - edge);
    p.setPen(Qt::NoPen);
    if (!pressed && edge > 0) {
        // Light colours get a milder shade for the edge than darker ones. The edge is as large as
        // the face and drawn first, so a strip of its own height shows below.
        p.setBrush(picture.color.darker(picture.color.lightness() > 200 ? 125 : 150));
        p.drawRoundedRect(QRectF(0, edge, s.width(), s.height() - edge), picture.radius, picture.radius);
    }
    p.setBrush(picture.color);
    p.drawRoundedRect(face, picture.radius, picture.radius);
}

// Strokes are given in fractions of a square with side u. A name that matches no branch yields an
// empty path, which leaves the disc blank.
QPainterPath glyphPath(const QString& name, double u)
{
    QPainterPath path;
    // Every call starts a new subpath, so strokes that meet are not joined; the pen's round caps
    // close the corner.
    auto line = [&](double x1, double y1, double x2, double y2) {
        path.moveTo(x1 * u, y1 * u);
        path.lineTo(x2 * u, y2 * u);
    };
    if (name == "icon-left" || name == "icon-arrow-left") {
        line(0.6, 0.25, 0.35, 0.5);
        line(0.35, 0.5, 0.6, 0.75);
    } else if (name == "icon-right" || name == "icon-arrow-right") {
        line(0.4, 0.25, 0.65, 0.5);
        line(0.65, 0.5, 0.4, 0.75);
    } else if (name == "icon-arrow-up") {
        line(0.25, 0.6, 0.5, 0.35);
        line(0.5, 0.35, 0.75, 0.6);
    } else if (name == "icon-check") {
        line(0.27, 0.52, 0.43, 0.68);
        line(0.43, 0.68, 0.74, 0.34);
    } else if (name == "icon-close" || name == "icon-delete") {
        line(0.32, 0.32, 0.68, 0.68);
        line(0.68, 0.32, 0.32, 0.68);
    } else if (name == "icon-add") {
        line(0.5, 0.28, 0.5, 0.72);
        line(0.28, 0.5, 0.72, 0.5);
    } else if (name == "icon-edit") {
        line(0.3, 0.7, 0.66, 0.34);
        line(0.3, 0.7, 0.3, 0.6);
        line(0.3, 0.7, 0.4, 0.7);
    } else if (name == "icon-settings") {
        path.addEllipse(QPointF(0.5 * u, 0.5 * u), 0.14 * u, 0.14 * u);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            line(0.5 + 0.2 * std::cos(a), 0.5 + 0.2 * std::sin(a), 0.5 + 0.28 * std::cos(a), 0.5 + 0.28 * std::sin(a));
        }
    }
    return path;
}

// A white disc carrying the pictogram in the picture's colour: it reads on
// the coloured icon buttons and on the white text buttons alike.
void drawGlyph(QPainter& p, const QSize& s, const PackageLayout::Picture& picture)
{
    const double u = std::min(s.width(), s.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // The half pixel of inset keeps the smoothed rim inside the image.
    p.drawEllipse(QRectF(0.5, 0.5, u - 1, u - 1));
    // The stroke is a ninth of the side, 4 pixels at 36, but no thinner than 1.5 so that small
    // icons stay readable.
    QPen pen(picture.color, std::max(1.5, u / 9));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyphPath(picture.name, u));
}

// The number table's board: a header band for the year clock over the rows.
void drawPanel(QPainter& p, const QSize& s, const PackageLayout::Picture& picture)
{
    const double edge = std::max(1.0, s.height() / 60.0);
    // The pen straddles the outline, so the board is inset by a full pen width to keep the border
    // from being cut off.
    const QRectF board(edge, edge, s.width() - 2 * edge, s.height() - 2 * edge);
    p.setPen(QPen(picture.color.darker(140), edge));
    p.setBrush(picture.color);
    p.drawRoundedRect(board, s.height() * 0.06, s.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(picture.color.darker(108));
    p.drawRect(QRectF(board.left() + edge, s.height() * 0.06, board.width() - 2 * edge, s.height() * 0.26));
    p.setBrush(picture.color.darker(115));
    // The two rules divide the space below the header band into three rows.
    for (double y : {0.59, 0.785})
        p.drawRect(QRectF(board.left() + s.width() * 0.04, s.height() * y, board.width() - s.width() * 0.08, edge));
}

} // namespace

QImage draw(const PackageLayout::Picture& picture, int frame, double scale)
{
    // At least one pixel each way, since an empty image could not be painted on.
    const QSize size(std::max(1, qRound(picture.size.width() * scale)), std::max(1, qRound(picture.size.height() * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture.look) {
    case PackageLayout::Look::Art:
        // The illustration's painter draws in unscaled picture units, and its frame carries the
        // unscaled size to match.
        p.scale(scale, scale);
        picture.paint(p, ArtKit::Frame{QSizeF(picture.size), frame, std::max(1, picture.frames)});
        break;
    case PackageLayout::Look::Digit: drawDigit(p, size, frame, picture.frames); break;
    case PackageLayout::Look::Skin: drawSkin(p, size, picture, false); break;
    case PackageLayout::Look::SkinDown: drawSkin(p, size, picture, true); break;
    case PackageLayout::Look::Glyph: drawGlyph(p, size, picture); break;
    case PackageLayout::Look::Panel: drawPanel(p, size, picture); break;
    case PackageLayout::Look::Paper: drawPaper(p, size, picture, scale); break;
    }
    return image;
}

// A transition: clouds drift across the stage's colour from left to right.
QImage clipFrame(QColor color, QSize size, int frame, int frames)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Goes from 0 on the first frame to 1 on the last; the lower bound avoids dividing by zero for
    // a single frame.
    const double t = double(frame) / std::max(1, frames - 1);
    const double h = size.height(), w = size.width();
    const QColor puff = color.lightness() > 140 ? ArtKit::mix(color, Qt::white, 0.55) : ArtKit::mix(color, Qt::white, 0.18);
    for (int i = 0; i < 4; ++i) {
        // Cloud centres travel from 0.3 widths left of the frame to 0.3 right of it, then wrap
        // round. Lower clouds are faster: cloud 2 at t 0.5 has 0.45 + 0.54 = 0.99 of its way
        // behind it.
        const double x = -w * 0.3 + (w * 1.6) * std::fmod(t * (0.6 + 0.15 * i) + i * 0.27, 1.0);
        ArtKit::fill(p, ArtKit::cloud(QPointF(x, h * (0.3 + 0.16 * i)), h * (0.5 - 0.06 * i), h * (0.22 - 0.02 * i)), puff);
    }
    return image;
}

} // namespace PictureArt
