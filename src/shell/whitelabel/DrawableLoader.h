#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

#include <QHash>
#include <QSize>
#include <array>
#include <memory>
#include <vector>

// Pictures: each entry names a picture file that is searched for in the set
// folder's picture folders by density ("drawable", "drawable-mdpi", ...
// "drawable-xxxhdpi"), starting with the device's own density class. PNG and
// JPEG files are bitmaps; every other file is a vector picture (SVG).
// A picture found in a density folder is scaled by that folder's dpi divided
// by the device class's dpi; one found in "drawable" is used as it is.
//
// Loading checks that each bitmap file is there and reads as a picture (its
// header gives the size); the pixels are decoded only when a lookup's
// drawable is first made into a display object. Entries naming the same
// file at the same scale share one picture.
class LazyBitmap;

class DrawableLoader : public AbstractResourceLoader
{
public:
    static constexpr int DPI_CLASS_INDEX_NO_DPI = 0;
    static constexpr int DPI_CLASS_INDEX_MDPI = 1;
    static constexpr int DPI_CLASS_INDEX_HDPI = 2;
    static constexpr int DPI_CLASS_INDEX_XHDPI = 3;
    static constexpr int DPI_CLASS_INDEX_XXHDPI = 4;
    static constexpr int DPI_CLASS_INDEX_XXXHDPI = 5;
    static constexpr std::array<int, 6> CLASS_DPI = {0, 160, 240, 320, 480, 640};
    static inline const std::array<QString, 6> CLASS_NAMES = {
        QString(), QStringLiteral("mdpi"), QStringLiteral("hdpi"),
        QStringLiteral("xhdpi"), QStringLiteral("xxhdpi"), QStringLiteral("xxxhdpi")};

    explicit DrawableLoader(WhiteLabelContext& context);

    // The density class of a dpi (strict bounds: 320 dpi is class 3), never 0.
    static int densityClassOf(double dpi);
    // The device's class, then "drawable", then the lower classes downwards,
    // then the higher ones from the top down.
    static std::vector<int> searchOrderOf(int densityClass);
    // "drawable" for class 0, else "drawable-" + the class name.
    static QString pictureFolder(int densityClass);

    int densityClass() const { return _densityClass; }
    const std::vector<int>& searchOrder() const { return _searchOrder; }

protected:
    bool onValueObject(const QString& name, const QVariant& value) override;
    void onLoadResourceComplete(const QByteArray& bytes, const QString& path) override;
    void onLoadResourceIOError(const QString& path, const QString& errorText) override;

private:
    void tryNextClass();
    QString candidatePath() const;
    static bool isBitmapFile(const QString& fileName);
    std::shared_ptr<LazyBitmap> sharedBitmap(const QString& path, const QByteArray& bytes, QSize size, double scale);

    int _densityClass;
    std::vector<int> _searchOrder;
    QString _name;
    QString _fileName;
    std::vector<int> _classesToTry;
    int _currentClass = 0;
    // By file path and scale: one picture for every entry naming that file.
    QHash<QString, std::shared_ptr<LazyBitmap>> _bitmaps;
};
