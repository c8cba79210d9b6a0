#pragma once

#include <QByteArray>
#include <QString>

// Bounds-checked big-endian reads of a file's bytes (font tables, picture
// headers): every index is checked against the buffer's size, and a read past
// the end gives 0 (callers check has() first where 0 is a valid value).
class BigEndianBytes
{
public:
    explicit BigEndianBytes(QByteArray data) : _data(std::move(data)) {}

    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset + length <= _data.size();
    }
    quint8 u8(qint64 offset) const { return quint8(read(offset, 1)); }
    quint16 u16(qint64 offset) const { return quint16(read(offset, 2)); }
    quint32 u32(qint64 offset) const { return read(offset, 4); }
    QString utf16(qint64 offset, qint64 length) const;

private:
    quint32 read(qint64 offset, qint64 length) const;

    QByteArray _data;
};
