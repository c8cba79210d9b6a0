// Draws the splash pictures that are packaged with the app: one per build
// and phone screen height, in the brand's blues with the app's wordmark.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

const QColor DARK_BLUE(0x14, 0x3c, 0x8c);
const QColor MID_BLUE(0x00, 0x50, 0x86);
const QColor LIGHT_BLUE(0x00, 0x9b, 0xa5);
const QColor WHITE(0xff, 0xff, 0xff);

struct Picture
{
    const char* file;
    int width;
    int height;
};

QImage draw(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Flat areas: the pictures stay small and free of banding.
    p.fillRect(image.rect(), DARK_BLUE);
    QPainterPath band;
    band.moveTo(0, height);
    band.lineTo(width, height * 0.78);
    band.lineTo(width, height);
    band.closeSubpath();
    p.fillPath(band, MID_BLUE);

    const qreal unit = std::min(width, height) / 100.0;
    const QPointF centre(width / 2.0, height * 0.45);
    // The mark: a ring with a rising arc, the app's picture of a growing provision.
    p.setPen(QPen(LIGHT_BLUE, 3 * unit, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal r = 14 * unit;
    p.drawEllipse(centre, r, r);
    QPainterPath rise;
    rise.moveTo(centre + QPointF(-r * 0.6, r * 0.35));
    rise.cubicTo(centre + QPointF(-r * 0.1, r * 0.3), centre + QPointF(r * 0.1, -r * 0.5),
                 centre + QPointF(r * 0.6, -r * 0.45));
    p.setPen(QPen(WHITE, 3 * unit, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rise);

    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(int(9 * unit));
    font.setWeight(QFont::Light);
    font.setLetterSpacing(QFont::PercentageSpacing, 118);
    p.setFont(font);
    p.setPen(WHITE);
    const QRectF textBox(0, centre.y() + r + 5 * unit, width, 14 * unit);
    p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("LUMAPLAN"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorb-splash-pictures ASSETDIR\n");
        return 2;
    }
    const QDir out(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("splash")));
    if (!QDir().mkpath(out.path()))
        return 1;
    const Picture pictures[] = {
        {"Default-Landscape.jpg", 2048, 1536},
        {"Default-Portrait.jpg", 750, 1334},
        {"Default-2436h.png", 1125, 2436},
        {"Default-2208h.png", 1242, 2208},
    };
    for (const Picture& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.file));
        // PNG: strongest compression; JPEG: good quality.
        const int quality = path.endsWith(QLatin1String(".png")) ? 0 : 90;
        if (!draw(picture.width, picture.height).save(path, nullptr, quality)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
