#include "shell/whitelabel/FontStyleName.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr quint16 SUBFAMILY = 2;
constexpr quint16 TYPOGRAPHIC_SUBFAMILY = 17;
constexpr quint16 PLATFORM_WINDOWS = 3;
constexpr quint16 ENGLISH_US = 0x409;

// Bounds-checked big-endian reads of the file's bytes.
class Bytes
{
public:
    explicit Bytes(QByteArray data) : _data(std::move(data)) {}
    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset + length <= _data.size();
    }
    quint16 u16(qint64 offset) const { return qFromBigEndian<quint16>(_data.constData() + offset); }
    quint32 u32(qint64 offset) const { return qFromBigEndian<quint32>(_data.constData() + offset); }
    QString utf16(qint64 offset, qint64 length) const
    {
        QString text;
        for (qint64 i = 0; i + 1 < length; i += 2)
            text.append(QChar(u16(offset + i)));
        return text;
    }

private:
    QByteArray _data;
};

// The offset of the naming table, or -1.
qint64 nameTable(const Bytes& font)
{
    if (!font.has(0, 12))
        return -1;
    const quint16 tables = font.u16(4);
    for (quint16 i = 0; i < tables; ++i) {
        const qint64 record = 12 + 16 * qint64(i);
        if (!font.has(record, 16))
            return -1;
        if (font.u32(record) == 0x6E616D65) // "name"
            return font.u32(record + 8);
    }
    return -1;
}

// The English Windows entry of the name id (UTF-16 text), empty when none.
QString nameOf(const Bytes& font, qint64 table, quint16 nameId)
{
    if (!font.has(table, 6))
        return {};
    const quint16 count = font.u16(table + 2);
    const qint64 strings = table + font.u16(table + 4);
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = table + 6 + 12 * qint64(i);
        if (!font.has(record, 12))
            return {};
        if (font.u16(record) != PLATFORM_WINDOWS || font.u16(record + 4) != ENGLISH_US
            || font.u16(record + 6) != nameId)
            continue;
        const qint64 length = font.u16(record + 8);
        const qint64 offset = strings + font.u16(record + 10);
        return font.has(offset, length) ? font.utf16(offset, length) : QString();
    }
    return {};
}

} // namespace

QString FontStyleName::of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const Bytes font(file.readAll());
    const qint64 table = nameTable(font);
    if (table < 0)
        return {};
    const QString typographic = nameOf(font, table, TYPOGRAPHIC_SUBFAMILY);
    return typographic.isEmpty() ? nameOf(font, table, SUBFAMILY) : typographic;
}
