/*
 * Decodes AMF3 values from a byte array, moving a single position forward through it. readValue()
 * clears the reference tables and calls read(), which chooses a reader by the marker byte; arrays,
 * objects and object vectors call read() again for their contents. Strings, traits and these
 * containers enter tables in the order they are met, and later data can name them by index instead
 * of repeating them. Malformed data raises Amf3Error and leaves the position where reading
 * stopped.
 */
#include "platform/Amf3Reader.h"

#include "platform/Amf3Error.h"
#include "platform/Amf3Marker.h"

#include <QtEndian>
#include <cstring>
#include <memory>

namespace {
// Keeps the recursion depth for the duration of one nested read.
class DepthGuard
{
public:
    explicit DepthGuard(int& depth) : _depth(depth)
    {
        if (++_depth > Amf3Reader::kMaxDepth)
            throw Amf3Error("AMF3 data nested too deeply");
    }
    ~DepthGuard() { --_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depth;
};

[[noreturn]] void truncated()
{
    throw Amf3Error("AMF3 data ends early");
}
} // namespace

Amf3Reader::Amf3Reader(QByteArray data) : _data(std::move(data)) {}

// References reach only within one value, so the tables start empty here. The position is kept, so
// repeated calls read consecutive values.
Amf3Value Amf3Reader::readValue()
{
    _strings.clear();
    _traits.clear();
    _objects.clear();
    // A guard that throws while being constructed never runs its destructor and leaves the depth
    // one too high; this reset undoes that.
    _depth = 0;
    return read();
}

double Amf3Reader::readDouble()
{
    if (remaining() < 8)
        truncated();
    // The bytes arrive in big-endian order; memcpy then carries the bit pattern into the double
    // without a conversion.
    const quint64 bits = qFromBigEndian<quint64>(_data.constData() + _pos);
    _pos += 8;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

Amf3Value Amf3Reader::read()
{
    DepthGuard depth(_depth);
    const quint8 marker = readByte();
    switch (Amf3Marker(marker)) {
    case Amf3Marker::Undefined: return Amf3Value();
    case Amf3Marker::Null: return Amf3Value::null();
    case Amf3Marker::False: return Amf3Value::boolean(false);
    case Amf3Marker::True: return Amf3Value::boolean(true);
    case Amf3Marker::Integer: {
        // Bit 28 is the sign: 0x1FFFFFFF is 536870911 - 536870912 = -1, while 0x0FFFFFFF stays
        // 268435455.
        const quint32 raw = readU29();
        // Sign-extend the 29-bit two's complement value.
        const qint32 value = (raw & 0x10000000u) ? qint32(raw) - (1 << 29) : qint32(raw);
        return Amf3Value::integer(value);
    }
    case Amf3Marker::Double: return Amf3Value::real(readDouble());
    case Amf3Marker::String: return Amf3Value::string(readUtf8());
    case Amf3Marker::Array: return readArray();
    case Amf3Marker::Object: return readObject();
    case Amf3Marker::ObjectVector: return readObjectVector();
    }
    throw Amf3Error("unsupported AMF3 type marker " + std::to_string(marker));
}

quint8 Amf3Reader::readByte()
{
    if (remaining() < 1)
        truncated();
    return quint8(_data.at(_pos++));
}

// Up to three bytes give seven bits each, their high bit saying that another follows; a fourth
// gives all eight, 29 in total. The bytes 0x81 0x00 read as (1 << 7) | 0 = 128.
quint32 Amf3Reader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = readByte();
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return (value << 8) | readByte();
}

// The header's low bit tells inline text from a reference: 0x07 means three bytes of UTF-8 follow,
// 0x02 means entry 1 of the string table.
QString Amf3Reader::readUtf8()
{
    const quint32 header = readU29();
    if (!(header & 1)) {
        const quint32 index = header >> 1;
        if (index >= _strings.size())
            throw Amf3Error("AMF3 string reference out of range");
        return _strings[index];
    }
    // The empty string returns before the table is touched; storing it would shift the index of
    // every later string.
    const quint32 length = header >> 1;
    if (length == 0)
        return QStringLiteral(""); // empty but not null: callers tell "" from a null value
    if (length > quint64(remaining()))
        truncated();
    QString text = QString::fromUtf8(_data.constData() + _pos, qsizetype(length));
    _pos += length;
    _strings.push_back(text);
    return text;
}

quint32 Amf3Reader::readCount(quint32 header)
{
    // Every element takes at least one byte, so a count beyond the bytes that
    // are left cannot be genuine; refusing it keeps allocations bounded.
    const quint32 count = header >> 1;
    if (count > quint64(remaining()))
        truncated();
    return count;
}

Amf3Value Amf3Reader::referenced(quint32 header)
{
    const quint32 index = header >> 1;
    if (index >= _objects.size())
        throw Amf3Error("AMF3 object reference out of range");
    // A container that refers to itself, or to one that encloses it, ends up here, because its
    // slot exists before its contents are read.
    if (!_objects[index].complete)
        throw Amf3Error("AMF3 reference to a value that is still being read");
    return _objects[index].value;
}

// Takes the index before the contents are read, so that an outer value is numbered ahead of those
// nested in it. Callers keep the index, not a reference, since nested reads grow the table.
size_t Amf3Reader::beginSlot(Amf3Value value)
{
    _objects.push_back(Slot{std::move(value), false});
    return _objects.size() - 1;
}

Amf3Value Amf3Reader::readArray()
{
    const quint32 header = readU29();
    if (!(header & 1))
        return referenced(header);
    const quint32 denseCount = readCount(header);
    auto array = std::make_shared<Amf3Value::Array>();
    const size_t slot = beginSlot(Amf3Value::array(array));
    // Named entries come first and end at an empty key; the dense ones follow without keys.
    for (QString key = readUtf8(); !key.isEmpty(); key = readUtf8())
        array->associative.emplace_back(key, read());
    for (quint32 i = 0; i < denseCount; ++i)
        array->dense.push_back(read());
    _objects[slot].complete = true;
    return _objects[slot].value;
}

// Bit 0 was tested by the caller. Bit 1 marks inline traits, and a reference has its index above
// that bit. Inline, the member count starts at bit 4: 0x23 means two member names follow the class
// name.
const Amf3Reader::Traits& Amf3Reader::readTraits(quint32 header)
{
    if (!(header & 2)) {
        const quint32 index = header >> 2;
        if (index >= _traits.size())
            throw Amf3Error("AMF3 traits reference out of range");
        return _traits[index];
    }
    if (header & 4)
        throw Amf3Error("externalizable AMF3 objects are not supported");
    if (header & 8)
        throw Amf3Error("dynamic AMF3 objects are not supported");
    const quint32 count = header >> 4;
    if (count > quint64(remaining()))
        truncated();
    Traits traits{readUtf8(), {}};
    for (quint32 i = 0; i < count; ++i)
        traits.members.append(readUtf8());
    _traits.push_back(std::move(traits));
    return _traits.back();
}

Amf3Value Amf3Reader::readObject()
{
    const quint32 header = readU29();
    if (!(header & 1))
        return referenced(header);
    const Traits traits = readTraits(header); // a copy: the table may grow below
    // Referenced traits cost few bytes yet may list many members; each member's value needs at
    // least one byte, so this stops a hopeless read before it allocates.
    if (traits.members.size() > remaining())
        truncated();
    auto object = std::make_shared<Amf3Value::Object>();
    object->className = traits.className;
    const size_t slot = beginSlot(Amf3Value::object(object));
    for (const QString& name : traits.members)
        object->members.emplace_back(name, read());
    _objects[slot].complete = true;
    return _objects[slot].value;
}

Amf3Value Amf3Reader::readObjectVector()
{
    const quint32 header = readU29();
    if (!(header & 1))
        return referenced(header);
    const quint32 count = readCount(header);
    auto vector = std::make_shared<Amf3Value::ObjectVector>();
    // The fixed flag and type name stand between the count and the items, and must be read in that
    // order.
    vector->fixed = readByte() != 0;
    vector->typeName = readUtf8();
    const size_t slot = beginSlot(Amf3Value::objectVector(vector));
    for (quint32 i = 0; i < count; ++i)
        vector->items.push_back(read());
    _objects[slot].complete = true;
    return _objects[slot].value;
}
