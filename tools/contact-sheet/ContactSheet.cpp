/*
 * Renders one image per density and stacks them into a single sheet. For each density, section()
 * puts a matching DimensionsUtil in place and rebuilds the WhiteLabelContext singleton, so that
 * the drawables load under that density, then lays them out in a grid through drawCell(). Both
 * singletons are shared with the rest of the process: a reference to an earlier context must not
 * be kept across render(), which leaves the context disposed and the earlier dimensions back in
 * place.
 */
#include "ContactSheet.h"

#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/DrawableLoader.h"
#include "shell/whitelabel/R.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <QPainter>
#include <deque>
#include <functional>

namespace {
constexpr int COLUMNS = 8;
constexpr int CELL_WIDTH = 200;
constexpr int CELL_HEIGHT = 190;
constexpr int PICTURE_BOX = 150;
constexpr int HEADER = 60;

// Colours alternate by column plus row, counted from the area's own corner, so the pattern starts
// with a light square wherever the box lies. The 150 pixel box takes 15 by 15 whole squares.
void checkerboard(QPainter& painter, const QRect& area)
{
    constexpr int square = 10;
    for (int y = area.top(); y < area.bottom(); y += square)
        for (int x = area.left(); x < area.right(); x += square)
            painter.fillRect(QRect(x, y, square, square).intersected(area),
                             ((x - area.left()) / square + (y - area.top()) / square) % 2 ? QColor(0x9a, 0x9a, 0x9a)
                                                                                         : QColor(0xb4, 0xb4, 0xb4));
}
} // namespace

QImage ContactSheet::render(const std::vector<double>& dpis) const
{
    std::vector<QImage> sections;
    int height = 0;
    for (double dpi : dpis) {
        sections.push_back(section(dpi));
        height += sections.back().height();
    }
    // Not filled first: the sections are exactly this wide and their heights add up to the
    // sheet's, so they cover it. With no densities the height is 0 and the image is null.
    QImage sheet(COLUMNS * CELL_WIDTH, height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage& part : sections) {
        painter.drawImage(0, y, part);
        y += part.height();
    }
    return sheet;
}

QImage ContactSheet::section(double dpi) const
{
    const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(dpi, true));
    WhiteLabelContext::dispose();
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(_assetRoot);
    context.loadNow();

    const QStringList ids = R::drawables.ids();
    // Rounds up, so a partly filled last row still gets its space: 17 drawables give (17 + 7) / 8
    // = 3 rows, 16 give 2.
    const int rows = int((ids.size() + COLUMNS - 1) / COLUMNS);
    QImage image(COLUMNS * CELL_WIDTH, HEADER + rows * CELL_HEIGHT, QImage::Format_RGB32);
    image.fill(QColor(0xf5, 0xf5, 0xf5));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    QFont title(QStringLiteral("Roboto"));
    title.setPixelSize(26);
    title.setWeight(QFont::Medium);
    painter.setFont(title);
    painter.setPen(QColor(0x14, 0x3c, 0x8c));
    const int densityClass = DrawableLoader::densityClassOf(dpi);
    painter.drawText(QRect(16, 0, image.width() - 32, HEADER), Qt::AlignVCenter,
                     QStringLiteral("%1 dpi: density class %2 (%3), factor %4")
                         .arg(dpi)
                         .arg(densityClass)
                         .arg(DrawableLoader::CLASS_NAMES[densityClass])
                         .arg(DimensionsUtil::instance().getFactor(), 0, 'f', 3));
    for (int i = 0; i < ids.size(); ++i) {
        std::unique_ptr<DisplayObject> picture = context.getDrawable(ids[i]);
        // Delivers the queued calls here, since no event loop runs between creating the picture
        // and rendering it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // vector pictures decode
        const QRect cell((i % COLUMNS) * CELL_WIDTH, HEADER + (i / COLUMNS) * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT);
        drawCell(painter, cell, R::drawables.names()[i], picture->renderToImage(),
                 QSizeF(picture->width(), picture->height()));
    }
    WhiteLabelContext::dispose();
    DimensionsUtil::replaceInstance(previous);
    return image;
}

void ContactSheet::drawCell(QPainter& painter, const QRect& cell, const QString& name, const QImage& picture,
                            const QSizeF& displayed)
{
    const QRect box(cell.left() + (CELL_WIDTH - PICTURE_BOX) / 2, cell.top() + 6, PICTURE_BOX, PICTURE_BOX);
    checkerboard(painter, box);
    // Pictures larger than the box are shown smaller; the label gives the true size.
    QSizeF shown = displayed;
    // Shrinks but doesn't enlarge: 300 x 100 becomes 150 x 50 and is then centred, 50 pixels below
    // the top of the box.
    if (shown.width() > PICTURE_BOX || shown.height() > PICTURE_BOX)
        shown.scale(PICTURE_BOX, PICTURE_BOX, Qt::KeepAspectRatio);
    const QRectF target(box.left() + (PICTURE_BOX - shown.width()) / 2, box.top() + (PICTURE_BOX - shown.height()) / 2,
                        shown.width(), shown.height());
    painter.drawImage(target, picture);
    QFont label(QStringLiteral("Roboto"));
    label.setPixelSize(12);
    painter.setFont(label);
    painter.setPen(QColor(0x3c, 0x37, 0x33));
    // Starts 157 pixels below the cell's top and is 32 high, so it ends inside the 190 pixel cell.
    const QRect text(cell.left() + 2, box.bottom() + 2, CELL_WIDTH - 4, CELL_HEIGHT - PICTURE_BOX - 8);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("%1\n%2 x %3").arg(name).arg(displayed.width(), 0, 'f', 0).arg(displayed.height(), 0, 'f', 0));
}
