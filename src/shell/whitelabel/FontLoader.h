#pragma once

#include "shell/whitelabel/AbstractResourceLoader.h"

#include <QHash>

// Fonts: each entry names a font class of the set folder's font library and
// the font name that text styles ask for. The library ("fonts/fonts" in the
// set folder) is a JSON object from class name to font file name; a file is
// taken from the library's folder, else from the system's font folders (the
// brand's open families come from Debian packages). A registered font draws
// under its font name through FontRegistry, which reads the file when the
// name is first drawn; here the file is only checked to be a font file.
class FontLoader : public AbstractResourceLoader
{
public:
    static inline const QString LIBRARY_FILE = QStringLiteral("fonts/fonts");

    explicit FontLoader(WhiteLabelContext& context);

protected:
    void onLoadConfigComplete() override;
    void onLoadResourceComplete(const QByteArray& bytes, const QString& path) override;
    void onLoadResourceIOError(const QString& path, const QString& errorText) override;
    bool onValueObject(const QString& name, const QVariant& value) override;

private:
    struct LibraryFont
    {
        QString file;       // absolute path of the font file, empty when not found
        QString libraryPath; // the brand-relative path of the library that named it
    };
    static QString findFontFile(const QString& libraryFolder, const QString& fileName);

    QHash<QString, LibraryFont> _library;
};
