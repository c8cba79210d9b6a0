#include "views/components/dashboard/SnapshotFilter.h"

#include <QTransform>
#include <vector>

QImage SnapshotFilter::apply(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(int(qRed(p) * COLOR_MULTIPLIER), int(qGreen(p) * COLOR_MULTIPLIER),
                            int(qBlue(p) * COLOR_MULTIPLIER), qAlpha(p));
        }
    }
    blurRows(image, BLUR_X);
    // The columns are the rows of the turned picture.
    QImage turned = image.transformed(QTransform().rotate(90));
    blurRows(turned, BLUR_Y);
    return turned.transformed(QTransform().rotate(-90));
}

// A running box average over `size` pixels of each row, edges repeated.
void SnapshotFilter::blurRows(QImage& image, int size)
{
    const int width = image.width();
    if (width == 0 || size <= 1)
        return;
    const int before = size / 2;
    std::vector<QRgb> source(size_t(width), 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::copy(line, line + width, source.begin());
        auto at = [&](int x) { return source[size_t(std::clamp(x, 0, width - 1))]; };
        int sum[4] = {0, 0, 0, 0};
        for (int i = -before; i < size - before; ++i) {
            const QRgb p = at(i);
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
        }
        for (int x = 0; x < width; ++x) {
            line[x] = qRgba(sum[0] / size, sum[1] / size, sum[2] / size, sum[3] / size);
            const QRgb out = at(x - before);
            const QRgb in = at(x + size - before);
            sum[0] += qRed(in) - qRed(out), sum[1] += qGreen(in) - qGreen(out);
            sum[2] += qBlue(in) - qBlue(out), sum[3] += qAlpha(in) - qAlpha(out);
        }
    }
}
