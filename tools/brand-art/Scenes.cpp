/*
 * Composes the larger pictures as Scene records: a file name, a pixel size and a callback that
 * receives a painter and that size. Builder functions capture what varies, such as colours or the
 * motif, and the list functions at the end collect the results; painting waits until a callback is
 * called. A callback paints from back to front, mostly in fractions of the size it gets, so one
 * drawing can serve several sizes. The helpers leave their pen and brush behind, and some later
 * steps rely on that.
 */
#include "Scenes.h"

#include "BrandPalette.h"
#include "Glyphs.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <tuple>

using namespace BrandPalette;

namespace {
// An icon of the brand's glyph set, recoloured flat and drawn into a square.
void pictogram(QPainter& p, const QString& name, const QRectF& box, const QColor& color)
{
    // Both icon lists are built anew for each call and searched in order, so the first match wins.
    // The name must equal a glyph's file name exactly, including case; otherwise nothing is drawn
    // and no error is raised.
    std::vector<Glyph> all = Glyphs::bitmapIcons();
    for (const Glyph& g : Glyphs::vectorIcons())
        all.push_back(g);
    for (const Glyph& glyph : all) {
        if (glyph.file != name)
            continue;
        // The width alone sets the size, cut to whole pixels, so the box has to be square: 259.2
        // becomes an image of 259 x 259.
        const int side = int(box.width());
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it matters doubly here, because the
        // recolouring below goes by the alpha of what is in the image.
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(side / 48.0, side / 48.0);
            glyph.draw(ip);
            // SourceIn keeps the alpha already drawn and replaces the colour. Shapes of different
            // colours merge into one silhouette: a sign on a filled disc would vanish, while an
            // outlined one survives. A translucent colour tints the whole icon evenly, even where
            // strokes overlap.
            ip.setCompositionMode(QPainter::CompositionMode_SourceIn);
            // The fill is measured in image pixels. With the glyph scale still on, an image
            // smaller than 48 would be recoloured only in part.
            ip.resetTransform();
            ip.fillRect(image.rect(), color);
        }
        p.drawImage(box.topLeft(), image);
        return;
    }
}

void verticalGradient(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// Takes the colour by value because it reuses it for the outer stop with alpha 0: an alpha of 120
// in the centre fades to nothing at the radius, without a visible rim. Leaves the pen switched
// off.
void softCircle(QPainter& p, QPointF centre, double radius, QColor color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, color);
    color.setAlpha(0);
    gradient.setColorAt(1, color);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
}

// Cuts the size to whole pixels. Qt substitutes another font where Lato is not installed, which
// changes text widths in the finished pictures.
QFont brandFont(double pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    return font;
}

