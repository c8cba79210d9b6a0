#pragma once

#include <QFont>
#include <QFuture>
#include <QHash>
#include <QString>
#include <optional>

// The text renderer's table of brand fonts: the font loader registers each
// font of the brand's font library under the name that text styles ask for
// ("Roboto Light"), together with its file. The file is added to the font
// database (on a worker, until the first text) and its face made when a text
// first asks for the name, with the family, weight and style that it really
// has, so that a style naming it draws with that very face.
class FontRegistry
{
public:
    static FontRegistry& instance();

    // Whether the file starts as a font file does (TrueType, OpenType or a
    // collection); what the loader checks before it registers one.
    static bool looksLikeFont(const QString& path);
    // The face of a font file, added to the font database on first use
    // (once per process, however often the brand loads); nullopt when the
    // file holds no usable font.
    std::optional<QFont> faceOfFile(const QString& path);
    void registerFile(const QString& fontName, const QString& path);
    // With `on`, the files registered until the first text asks for a face
    // are added to the font database on the thread pool meanwhile; turned
    // off, it waits until those are in. The app turns it on while the
    // application object lives.
    void addFilesInBackground(bool on);
    bool contains(const QString& fontName) const { return _fileOfName.contains(fontName); }
    // The registered face at the given pixel size; a plain family of that
    // name when nothing (or a file without a usable font) is registered
    // under it.
    QFont font(const QString& fontName, double pixelSize);

private:
    FontRegistry() = default;
    void addInBackground(const QString& path);

    QHash<QString, QString> _fileOfName;
    QHash<QString, std::optional<QFont>> _files;
    QHash<QString, QFuture<int>> _adding; // a file's font id once added
    QFuture<int> _lastAdding;
    bool _inBackground = false;
};
