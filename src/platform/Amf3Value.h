#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

// One value of the AMF3 object format, limited to the kinds our stored texts
// use: undefined, null, booleans, integers, doubles, strings, arrays, sealed
// typed objects and vectors of objects. Composite payloads are shared and
// immutable, so a value read through a reference is the very same payload.
class Amf3Value
{
public:
    enum class Type { Undefined, Null, Boolean, Integer, Double, String, Array, Object, ObjectVector };

    using Members = std::vector<std::pair<QString, Amf3Value>>;

    struct Array
    {
        std::vector<Amf3Value> dense;
        Members associative; // in stream order; the stream ends them with the empty key
    };

    // A sealed object: its class alias and its members in traits order.
    struct Object
    {
        QString className;
        Members members;
        const Amf3Value* member(const QString& name) const;
    };

    struct ObjectVector
    {
        QString typeName;
        bool fixed = false;
        std::vector<Amf3Value> items;
    };

    // Integers hold 29 bits on the wire.
    static constexpr qint32 kMinInteger = -(1 << 28);
    static constexpr qint32 kMaxInteger = (1 << 28) - 1;

    Amf3Value() = default; // undefined
    static Amf3Value null();
    static Amf3Value boolean(bool value);
    // Whole numbers that fit 29 bits become integers, everything else
    // (fractions, NaN, infinities, large values) doubles.
    static Amf3Value number(double value);
    static Amf3Value integer(qint32 value); // must lie in [kMinInteger, kMaxInteger]
    static Amf3Value real(double value);    // always a double on the wire
    static Amf3Value string(QString value);
    static Amf3Value array(std::shared_ptr<const Array> value);
    static Amf3Value array(Array value);
    static Amf3Value object(std::shared_ptr<const Object> value);
    static Amf3Value object(Object value);
    static Amf3Value objectVector(std::shared_ptr<const ObjectVector> value);
    static Amf3Value objectVector(ObjectVector value);

    Type type() const { return _type; }
    bool isNumeric() const { return _type == Type::Integer || _type == Type::Double; }
    bool isAbsent() const { return _type == Type::Undefined || _type == Type::Null; }

    // Typed reads; each throws Amf3Error when the value is of another kind.
    bool toBool() const;
    qint32 toInteger() const;
    double toNumber() const; // integer or double
    const QString& toString() const;
    const Array& toArray() const;
    const Object& toObject() const;
    const ObjectVector& toObjectVector() const;

private:
    using Payload = std::variant<std::monostate, bool, qint32, double, QString, std::shared_ptr<const Array>,
                                 std::shared_ptr<const Object>, std::shared_ptr<const ObjectVector>>;
    Amf3Value(Type type, Payload payload);
    template <class T> const T& payloadAs(Type expected) const;

    Type _type = Type::Undefined;
    Payload _payload;
};