// The firm's mark: a rounded square with a stylised "v" of two strokes and a
// sun dot, followed by the word "velmora".
void logo(QPainter& p, const QSize& size, const QColor& ink, const QColor& accent)
{
    // Every measure follows the height; the width only limits the room for the word. At 320 x 96
    // the square has a side of 80.6, the word starts at x 105.6 and its font is 48 pixels high.
    const double h = size.height();
    const QRectF mark(h * 0.08, h * 0.08, h * 0.84, h * 0.84);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(mark, h * 0.2, h * 0.2);
    // The "v" has to contrast with the square behind it: white ink makes a white square and so
    // needs a dark stroke, any other ink gets a white one.
    QPen pen(ink == white ? darkBlue : white, h * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPolygonF v({mark.topLeft() + QPointF(mark.width() * 0.24, mark.height() * 0.32),
                       mark.topLeft() + QPointF(mark.width() * 0.5, mark.height() * 0.76),
                       mark.topLeft() + QPointF(mark.width() * 0.76, mark.height() * 0.32)});
    p.drawPolyline(v);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(mark.topLeft() + QPointF(mark.width() * 0.76, mark.height() * 0.2), h * 0.07, h * 0.07);
    p.setPen(ink);
    p.setFont(brandFont(h * 0.5, QFont::Bold));
    p.drawText(QRectF(h * 1.1, 0, size.width() - h * 1.1, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("velmora"));
}

// The login forms' logo: the logo on a white plate, so that it reads on the
// tablet forms' dark picture as well as on the phone forms' white box. The
// plate leaves a clear tenth on the right: the tablet forms set the logo
// that close to the stage's edge.
void plateLogo(QPainter& p, const QSize& size)
{
    const double margin = size.height() * 0.1;
    const QSizeF plate(size.width() * 0.9, size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawRoundedRect(QRectF(QPointF(0, 0), plate), size.height() * 0.18, size.height() * 0.18);
    p.save();
    // logo() draws from the origin, so the painter is moved to place it. At 480 x 144 the plate is
    // 432 wide, the margin 14.4, and the logo gets 397 x 115 pixels from (17.3, 14.4).
    p.translate(margin * 1.2, margin);
    logo(p, QSize(int(plate.width() - 2.4 * margin), int(plate.height() - 2 * margin)), darkBlue, yellow);
    p.restore();
}

// Rows of grey bars standing in for text in mockups.
void textLines(QPainter& p, QRectF area, int lines, double lineHeight, const QColor& color)
{
    // Only the area's left, top and width count; its height is ignored, and the number of lines
    // decides how far down the bars go. Twelve lines of 22 are spaced 39.6 apart and end 457.6
    // below the top.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < lines; ++i) {
        // The third bar of each group of three is the short one; the others alternate by even and
        // odd. The widths run 0.95, 0.85, 0.6, 0.85, 0.95, 0.6 and then repeat, which looks like
        // ragged text.
        const double w = area.width() * (i % 3 == 2 ? 0.6 : (i % 2 ? 0.85 : 0.95));
        p.drawRoundedRect(QRectF(area.left(), area.top() + i * lineHeight * 1.8, w, lineHeight), lineHeight / 2,
                          lineHeight / 2);
    }
}

void hills(QPainter& p, const QSize& size, const QColor& back, const QColor& front, double horizon)
{
    const double w = size.width(), h = size.height();
    QPainterPath far;
    far.moveTo(0, h * horizon);
    far.cubicTo(w * 0.3, h * (horizon - 0.12), w * 0.6, h * (horizon + 0.05), w, h * (horizon - 0.06));
    far.lineTo(w, h);
    far.lineTo(0, h);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, h * (horizon + 0.12));
    near.cubicTo(w * 0.35, h * (horizon + 0.02), w * 0.7, h * (horizon + 0.2), w, h * (horizon + 0.1));
    near.lineTo(w, h);
    near.lineTo(0, h);
    p.setBrush(front);
    p.drawPath(near);
}

// The share is the part of b: 0 gives a, 1 gives b, and 0.25 with white lightens a by a quarter.
// Keep it between 0 and 1. Alpha is not carried over, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

// Fills the whole picture and therefore has to come before everything else in a scene. The sun's
// radius is a tenth of the shorter side, so it keeps its look in wide and narrow formats.
void sky(QPainter& p, const QSize& size, double sunX, double sunY)
{
    verticalGradient(p, size, mix(lightBlue, white, 0.45), mix(lightBlue, white, 0.9));
    const double r = std::min(size.width(), size.height()) * 0.1;
    softCircle(p, QPointF(size.width() * sunX, size.height() * sunY), r * 2.2, QColor(0xf6, 0xc4, 0x16, 120));
    // Only the brush changes here: softCircle has switched the pen off, which keeps the sun
    // without an outline. The glow comes first so that the disc lies on it.
    p.setBrush(yellow);
    p.drawEllipse(QPointF(size.width() * sunX, size.height() * sunY), r, r);
}

// A stage picture: sky, hills and the stage's motif on the ground.
Scene stage(int number, QSize size, const QString& motif, double motifSize)
{
    // The number is padded to two digits, so 3 gives stage03.jpg. The size is not part of the
    // name.
    return {QStringLiteral("stage%1.jpg").arg(number, 2, 10, QLatin1Char('0')), size,
            [number, motif, motifSize](QPainter& p, const QSize& s) {
                // The sun moves right from stage to stage, from 0.28 of the width for stage 1 to
                // 0.93 for stage 6. A seventh would put its centre at 1.06, outside the picture.
                const double sunX = 0.15 + 0.13 * number;
                sky(p, s, sunX, 0.22);
                hills(p, s, mix(teal, white, 0.25), darkTeal, 0.66);
                const double side = std::min(s.width(), s.height()) * motifSize;
                // Centres the motif across and lets 15 percent of it hang below the line at 0.72
                // of the height, so it stands on the hills. At 1280 x 720 with 0.36 the side is
                // 259 and the box runs from y 298 to 557.
                const QRectF box(s.width() / 2.0 - side / 2, s.height() * 0.72 - side * 0.85, side, side);
                // The shadow is centred near the foot of the motif, at 95 percent of its box, and
                // has to be painted before it.
                softCircle(p, box.center() + QPointF(0, side * 0.45), side * 0.5, QColor(0, 0, 0, 60));
                pictogram(p, motif, box, white);
            }};
}

// Shared by the landscape and the smaller stage lists, so a change shows in both. The number fixes
// the file name and the sun's place; the name must match a glyph, or the stage has no motif.
const std::vector<std::pair<int, QString>> STAGE_MOTIFS = {
    {1, QStringLiteral("icon_calc_family")},        {2, QStringLiteral("icon_calc_living_big")},
    {3, QStringLiteral("icon_calc_vacation_big")},  {4, QStringLiteral("icon_calc_pet_big")},
    {5, QStringLiteral("icon_calc_vehicle_car")},   {6, QStringLiteral("icon_calc_vacation")},
};

// A dashboard tile: the brand gradient, two soft light spots and a pictogram.
Scene tile(const QString& file, const QColor& from, const QColor& to, const QString& motif)
{
    // From, to and motif are captured by value, as the scene outlives this call and its reference
    // arguments.
    return {file, QSize(960, 540), [from, to, motif](QPainter& p, const QSize& s) {
                QLinearGradient gradient(0, 0, s.width(), s.height());
                gradient.setColorAt(0, from);
                gradient.setColorAt(1, to);
                p.fillRect(QRect(QPoint(0, 0), s), gradient);
                softCircle(p, QPointF(s.width() * 0.85, s.height() * 0.1), s.height() * 0.7, QColor(255, 255, 255, 40));
                softCircle(p, QPointF(s.width() * 0.1, s.height() * 0.95), s.height() * 0.5, QColor(255, 255, 255, 25));
                // A faint motif in the lower right: the tiles put their titles
                // and icons over the middle.
                const double side = s.height() * 0.62;
                // Ends 5 percent from the right and bottom edges: on 960 x 540 the side is 334.8
                // and the box ends at (912, 513).
                pictogram(p, motif, QRectF(s.width() * 0.95 - side, s.height() * 0.95 - side, side, side),
                          QColor(255, 255, 255, 70));
            }};
}

// The picture of content to come: the tile's look with a line of text.
Scene comingSoon(const QString& file)
{
    return {file, QSize(960, 1280), [](QPainter& p, const QSize& s) {
                QLinearGradient gradient(0, 0, s.width(), s.height());
                gradient.setColorAt(0, barBlue);
                gradient.setColorAt(1, darkBlue);
                p.fillRect(QRect(QPoint(0, 0), s), gradient);
                softCircle(p, QPointF(s.width() * 0.8, s.height() * 0.15), s.width() * 0.5, QColor(0x14, 0xb4, 0x96, 90));
                const double side = s.width() * 0.3;
                // The hollow ring and the letter of this icon stay readable after flattening to
                // one colour. The text below is placed by the same side: the icon starts at y 384
                // and the text's box 345.6 lower, at 729.6.
                pictogram(p, QStringLiteral("icon_calc_help"), QRectF((s.width() - side) / 2, s.height() * 0.3, side, side),
                          white);
                p.setPen(white);
                p.setFont(brandFont(s.width() * 0.075, QFont::Bold));
                p.drawText(QRectF(0, s.height() * 0.3 + side * 1.2, s.width(), s.width() * 0.12), Qt::AlignCenter,
                           QStringLiteral("Demnächst verfügbar"));
            }};
}

// Paints its own shadow first, shifted by (8, 10). Leaves the pen off and a light grey brush;
// callers that add bars to the sheet only change the brush.
void documentSheet(QPainter& p, const QRectF& sheet)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(sheet.translated(8, 10), 10, 10);
    p.setBrush(white);
    p.drawRoundedRect(sheet, 10, 10);
    p.setBrush(darkBlue);
    // Starts 10 below the top, the radius of the corners, so the square-cornered bar does not
    // stick out of the rounded sheet.
    p.drawRect(QRectF(sheet.left(), sheet.top() + 10, sheet.width(), sheet.height() * 0.1));
    // Eight lines fill the sheet from 20 to about 61 percent of its height, so what is drawn over
    // it below that meets blank paper.
    textLines(p, sheet.adjusted(sheet.width() * 0.1, sheet.height() * 0.2, -sheet.width() * 0.1, 0), 8,
              sheet.height() * 0.03, lightGrey);
}

