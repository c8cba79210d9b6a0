#pragma once

#include <QString>

// The style name a TrueType or OpenType font file gives itself ("Light",
// "Bold Italic"), read from the file's naming table alone: the typographic
// subfamily where the file has one, else the subfamily. Empty when the file
// is no such font or names no style.
class FontStyleName
{
public:
    static QString of(const QString& path);
};
