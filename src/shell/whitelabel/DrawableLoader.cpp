/*
 * Finds the picture file for each entry by trying density folders one after another.
 * onValueObject() stores the entry's name, file and candidate folders in members, and
 * tryNextClass() requests one candidate at a time. A failed read or an unusable bitmap leads back
 * to tryNextClass(); a usable file is saved and nextValueObject() resumes the walk. The members
 * hold a single entry, which works because the walk stands still until that entry is done.
 */
#include "shell/whitelabel/DrawableLoader.h"

#include "shell/ApplicationError.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/Drawable.h"
#include "shell/whitelabel/LazyBitmap.h"
#include "shell/Debug.h"
#include "shell/whitelabel/VectorDrawable.h"

#include <memory>

// _searchOrder is computed from _densityClass, so the header must keep declaring _densityClass
// first.
DrawableLoader::DrawableLoader(WhiteLabelContext& context)
    : AbstractResourceLoader(context, QStringLiteral("drawables.json"), QStringLiteral("drawables")),
      _densityClass(densityClassOf(DimensionsUtil::instance().getDpi())),
      _searchOrder(searchOrderOf(_densityClass))
{
}

int DrawableLoader::densityClassOf(double dpi)
{
    if (dpi > 480)
        return DPI_CLASS_INDEX_XXXHDPI;
    if (dpi > 320)
        return DPI_CLASS_INDEX_XXHDPI;
    if (dpi > 240)
        return DPI_CLASS_INDEX_XHDPI;
    if (dpi > 160)
        return DPI_CLASS_INDEX_HDPI;
    return DPI_CLASS_INDEX_MDPI;
}

std::vector<int> DrawableLoader::searchOrderOf(int densityClass)
{
    // For class 3 the order is 3, 0, 2, 1, 5, 4.
    std::vector<int> order{densityClass, DPI_CLASS_INDEX_NO_DPI};
    for (int c = densityClass - 1; c >= DPI_CLASS_INDEX_MDPI; --c)
        order.push_back(c);
    for (int c = DPI_CLASS_INDEX_XXXHDPI; c > densityClass; --c)
        order.push_back(c);
    return order;
}

QString DrawableLoader::pictureFolder(int densityClass)
{
    return densityClass == DPI_CLASS_INDEX_NO_DPI ? QStringLiteral("drawable")
                                                  : QStringLiteral("drawable-") + CLASS_NAMES[densityClass];
}

bool DrawableLoader::isBitmapFile(const QString& fileName)
{
    const QString lower = fileName.toLower();
    return lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".jpg"))
        || lower.endsWith(QLatin1String(".jpeg"));
}

bool DrawableLoader::onValueObject(const QString& name, const QVariant& value)
{
    _name = name;
    // A reference yields no file name: only a text is one.
    _fileName = value.typeId() == QMetaType::QString ? value.toString() : QString();
    _classesToTry = _searchOrder;
    tryNextClass();
    // The entry is still loading, so the base class must not advance and overwrite the members of
    // this search.
    return false;
}

QString DrawableLoader::candidatePath() const
{
    return getCurrentPath(pictureFolder(_currentClass) + QLatin1Char('/') + _fileName);
}

void DrawableLoader::tryNextClass()
{
    // A file name that leaves its picture folder is in none of them.
    const bool plainName = !_fileName.isEmpty() && !_fileName.contains(QLatin1Char('/'))
        && !_fileName.contains(QLatin1Char('\\')) && _fileName != QLatin1String("..");
    // Running out of folders is an error in every set, including those where the base class
    // ignores a failed read.
    if (_classesToTry.empty() || !plainName)
        throw ApplicationError(QStringLiteral("Couldn't find drawable ") + _name + QLatin1Char(':') + _fileName,
                               ApplicationError::ERROR_MISSING_DRAWABLE);
    _currentClass = _classesToTry.front();
    // Removed before the read starts, so a failure moves on to the next folder and the search is
    // sure to end.
    _classesToTry.erase(_classesToTry.begin());
    loadResource(candidatePath());
}

// Leaves out the base class's handling on purpose of the search: a file absent from one folder is
// an ordinary step, even in the main set.
void DrawableLoader::onLoadResourceIOError(const QString&, const QString&)
{
    tryNextClass();
}

void DrawableLoader::onLoadResourceComplete(const QByteArray& bytes, const QString& path)
{
    // Class 0 needs its own case because its CLASS_DPI entry is 0 and would give a scale of 0.
    // Otherwise an hdpi picture on an xhdpi device gets 240 / 320 = 0.75.
    const double scale = _currentClass == DPI_CLASS_INDEX_NO_DPI
        ? 1.0
        : double(CLASS_DPI[_currentClass]) / CLASS_DPI[_densityClass];
    if (isBitmapFile(_fileName)) {
        const QSize size = LazyBitmap::headerSize(bytes);
        if (size.isEmpty()) {
            tryNextClass(); // not loadable here: as if it were not there
            return;
        }
        save(_name, QVariant::fromValue(Drawable(sharedBitmap(path, bytes, size, scale))));
    } else {
        save(_name, QVariant::fromValue(Drawable(std::make_shared<const VectorDrawable>(bytes, scale))));
    }
    Debug::info(this, QStringLiteral("Loaded '") + _name + QStringLiteral("' with: ") + path);
    nextValueObject();
}

std::shared_ptr<LazyBitmap> DrawableLoader::sharedBitmap(const QString& path, const QByteArray& bytes, QSize size,
                                                          double scale)
{
    // Seventeen significant digits tell any two different doubles apart. The path includes the set
    // folder, so equal file names in two sets stay separate pictures.
    const QString key = path + QLatin1Char('@') + QString::number(scale, 'g', 17);
    // The lookup inserts a null pointer for a new key, and the reference lets the next step fill
    // it in place.
    std::shared_ptr<LazyBitmap>& shared = _bitmaps[key];
    if (!shared)
        shared = std::make_shared<LazyBitmap>(bytes, size, scale);
    return shared;
}
