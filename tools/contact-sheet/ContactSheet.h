#pragma once

#include <QImage>
#include <QString>

// One section per density: every drawable of the catalogue as the app would
// show it there, on a checkerboard (so transparency shows), with its name
// and displayed size.
class ContactSheet
{
public:
    explicit ContactSheet(QString assetRoot) : _assetRoot(std::move(assetRoot)) {}

    QImage render(const std::vector<double>& dpis) const;

private:
    QImage section(double dpi) const;
    static void drawCell(class QPainter& painter, const QRect& cell, const QString& name, const QImage& picture,
                         const QSizeF& displayed);

    QString _assetRoot;
};