Scene pdfPicture(const QString& file, bool existing)
{
    return {file, QSize(1024, 768), [existing](QPainter& p, const QSize& s) {
                p.fillRect(QRect(QPoint(0, 0), s), QColor(0xe6, 0xe6, 0xe6));
                const QRectF sheet(s.width() * 0.36, s.height() * 0.12, s.width() * 0.28, s.height() * 0.7);
                documentSheet(p, sheet);
                const double badge = s.height() * 0.2;
                // The badge overlaps the sheet's lower right corner: 40 percent of it sticks out
                // to the right and 30 percent below.
                const QRectF box(sheet.right() - badge * 0.6, sheet.bottom() - badge * 0.7, badge, badge);
                p.setPen(Qt::NoPen);
                // Colour and sign change together: teal with a check for an existing document,
                // grey with a plus otherwise.
                p.setBrush(existing ? teal : grey);
                p.drawEllipse(box);
                pictogram(p, existing ? QStringLiteral("Icon_Check") : QStringLiteral("icon_calc_plus"),
                          box.adjusted(badge * 0.18, badge * 0.18, -badge * 0.18, -badge * 0.18), white);
            }};
}

// The report's A4 page at 300 dpi: header band, the two halves with their
// German headings and row labels, and free room where the amounts and the
// balance bars are placed (the report's position table).
void pdfLabel(QPainter& p, double x, double y, const QString& text, double size, QFont::Weight weight,
              const QColor& colour)
{
    // The point is the top left corner of the text's box, not its baseline. The text is not
    // wrapped, so a label has to fit on one line.
    p.setPen(colour);
    p.setFont(brandFont(size, weight));
    p.drawText(QRectF(x, y, 1200, size * 1.6), Qt::AlignLeft | Qt::AlignTop, text);
}

