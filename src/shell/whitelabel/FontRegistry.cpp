#include "shell/whitelabel/FontRegistry.h"

#include "shell/Debug.h"
#include "shell/whitelabel/FontStyleName.h"

#include <QFile>
#include <QFontDatabase>
#include <QtConcurrent/QtConcurrentRun>

FontRegistry& FontRegistry::instance()
{
    static FontRegistry registry;
    return registry;
}

bool FontRegistry::looksLikeFont(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tag = file.read(4);
    return tag == QByteArray("\x00\x01\x00\x00", 4) || tag == "OTTO" || tag == "true" || tag == "ttcf";
}

void FontRegistry::registerFile(const QString& fontName, const QString& path)
{
    _fileOfName.insert(fontName, path);
    addInBackground(path);
}

// Adding a file to the font database reads the whole font, a millisecond or
// more for each of the brand's faces: until the first text asks for a face,
// the registered files are added on the thread pool, one after the other,
// while the brand goes on loading. The first face asked for waits until all
// are in, so that no file is added while this thread lays out text; files
// registered after that are added here, when first asked for.
void FontRegistry::addFilesInBackground(bool on)
{
    _inBackground = on;
    if (!on)
        _lastAdding.waitForFinished();
}

void FontRegistry::addInBackground(const QString& path)
{
    if (!_inBackground || !_files.isEmpty() || _adding.contains(path))
        return;
    const auto add = [path] { return QFontDatabase::addApplicationFont(path); };
    _lastAdding = _lastAdding.isValid() ? _lastAdding.then(QtFuture::Launch::Async, [add](int) { return add(); })
                                        : QtConcurrent::run(add);
    _adding.insert(path, _lastAdding);
}

QFont FontRegistry::font(const QString& fontName, double pixelSize)
{
    std::optional<QFont> face;
    if (const auto file = _fileOfName.constFind(fontName); file != _fileOfName.constEnd()) {
        const bool firstUse = !_files.contains(*file);
        face = faceOfFile(*file);
        if (!face && firstUse)
            Debug::warning(LogRef(), QStringLiteral("Font %1 draws in a plain face: %2 holds no usable font")
                                         .arg(fontName, *file));
    }
    QFont font = face.value_or(QFont(fontName));
    if (pixelSize > 0)
        font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

std::optional<QFont> FontRegistry::faceOfFile(const QString& path)
{
    if (const auto known = _files.constFind(path); known != _files.constEnd())
        return *known;
    if (_files.isEmpty()) // the first face asked for
        _lastAdding.waitForFinished();
    const int id = _adding.contains(path) ? _adding.take(path).result() : QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    std::optional<QFont> face;
    if (id >= 0 && !families.isEmpty()) {
        // The style name picks the very face of the file ("Light", "Medium");
        // weight and slant follow it for code that looks at those alone.
        const QString family = families.first();
        const QString style = FontStyleName::of(path);
        face = QFont(family);
        face->setStyleName(style);
        face->setWeight(QFont::Weight(QFontDatabase::weight(family, style)));
        face->setItalic(QFontDatabase::italic(family, style));
    }
    _files.insert(path, face);
    return face;
}
