#include "PictureArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PictureArt {
namespace {

QColor ink(QColor background)
{
    return background.lightness() > 140 ? QColor(0x22, 0x22, 0x22) : QColor(0xFF, 0xFF, 0xFF);
}

void writeLabel(QPainter& p, const QRectF& box, const QStringList& label, QColor color)
{
    if (label.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(std::min(box.height() / (label.size() + 1), box.width() / 7))));
    p.setFont(font);
    p.setPen(ink(color));
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, label.join('\n'));
}

void drawFigure(QPainter& p, const QSize& s, const PackageLayout::Picture& picture, int frame)
{
    const QRectF body(s.width() * 0.08, s.height() * 0.04, s.width() * 0.84, s.height() * 0.92);
    p.setPen(QPen(picture.color.darker(150), std::max(1.0, s.width() / 60.0)));
    p.setBrush(picture.color);
    p.drawRoundedRect(body, s.width() * 0.12, s.width() * 0.12);
    if (picture.frames > 1) {
        // A dot that travels along the bottom edge: frame f of n.
        const double t = double(frame) / (picture.frames - 1);
        const double r = std::max(2.0, s.width() / 14.0);
        p.setBrush(ink(picture.color));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(body.left() + r + t * (body.width() - 2 * r), body.bottom() - r * 1.5), r, r);
    }
    writeLabel(p, body.adjusted(4, 4, -4, -s.height() * 0.12), picture.label, picture.color);
}

void drawOrbit(QPainter& p, const QSize& s, const PackageLayout::Picture& picture)
{
    const QPointF centre(s.width() / 2.0, s.height() / 2.0);
    const double r = std::min(s.width(), s.height()) / 2.0;
    p.setPen(Qt::NoPen);
    if (picture.edge > 0) {
        const double body = picture.edge * s.width() / double(picture.size.width());
        const QRectF box(centre.x() - body / 2, 0, body, body);
        p.setBrush(picture.color);
        p.drawEllipse(box);
        writeLabel(p, box.adjusted(body / 8, body / 4, -body / 8, -body / 4), picture.label, picture.color);
        return;
    }
    if (picture.radius > 0) {
        // A fixed pattern of stars: the same bytes on every run.
        p.setBrush(picture.color);
        for (int i = 0; i < picture.radius; ++i) {
            const double angle = i * 2.39996, distance = r * std::sqrt((i + 0.5) / picture.radius);
            p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * distance, 1.0 + i % 3, 1.0 + i % 3);
        }
        return;
    }
    QRadialGradient disc(centre, r);
    disc.setColorAt(0, picture.color.lighter(115));
    disc.setColorAt(0.85, picture.color);
    disc.setColorAt(1, QColor(picture.color.red(), picture.color.green(), picture.color.blue(), 0));
    p.setBrush(disc);
    p.drawEllipse(centre, r, r);
    writeLabel(p, QRectF(centre.x() - r / 2, centre.y() - r * 0.6, r, r * 0.3), picture.label, picture.color);
}

void drawBackdrop(QPainter& p, const QSize& s, const PackageLayout::Picture& picture)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, picture.color.lighter(130));
    sky.setColorAt(1, picture.color);
    p.fillRect(QRect(QPoint(), s), sky);
    p.fillRect(QRectF(0, s.height() * 0.78, s.width(), s.height() * 0.22), picture.color.darker(125));
    writeLabel(p, QRectF(0, s.height() * 0.08, s.width(), s.height() * 0.3), picture.label, picture.color);
}

// Repeats every width/4 pixels, so tiles placed side by side join invisibly.
void drawSeamless(QPainter& p, const QSize& s, const PackageLayout::Picture& picture)
{
    p.fillRect(QRect(QPoint(), s), picture.color);
    const double period = s.width() / 4.0;
    p.setPen(Qt::NoPen);
    p.setBrush(picture.color.darker(112));
    for (int k = 0; k < 4; ++k) {
        QPainterPath hill;
        hill.moveTo(k * period, s.height());
        hill.cubicTo(k * period + period * 0.25, s.height() * 0.35, k * period + period * 0.75, s.height() * 0.35,
                     (k + 1) * period, s.height());
        p.drawPath(hill);
    }
    writeLabel(p, QRectF(0, 0, period, s.height() * 0.5), picture.label, picture.color);
}

