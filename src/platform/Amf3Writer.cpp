/*
 * Turns a value tree into bytes by walking it recursively and appending to one buffer. Each value
 * starts with a marker byte, and lengths, counts and references go through writeU29() with flags
 * in their low bits. Strings and traits are numbered by first appearance, so a reader must fill
 * its tables in the same order. Arrays, objects and vectors are written in full at each
 * appearance, even when they share a payload.
 */
#include "platform/Amf3Writer.h"

#include "platform/Amf3Error.h"
#include "platform/Amf3Marker.h"
#include "platform/Amf3Value.h"

#include <QtEndian>
#include <cstring>

namespace {
constexpr quint32 kMaxU29 = (1u << 29) - 1;
// One bit less than a U29, since lengths and counts are shifted left to make room for the inline
// flag.
constexpr quint32 kMaxInlineLength = (1u << 28) - 1;
} // namespace

// _data is kept, so successive calls append their values one after another.
void Amf3Writer::writeValue(const Amf3Value& value)
{
    _strings.clear();
    _traits.clear();
    write(value);
}

void Amf3Writer::writeDouble(double value)
{
    writeRawDouble(value);
}

void Amf3Writer::write(const Amf3Value& value)
{
    using Type = Amf3Value::Type;
    switch (value.type()) {
    case Type::Undefined: _data.append(char(Amf3Marker::Undefined)); break;
    case Type::Null: _data.append(char(Amf3Marker::Null)); break;
    case Type::Boolean: _data.append(char(value.toBool() ? Amf3Marker::True : Amf3Marker::False)); break;
    case Type::Integer:
        _data.append(char(Amf3Marker::Integer));
        writeInteger(value.toInteger());
        break;
    case Type::Double:
        _data.append(char(Amf3Marker::Double));
        writeRawDouble(value.toNumber());
        break;
    case Type::String:
        _data.append(char(Amf3Marker::String));
        writeUtf8(value.toString());
        break;
    case Type::Array: writeArray(value); break;
    case Type::Object: writeObject(value); break;
    case Type::ObjectVector: writeObjectVector(value); break;
    }
}

// The first three bytes carry up to seven bits each, highest first, and a set top bit in them says
// that another byte follows. 300 is 0x12C and becomes 82 2C: 300 >> 7 is 2, and the low seven bits
// are 0x2C.
void Amf3Writer::writeU29(quint32 value)
{
    if (value > kMaxU29)
        throw Amf3Error("AMF3 U29 value out of range");
    if (value < 0x80) {
        _data.append(char(value));
    } else if (value < 0x4000) {
        _data.append(char(0x80 | (value >> 7)));
        _data.append(char(value & 0x7F));
    } else if (value < 0x200000) {
        _data.append(char(0x80 | (value >> 14)));
        _data.append(char(0x80 | ((value >> 7) & 0x7F)));
        _data.append(char(value & 0x7F));
    } else {
        // The fourth byte carries eight bits.
        _data.append(char(0x80 | (value >> 22)));
        _data.append(char(0x80 | ((value >> 15) & 0x7F)));
        _data.append(char(0x80 | ((value >> 8) & 0x7F)));
        _data.append(char(value & 0xFF));
    }
}

// Masking keeps the low 29 bits of the two's complement form, so -1 becomes 0x1FFFFFFF and goes
// out as FF FF FF FF.
void Amf3Writer::writeInteger(qint32 value)
{
    writeU29(static_cast<quint32>(value) & kMaxU29);
}

void Amf3Writer::writeRawDouble(double value)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian(bits, bytes);
    _data.append(bytes, sizeof bytes);
}

void Amf3Writer::writeUtf8(const QString& text)
{
    // The empty string is never entered in the reference table.
    if (text.isEmpty()) {
        writeU29(1);
        return;
    }
    if (const auto it = _strings.constFind(text); it != _strings.constEnd()) {
        writeU29(quint32(*it) << 1);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    if (quint32(utf8.size()) > kMaxInlineLength)
        throw Amf3Error("AMF3 string too long");
    // The size is read before the insertion, so the first string gets index 0. With empty tables
    // "ab" goes out as 05 61 62, and a second "ab" as 00.
    _strings.insert(text, int(_strings.size()));
    writeU29((quint32(utf8.size()) << 1) | 1);
    _data.append(utf8);
}

void Amf3Writer::writeCount(qsizetype count)
{
    // The cast makes a negative count huge, so the same test refuses it.
    if (quint64(count) > kMaxInlineLength)
        throw Amf3Error("AMF3 collection too large");
    writeU29((quint32(count) << 1) | 1);
}

void Amf3Writer::writeArray(const Amf3Value& value)
{
    const auto& array = value.toArray();
    _data.append(char(Amf3Marker::Array));
    writeCount(qsizetype(array.dense.size()));
    for (const auto& [key, element] : array.associative) {
        // An empty key ends the associative part, so a reader would take whatever follows it for
        // dense elements.
        if (key.isEmpty())
            throw Amf3Error("AMF3 array key must not be empty");
        writeUtf8(key);
        write(element);
    }
    writeUtf8(QString());
    for (const auto& element : array.dense)
        write(element);
}

void Amf3Writer::writeObject(const Amf3Value& value)
{
    const auto& object = value.toObject();
    _data.append(char(Amf3Marker::Object));
    // The class name and the ordered member names form the key, so objects share traits only if
    // all of these match.
    QStringList traits{object.className};
    for (const auto& member : object.members)
        traits.append(member.first);
    if (const auto it = _traits.constFind(traits); it != _traits.constEnd()) {
        writeU29((quint32(*it) << 2) | 0x1);
    } else {
        if (object.members.size() > (kMaxU29 >> 4))
            throw Amf3Error("AMF3 object has too many members");
        // Entered before the member values are written, so a nested object of the same shape can
        // already refer to it. New traits with two members give the header 0x23; a reference to
        // traits 0 is 0x01.
        _traits.insert(traits, int(_traits.size()));
        // Inline traits, sealed only: neither dynamic nor externalizable.
        writeU29((quint32(object.members.size()) << 4) | 0x3);
        for (const QString& name : traits)
            writeUtf8(name);
    }
    for (const auto& member : object.members)
        write(member.second);
}

void Amf3Writer::writeObjectVector(const Amf3Value& value)
{
    const auto& vector = value.toObjectVector();
    _data.append(char(Amf3Marker::ObjectVector));
    writeCount(qsizetype(vector.items.size()));
    _data.append(char(vector.fixed ? 1 : 0));
    writeUtf8(vector.typeName);
    for (const auto& item : vector.items)
        write(item);
}
