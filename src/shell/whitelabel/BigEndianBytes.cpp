#include "shell/whitelabel/BigEndianBytes.h"

QString BigEndianBytes::utf16(qint64 offset, qint64 length) const
{
    QString text;
    for (qint64 i = 0; i + 1 < length; i += 2)
        text.append(QChar(u16(offset + i)));
    return text;
}

// Assembled byte by byte, so that no index passes the buffer's end.
quint32 BigEndianBytes::read(qint64 offset, qint64 length) const
{
    if (!has(offset, length))
        return 0;
    quint32 value = 0;
    for (qint64 i = 0; i < length; ++i)
        value = (value << 8) | quint8(_data.at(offset + i));
    return value;
}