// Called once per column with the same fixed rows, so both halves line up. Only the income rows
// bring their own y; they have to stay between the heading at 1170 and the rule at 1640. The right
// edge is used for the rules alone.
void pdfHalf(QPainter& p, double left, double right, const QString& heading,
             const std::vector<std::pair<double, QString>>& incomes)
{
    pdfLabel(p, left, 800, heading, 62, QFont::Bold, darkBlue);
    pdfLabel(p, left, 915, QStringLiteral("Stand:"), 50, QFont::Normal, grey);
    pdfLabel(p, left, 1170, QStringLiteral("Einkommen (monatlich)"), 46, QFont::Bold, darkGrey);
    for (const auto& [y, label] : incomes)
        pdfLabel(p, left, y, label, 42, QFont::Normal, darkGrey);
    p.fillRect(QRectF(left, 1640, right - left, 4), lightGrey);
    pdfLabel(p, left, 1665, QStringLiteral("Summe"), 42, QFont::Bold, darkGrey);
    pdfLabel(p, left, 1890, QStringLiteral("Ausgaben (monatlich)"), 46, QFont::Bold, darkGrey);
    const QStringList expenses = {QStringLiteral("Familie"), QStringLiteral("Haustiere"), QStringLiteral("Mobilität"),
                                  QStringLiteral("Wohnen"), QStringLiteral("Urlaub"), QStringLiteral("Sonstiges")};
    // Six rows, 100 apart, end at 2505. A seventh would start at 2605, right on the rule, so
    // everything from there down would have to move.
    for (int i = 0; i < expenses.size(); ++i)
        pdfLabel(p, left, 2005 + 100 * i, expenses[i], 42, QFont::Normal, darkGrey);
    p.fillRect(QRectF(left, 2605, right - left, 4), lightGrey);
    pdfLabel(p, left, 2630, QStringLiteral("Summe Ausgaben"), 42, QFont::Bold, darkGrey);
    pdfLabel(p, left, 2865, QStringLiteral("Einnahmen"), 46, QFont::Normal, darkBlue);
    pdfLabel(p, left, 2965, QStringLiteral("Ausgaben"), 46, QFont::Normal, darkBlue);
}

