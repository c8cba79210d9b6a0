/*
 * Finds a font's style name by reading a few pieces of its file. FontStyleName::of() opens the
 * file, nameTable() follows the table directory to the naming table, and nameOf() searches that
 * table's entries. Missing or cut-short data turns into an empty result at each stage, so a caller
 * sees only an empty name.
 */
#include "shell/whitelabel/FontStyleName.h"

#include "shell/whitelabel/BigEndianBytes.h"

#include <QFile>

namespace {

constexpr quint16 SUBFAMILY = 2;
constexpr quint16 TYPOGRAPHIC_SUBFAMILY = 17;
constexpr quint16 PLATFORM_WINDOWS = 3;
constexpr quint16 ENGLISH_US = 0x409;

// The naming table's bytes, read alone: a font file is large, and the
// table directory says where the table lies. Empty when there is none.
QByteArray nameTable(QFile& file)
{
    const BigEndianBytes header(file.read(12));
    if (!header.has(0, 12))
        return {};
    const quint16 tables = header.u16(4);
    const BigEndianBytes directory(file.read(16 * qint64(tables)));
    for (quint16 i = 0; i < tables; ++i) {
        const qint64 record = 16 * qint64(i);
        if (!directory.has(record, 16))
            return {};
        if (directory.u32(record) != 0x6E616D65) // "name"
            continue;
        // The offset counts from the start of the file, hence the seek. The length is capped at
        // the file's end, and an offset beyond it makes the length negative, which gives empty
        // bytes.
        const qint64 offset = directory.u32(record + 8);
        const qint64 length = qMin(qint64(directory.u32(record + 12)), file.size() - offset);
        return length > 0 && file.seek(offset) ? file.read(length) : QByteArray();
    }
    return {};
}

// The English Windows entry of the name id (UTF-16 text), empty when none.
QString nameOf(const BigEndianBytes& table, quint16 nameId)
{
    if (!table.has(0, 6))
        return {};
    const quint16 count = table.u16(2);
    const qint64 strings = table.u16(4);
    for (quint16 i = 0; i < count; ++i) {
        const qint64 record = 6 + 12 * qint64(i);
        if (!table.has(record, 12))
            return {};
        if (table.u16(record) != PLATFORM_WINDOWS || table.u16(record + 4) != ENGLISH_US
            || table.u16(record + 6) != nameId)
            continue;
        const qint64 length = table.u16(record + 8);
        // Text offsets count from the string area: with strings at 78 and an entry offset of 20,
        // the text starts at byte 98.
        const qint64 offset = strings + table.u16(record + 10);
        return table.has(offset, length) ? table.utf16(offset, length) : QString();
    }
    return {};
}

} // namespace

QString FontStyleName::of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // An empty table fails nameOf()'s first size check, so a file without one yields an empty
    // name.
    const BigEndianBytes table(nameTable(file));
    const QString typographic = nameOf(table, TYPOGRAPHIC_SUBFAMILY);
    return typographic.isEmpty() ? nameOf(table, SUBFAMILY) : typographic;
}