void drawPaper(QPainter& p, const QSize& s, const PackageLayout::Picture& picture, double scale)
{
    p.fillRect(QRect(QPoint(), s), picture.color);
    const double period = 8 * scale;
    const QColor thread = picture.color.darker(104);
    for (double x = 0; x < s.width(); x += period)
        p.fillRect(QRectF(x, 0, period / 4, s.height()), thread);
    for (double y = 0; y < s.height(); y += period)
        p.fillRect(QRectF(0, y, s.width(), period / 4), thread);
}

// Ten blocks of frames, one per digit: the digit rolls in from below over its block.
void drawDigit(QPainter& p, const QSize& s, int frame, int frames)
{
    const int block = frames / 10;
    const int digit = frame / block;
    const double t = double(frame % block) / block;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(s.height() * 0.8));
    p.setFont(font);
    p.setPen(QColor(0x0C, 0x0C, 0x0C));
    p.drawText(QRectF(0, -t * s.height(), s.width(), s.height()), Qt::AlignCenter, QString::number(digit));
    p.drawText(QRectF(0, (1 - t) * s.height(), s.width(), s.height()), Qt::AlignCenter, QString::number((digit + 1) % 10));
}

// A face with its raised edge below it; pressed, the face sits on the edge.
void drawSkin(QPainter& p, const QSize& s, const PackageLayout::Picture& picture, bool pressed)
{
    const int edge = picture.edge;
    const QRectF face(0, pressed ? edge : 0, s.width(), s.height() - edge);
    p.setPen(Qt::NoPen);
    if (!pressed && edge > 0) {
        p.setBrush(picture.color.darker(picture.color.lightness() > 200 ? 125 : 150));
        p.drawRoundedRect(QRectF(0, edge, s.width(), s.height() - edge), picture.radius, picture.radius);
    }
    p.setBrush(picture.color);
    p.drawRoundedRect(face, picture.radius, picture.radius);
}

QPainterPath glyphPath(const QString& name, double u)
{
    QPainterPath path;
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
    p.drawEllipse(QRectF(0.5, 0.5, u - 1, u - 1));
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
    const QRectF board(edge, edge, s.width() - 2 * edge, s.height() - 2 * edge);
    p.setPen(QPen(picture.color.darker(140), edge));
    p.setBrush(picture.color);
    p.drawRoundedRect(board, s.height() * 0.06, s.height() * 0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(picture.color.darker(108));
    p.drawRect(QRectF(board.left() + edge, s.height() * 0.06, board.width() - 2 * edge, s.height() * 0.26));
    p.setBrush(picture.color.darker(115));
    for (double y : {0.59, 0.785})
        p.drawRect(QRectF(board.left() + s.width() * 0.04, s.height() * y, board.width() - s.width() * 0.08, edge));
}

} // namespace

QImage draw(const PackageLayout::Picture& picture, int frame, double scale)
{
    const QSize size(std::max(1, qRound(picture.size.width() * scale)), std::max(1, qRound(picture.size.height() * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture.look) {
    case PackageLayout::Look::Figure: drawFigure(p, size, picture, frame); break;
    case PackageLayout::Look::FigureRight: {
        const int clear = size.width() * 2 / 5;
        p.translate(clear, 0);
        drawFigure(p, QSize(size.width() - clear, size.height()), picture, frame);
        break;
    }
    case PackageLayout::Look::Backdrop: drawBackdrop(p, size, picture); break;
    case PackageLayout::Look::Seamless: drawSeamless(p, size, picture); break;
    case PackageLayout::Look::Digit: drawDigit(p, size, frame, picture.frames); break;
    case PackageLayout::Look::Skin: drawSkin(p, size, picture, false); break;
    case PackageLayout::Look::SkinDown: drawSkin(p, size, picture, true); break;
    case PackageLayout::Look::Glyph: drawGlyph(p, size, picture); break;
    case PackageLayout::Look::Panel: drawPanel(p, size, picture); break;
    case PackageLayout::Look::Paper: drawPaper(p, size, picture, scale); break;
    case PackageLayout::Look::Orbit: drawOrbit(p, size, picture); break;
    }
    return image;
}

QImage clipFrame(const QString& id, QColor color, QSize size, int frame, int frames)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(color);
    QPainter p(&image);
    const double t = double(frame) / std::max(1, frames - 1);
    p.fillRect(QRectF(0, size.height() * 0.45, size.width() * t, size.height() * 0.1), ink(color));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(size.height() / 8);
    p.setFont(font);
    p.setPen(ink(color));
    p.drawText(QRectF(0, 0, size.width(), size.height() * 0.4), Qt::AlignCenter, id);
    return image;
}

} // namespace PictureArt
