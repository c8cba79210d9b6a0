/*
 * Builds tagged values and hands their payloads back under a type check. The factories pair each
 * tag with its matching payload; a typed read compares the tag before it opens the variant, and a
 * mismatch ends in an Amf3Error naming both kinds. Arrays, objects and vectors sit behind shared
 * pointers to const, so copying such a value copies a pointer and not the tree.
 */
#include "platform/Amf3Value.h"

#include "platform/Amf3Error.h"

#include <cmath>

namespace {
const char* nameOf(Amf3Value::Type type)
{
    switch (type) {
    case Amf3Value::Type::Undefined: return "undefined";
    case Amf3Value::Type::Null: return "null";
    case Amf3Value::Type::Boolean: return "boolean";
    case Amf3Value::Type::Integer: return "integer";
    case Amf3Value::Type::Double: return "double";
    case Amf3Value::Type::String: return "string";
    case Amf3Value::Type::Array: return "array";
    case Amf3Value::Type::Object: return "object";
    case Amf3Value::Type::ObjectVector: return "object vector";
    }
    return "unknown";
}

[[noreturn]] void wrongKind(Amf3Value::Type expected, Amf3Value::Type actual)
{
    throw Amf3Error(std::string("AMF3 value is ") + nameOf(actual) + ", expected " + nameOf(expected));
}
} // namespace

// Searches in order, so the first of two equal names wins. The result points into members and
// stays valid only while that vector is neither changed nor destroyed; an absent name gives
// nullptr.
const Amf3Value* Amf3Value::Object::member(const QString& name) const
{
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

Amf3Value::Amf3Value(Type type, Payload payload) : _type(type), _payload(std::move(payload)) {}

// Undefined and Null both carry an empty payload, so the tag alone tells them apart.
Amf3Value Amf3Value::null()
{
    return Amf3Value(Type::Null, {});
}

Amf3Value Amf3Value::boolean(bool value)
{
    return Amf3Value(Type::Boolean, value);
}

Amf3Value Amf3Value::number(double value)
{
    // The range test must come before the cast, because converting an out-of-range double to
    // qint32 is undefined. 5.0 becomes integer 5, while 5.5 and 268435456.0, one above
    // kMaxInteger, stay doubles.
    const bool whole = std::isfinite(value) && std::trunc(value) == value;
    if (whole && value >= kMinInteger && value <= kMaxInteger)
        return integer(static_cast<qint32>(value));
    return real(value);
}

Amf3Value Amf3Value::integer(qint32 value)
{
    if (value < kMinInteger || value > kMaxInteger)
        throw Amf3Error("AMF3 integer out of its 29-bit range");
    return Amf3Value(Type::Integer, value);
}

Amf3Value Amf3Value::real(double value)
{
    return Amf3Value(Type::Double, value);
}

Amf3Value Amf3Value::string(QString value)
{
    return Amf3Value(Type::String, std::move(value));
}

// The pointer must not be null: toArray() dereferences it without a check.
Amf3Value Amf3Value::array(std::shared_ptr<const Array> value)
{
    return Amf3Value(Type::Array, std::move(value));
}

Amf3Value Amf3Value::array(Array value)
{
    return array(std::make_shared<const Array>(std::move(value)));
}

Amf3Value Amf3Value::object(std::shared_ptr<const Object> value)
{
    return Amf3Value(Type::Object, std::move(value));
}

Amf3Value Amf3Value::object(Object value)
{
    return object(std::make_shared<const Object>(std::move(value)));
}

Amf3Value Amf3Value::objectVector(std::shared_ptr<const ObjectVector> value)
{
    return Amf3Value(Type::ObjectVector, std::move(value));
}

Amf3Value Amf3Value::objectVector(ObjectVector value)
{
    return objectVector(std::make_shared<const ObjectVector>(std::move(value)));
}

template <class T> const T& Amf3Value::payloadAs(Type expected) const
{
    if (_type != expected)
        wrongKind(expected, _type);
    return std::get<T>(_payload);
}

bool Amf3Value::toBool() const
{
    return payloadAs<bool>(Type::Boolean);
}

qint32 Amf3Value::toInteger() const
{
    return payloadAs<qint32>(Type::Integer);
}

double Amf3Value::toNumber() const
{
    // An integer widens to double without loss; a value that is not numeric falls through to the
    // check for Double and throws.
    if (_type == Type::Integer)
        return std::get<qint32>(_payload);
    return payloadAs<double>(Type::Double);
}

const QString& Amf3Value::toString() const
{
    return payloadAs<QString>(Type::String);
}

const Amf3Value::Array& Amf3Value::toArray() const
{
    return *payloadAs<std::shared_ptr<const Array>>(Type::Array);
}

const Amf3Value::Object& Amf3Value::toObject() const
{
    return *payloadAs<std::shared_ptr<const Object>>(Type::Object);
}

const Amf3Value::ObjectVector& Amf3Value::toObjectVector() const
{
    return *payloadAs<std::shared_ptr<const ObjectVector>>(Type::ObjectVector);
}
