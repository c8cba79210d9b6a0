#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Amf3Value.h"

// Reads AMF3 values from bytes that may come from anywhere: every length,
// count and reference is checked against the data and the tables before it is
// used, nesting is bounded, and anything truncated, malformed or of a kind we
// do not support raises Amf3Error instead of being guessed at. A reference to
// a value that is still being read (a cycle) is refused, so what comes back is
// always a finite tree.
class Amf3Reader
{
public:
    static constexpr int kMaxDepth = 32;

    explicit Amf3Reader(QByteArray data);

    // One complete value, with empty reference tables of its own.
    Amf3Value readValue();
    // Eight bytes, IEEE 754 big-endian, without a type marker.
    double readDouble();

    qsizetype position() const { return _pos; }
    qsizetype remaining() const { return _data.size() - _pos; }

private:
    struct Traits
    {
        QString className;
        QStringList members;
    };
    struct Slot
    {
        Amf3Value value;
        bool complete = false;
    };

    Amf3Value read();
    quint8 readByte();
    quint32 readU29();
    QString readUtf8();
    quint32 readCount(quint32 header);
    Amf3Value readArray();
    Amf3Value readObject();
    Amf3Value readObjectVector();
    const Traits& readTraits(quint32 header);
    Amf3Value referenced(quint32 header);
    size_t beginSlot(Amf3Value value);

    QByteArray _data;
    qsizetype _pos = 0;
    int _depth = 0;
    std::vector<QString> _strings;
    std::vector<Traits> _traits;
    std::vector<Slot> _objects;
};
