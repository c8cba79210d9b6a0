#pragma once

#include <QColor>
#include <QFont>
#include <QMetaType>
#include <QString>
#include <optional>

// A text format from the brand's styles: what a style leaves out stays unset,
// and whoever applies the style keeps its own value there.
struct TextStyle
{
    std::optional<QString> font;     // font name, as the font resources register it
    std::optional<quint32> color;    // 0xRRGGBB
    std::optional<double> size;      // pixels
    std::optional<QString> align;    // "left", "center", "right", "justify"
    std::optional<double> leading;   // extra pixels between lines

    // The registered brand font of that name at the style's pixel size (a
    // family of that name when no brand font is registered under it).
    QFont toFont() const;
    QColor toColor() const { return QColor::fromRgb(color.value_or(0)); }
    // Horizontal alignment; left when the style sets none.
    Qt::Alignment alignment() const;

    bool operator==(const TextStyle&) const = default;
};

Q_DECLARE_METATYPE(TextStyle)