// The coordinates are pixels of a 2480 x 3508 page and do not scale; only the fills across the
// page and the footer follow the given size. Another size would need new positions here and in
// pdfHalf.
void pdfTemplate(QPainter& p, const QSize& s)
{
    p.fillRect(QRect(QPoint(0, 0), s), white);
    p.fillRect(QRectF(0, 0, s.width(), 340), darkBlue);
    p.save();
    p.translate(160, 90);
    // White ink on the dark band also turns the "v" in the mark dark blue.
    logo(p, QSize(680, 160), white, yellow);
    p.restore();
    pdfLabel(p, 775, 200, QStringLiteral("Ihre persönliche Vorsorgeberechnung"), 50, QFont::Normal, white);
    p.fillRect(QRectF(0, 340, s.width(), 20), yellow);
    pdfLabel(p, 408, 425, QStringLiteral("Erstellt für"), 40, QFont::Normal, grey);
    pdfHalf(p, 160, 1120, QStringLiteral("Heute"),
            {{1286, QStringLiteral("Gehalt brutto")}, {1440, QStringLiteral("Sonstiges Einkommen")}});
    pdfHalf(p, 1260, 2185, QStringLiteral("Zum Rentenbeginn"),
            {{1286, QStringLiteral("Gesetzliche Rente")}, {1385, QStringLiteral("Betriebsrente")},
             {1535, QStringLiteral("Sonstige Renten")}});
    p.fillRect(QRectF(160, s.height() - 220, s.width() - 320, 6), teal);
    pdfLabel(p, 160, s.height() - 190, QStringLiteral("Alle Beträge sind Schätzungen ohne Gewähr."), 36,
             QFont::Normal, grey);
}
} // namespace

namespace Scenes {
// The wizard's opening still: the planner's landscape at dawn with a path
// from the front to the horizon; the lower band stays dark enough for the
// white continue line. Drawn in units of the 1256 x 768 design, so the "lo"
// and "hi" stills match.
void preIntroStill(QPainter& p, const QSize& s)
{
    sky(p, s, 0.72, 0.2);
    hills(p, s, mix(teal, white, 0.3), mix(darkTeal, teal, 0.25), 0.55);
    const double w = s.width(), h = s.height();
    QPainterPath path;
    // The path narrows from 28 percent of the width at the bottom edge to 2 percent at 0.64 of the
    // height, which gives the depth: 352 pixels down to 25 in the large still. It is not closed;
    // filling joins the two bottom points by itself.
    path.moveTo(w * 0.42, h);
    path.cubicTo(w * 0.5, h * 0.85, w * 0.56, h * 0.74, w * 0.6, h * 0.64);
    path.lineTo(w * 0.62, h * 0.64);
    path.cubicTo(w * 0.62, h * 0.74, w * 0.64, h * 0.86, w * 0.7, h);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(yellow, white, 0.55));
    p.drawPath(path);
    for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{
             {0.16, 0.6, 0.05}, {0.24, 0.63, 0.035}, {0.83, 0.6, 0.045}, {0.9, 0.64, 0.03}}) {
        p.setBrush(darkGreen);
        // The tuple holds the tree's place and size as fractions. Position and trunk use the
        // height for vertical measures, but both crown radii use the width. In the large still the
        // first crown ends near y 473 and its trunk starts at 453, so the two overlap without a
        // gap.
        p.drawEllipse(QPointF(w * x, h * (y - r)), w * r * 0.6, w * r * 0.8);
        p.setBrush(darkGrey);
        p.drawRect(QRectF(w * (x - 0.004), h * (y - r * 0.2), w * 0.008, h * r * 0.9));
    }
    // Painted last so that it darkens hills and path alike, from nothing at 0.7 of the height to
    // alpha 110 at the bottom edge.
    QLinearGradient ground(0, h * 0.7, 0, h);
    ground.setColorAt(0, QColor(0, 0, 0, 0));
    ground.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), ground);
}

// The light panel behind the pre-intro's text, with a thin brand-coloured top.
void preIntroTextPanel(QPainter& p, const QSize& s)
{
    const double r = s.height() * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), r, r);
    p.setBrush(teal);
    // The same rounded shape is painted again, but clipped to its top 6 percent, so the coloured
    // strip follows the corners. A plain rectangle would stick out of them. The clip has to be
    // switched off afterwards.
    p.setClipRect(QRectF(0, 0, s.width(), s.height() * 0.06));
    p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), r, r);
    p.setClipping(false);
}

std::vector<Scene> mainPictures()
{
    std::vector<Scene> scenes = {
        {"Logo_RGB.png", QSize(320, 96), [](QPainter& p, const QSize& s) { logo(p, s, darkBlue, yellow); }},
        {"Logo_RGB_Video.png", QSize(320, 96), [](QPainter& p, const QSize& s) { logo(p, s, white, yellow); }},
        {"Logo_Login.png", QSize(480, 144), [](QPainter& p, const QSize& s) { plateLogo(p, s); }},
        {"201704tolvaneAuskunft.jpg", QSize(900, 2600), [](QPainter& p, const QSize& s) {
             // A long sample statement: a cover sheet with the pension parts as
             // bars, then pages of figures, meant to be scrolled through.
             p.fillRect(QRect(QPoint(0, 0), s), paper);
             const QRectF sheet(60, 60, s.width() - 120, 1100);
             documentSheet(p, sheet);
             // The bars stand on a common line at y 1070 and grow upwards. The highest is 0.5 *
             // 420 = 210 and tops out at 860, below the sheet's text lines, which end near 729.
             const double base = sheet.bottom() - 90;
             const std::vector<std::pair<double, QColor>> bars = {
                 {0.5, barBlue}, {0.28, teal}, {0.16, yellow}, {0.12, red}};
             double x = sheet.left() + 90;
             for (const auto& [share, color] : bars) {
                 // Relies on documentSheet having switched the pen off; otherwise the bars would
                 // get outlines.
                 p.setBrush(color);
                 p.drawRect(QRectF(x, base - 420 * share, 120, 420 * share));
                 x += 160;
             }
             for (int page = 0; page < 2; ++page) {
                 // The two pages start at 1220 and 1900 and the last ends at 2520, within the
                 // picture's 2600. A third page would need a taller picture.
                 const QRectF next(60, 1220 + page * 680, s.width() - 120, 620);
                 documentSheet(p, next);
                 for (int row = 0; row < 6; ++row) {
                     // Rows are 60 high and 70 apart; the sixth ends 560 below the page's top,
                     // inside its 620. They are painted over the page's grey text lines.
                     const double y = next.top() + 150 + row * 70;
                     p.setBrush(row % 2 ? white : QColor(0xf0, 0xf0, 0xf0));
                     p.drawRect(QRectF(next.left() + 40, y, next.width() - 80, 60));
                     p.setBrush(row == 5 ? teal : lightGrey);
                     p.drawRoundedRect(QRectF(next.right() - 220, y + 20, 160, 20), 10, 10);
                 }
             }
         }},
        {"Login_Background.jpg", QSize(1280, 1280), [](QPainter& p, const QSize& s) {
             verticalGradient(p, s, darkBlue, barBlue);
             softCircle(p, QPointF(s.width() * 0.8, s.height() * 0.15), s.width() * 0.45, QColor(0x14, 0xb4, 0x96, 110));
             softCircle(p, QPointF(s.width() * 0.15, s.height() * 0.85), s.width() * 0.5, QColor(0x00, 0x9b, 0xa5, 90));
             softCircle(p, QPointF(s.width() * 0.55, s.height() * 0.55), s.width() * 0.25, QColor(0xf6, 0xc4, 0x16, 40));
         }},
        tile("Auskunft.jpg", barBlue, darkBlue, QStringLiteral("icon_file")),
        tile("QUORB-Wiki.jpg", darkTeal, teal, QStringLiteral("icon_calc_info")),
        tile("Rechner.jpg", teal, barBlue, QStringLiteral("icon_calc_plus")),
        tile("Wizard.jpg", darkBlue, lightBlue, QStringLiteral("icon_calc_vacation")),
        tile("Teaser_large_Video.jpg", darkGrey, barBlue, QStringLiteral("icon_calc_family")),
        comingSoon("Coming_Soon.jpg"),
        pdfPicture("pdfExisting.jpg", true),
        pdfPicture("pdfNotExisting.jpg", false),
    };
    // Uses the same file names as portraitPictures, so the two lists have to be written to
    // different folders or one overwrites the other.
    for (const auto& [number, motif] : STAGE_MOTIFS)
        scenes.push_back(stage(number, QSize(1280, 720), motif, 0.36));
    const std::vector<Scene> more = {
        {"OffcanvasMockupWShadow.png", QSize(560, 1024), [](QPainter& p, const QSize& s) {
             // The rightmost 48 pixels are kept for the shadow, which fades out to full
             // transparency at the picture's edge.
             const double panel = s.width() - 48;
             QLinearGradient shadow(panel, 0, s.width(), 0);
             shadow.setColorAt(0, QColor(0, 0, 0, 110));
             shadow.setColorAt(1, QColor(0, 0, 0, 0));
             p.fillRect(QRectF(panel, 0, 48, s.height()), shadow);
             p.fillRect(QRectF(0, 0, panel, s.height()), QColor(0x57, 0x57, 0x56));
             textLines(p, QRectF(60, 140, panel - 160, 0), 12, 22, QColor(0x8b, 0x88, 0x83));
             p.setBrush(white);
             // Repaints the first text line in white as the chosen entry. Position, height and the
             // factor 0.95 repeat what textLines does for its first bar, so change them together.
             p.drawRoundedRect(QRectF(60, 140, (panel - 160) * 0.95, 22), 11, 11);
         }},
        {"pdfTemplate.jpg", QSize(2480, 3508), pdfTemplate},
        // The wizard's packaged pre-intro pictures for its "hi" and "lo" packages.
        {"preIntro_high_still.jpg", QSize(1256, 768), preIntroStill},
        {"preIntro_low_still.jpg", QSize(628, 384), preIntroStill},
        {"preIntro_text_high.png", QSize(1000, 96), preIntroTextPanel},
        {"preIntro_text_low.png", QSize(560, 80), preIntroTextPanel},
        // The video overview's background: the 2048 x 1536 design stage.
        {"blurred_bg.jpg", QSize(2048, 1536), [](QPainter& p, const QSize& s) {
             // Drawn small and enlarged smoothly: the enlargement is the blur.
             QImage small(64, 48, QImage::Format_RGB32);
             {
                 // The inner block ends this painter before the small image is drawn. The gradient
                 // covers every pixel, so no separate clearing is needed.
                 QPainter sp(&small);
                 verticalGradient(sp, small.size(), barBlue, darkTeal);
                 softCircle(sp, QPointF(16, 14), 18, QColor(0x14, 0xb4, 0x96, 160));
                 softCircle(sp, QPointF(48, 34), 16, QColor(0xf6, 0xc4, 0x16, 90));
             }
             // Without smooth scaling the 32-fold enlargement from 64 x 48 to 2048 x 1536 would
             // show hard blocks of 32 pixels instead of a blur.
             p.setRenderHint(QPainter::SmoothPixmapTransform);
             p.drawImage(QRect(QPoint(0, 0), s), small);
         }},
    };
    scenes.insert(scenes.end(), more.begin(), more.end());
    return scenes;
}

// The same six stages at 720 x 480, where the motif takes half the height, 240 pixels, instead of
// 36 percent.
std::vector<Scene> portraitPictures()
{
    std::vector<Scene> scenes;
    for (const auto& [number, motif] : STAGE_MOTIFS)
        scenes.push_back(stage(number, QSize(720, 480), motif, 0.5));
    return scenes;
}
} // namespace Scenes
