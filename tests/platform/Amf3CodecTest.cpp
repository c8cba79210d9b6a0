#include "platform/Amf3Error.h"
#include "platform/Amf3Reader.h"
#include "platform/Amf3Value.h"
#include "platform/Amf3Writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray encode(const Amf3Value& value)
{
    Amf3Writer writer;
    writer.writeValue(value);
    return writer.data();
}

Amf3Value decodeAll(const QByteArray& bytes)
{
    Amf3Reader reader(bytes);
    Amf3Value value = reader.readValue();
    EXPECT_EQ(reader.remaining(), 0) << "trailing bytes not consumed";
    return value;
}

Amf3Value sparse(std::initializer_list<std::pair<const char*, Amf3Value>> entries)
{
    Amf3Value::Array array;
    for (const auto& [key, value] : entries)
        array.associative.emplace_back(QString::fromLatin1(key), value);
    return Amf3Value::array(std::move(array));
}

Amf3Value dense(std::initializer_list<Amf3Value> items)
{
    return Amf3Value::array(Amf3Value::Array{items, {}});
}

Amf3Value member(const char* gender, double age, int internalId, bool partner, const char* uid)
{
    auto text = [](const char* s) { return s ? Amf3Value::string(QString::fromLatin1(s)) : Amf3Value::null(); };
    return Amf3Value::object(Amf3Value::Object{
        "FamilyMemberDAO",
        {{"gender", text(gender)},
         {"age", Amf3Value::number(age)},
         {"internalId", Amf3Value::number(internalId)},
         {"isPartner", Amf3Value::boolean(partner)},
         {"uid", text(uid)}}});
}

Amf3Value family(std::vector<Amf3Value> members)
{
    return Amf3Value::object(Amf3Value::Object{
        "FamilyDAO",
        {{"vecFamilyMembers", Amf3Value::objectVector(Amf3Value::ObjectVector{"FamilyMemberDAO", false, members})}}});
}

struct Vector
{
    const char* name;
    Amf3Value value;
    QByteArray bytes;
};

// The byte layouts our stored progress texts rely on.
std::vector<Vector> vectors()
{
    return {
        {"emptyArray", dense({}), hex("09 01 01")},
        {"selectionsOfSingleEmployee",
         sparse({{"2", Amf3Value::number(1)}, {"3", Amf3Value::number(10)}, {"4", Amf3Value::number(10)}}),
         hex("09 01 03 32 04 01 03 33 04 0A 03 34 04 0A 01")},
        {"flagOfFamily", sparse({{"4", Amf3Value::boolean(true)}}), hex("09 01 03 34 03 01")},
        {"denseThenAssociative",
         Amf3Value::array(Amf3Value::Array{{Amf3Value::number(5), Amf3Value::number(3)}, {{"3", Amf3Value::number(7)}}}),
         hex("09 05 03 33 04 07 01 04 05 04 03")},
        {"minusOne", Amf3Value::number(-1), hex("04 FF FF FF FF")},
        {"typed700", Amf3Value::number(700), hex("04 85 3C")},
        {"fraction", Amf3Value::number(99.9), hex("05 40 58 F9 99 99 99 99 9A")},
        {"notANumber", Amf3Value::number(std::numeric_limits<double>::quiet_NaN()), hex("05 7F F8 00 00 00 00 00 00")},
        {"largestInteger", Amf3Value::number((1 << 28) - 1), hex("04 BF FF FF FF")},
        {"smallestInteger", Amf3Value::number(-(1 << 28)), hex("04 C0 80 80 00")},
        {"oneByteLimit", Amf3Value::number(127), hex("04 7F")},
        {"twoBytes", Amf3Value::number(128), hex("04 81 00")},
        {"threeBytes", Amf3Value::number(16384), hex("04 81 80 00")},
        {"fourBytes", Amf3Value::number(2097152), hex("04 80 C0 80 00")},
        {"beyondIntegers", Amf3Value::number(1 << 28), hex("05 41 B0 00 00 00 00 00 00")},
        {"nullAndBooleans", dense({Amf3Value::null(), Amf3Value::boolean(false), Amf3Value(), Amf3Value::boolean(true)}),
         hex("09 09 01 01 02 00 03")},
        {"emptyFamily", family({}),
         hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + hex("10 01 00 1F") + "FamilyMemberDAO"},
        // The second member refers to the traits and the gender of the first;
        // the first member's class name refers to the vector's type name.
        {"familyOfTwo", family({member("f", 5, 0, false, "a"), member("f", 30.5, -1, true, nullptr)}),
         hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + hex("10 05 00 1F") + "FamilyMemberDAO"
             + hex("0A 53 04 0D") + "gender" + hex("07") + "age" + hex("15") + "internalId" + hex("13") + "isPartner"
             + hex("07") + "uid" + hex("06 03") + "f" + hex("04 05 04 00 02 06 03") + "a"
             + hex("0A 05 06 10 05 40 3E 80 00 00 00 00 00 04 FF FF FF FF 03 01")},
        {"utf8Text", Amf3Value::string(QStringLiteral("Mütze")), hex("06 0D") + "M\xC3\xBCtze"},
    };
}

class Amf3Vectors : public ::testing::TestWithParam<Vector>
{
};

TEST_P(Amf3Vectors, WriterProducesTheBytes)
{
    EXPECT_EQ(encode(GetParam().value).toHex(' '), GetParam().bytes.toHex(' '));
}

TEST_P(Amf3Vectors, ReaderGivesBackWhatWasWritten)
{
    const Amf3Value read = decodeAll(GetParam().bytes);
    EXPECT_EQ(read.type(), GetParam().value.type());
    EXPECT_EQ(encode(read).toHex(' '), GetParam().bytes.toHex(' '));
}

TEST_P(Amf3Vectors, EveryShorterPrefixFailsCleanly)
{
    const QByteArray& bytes = GetParam().bytes;
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        Amf3Reader reader(bytes.left(length));
        EXPECT_THROW(reader.readValue(), Amf3Error) << "prefix of " << length << " bytes";
    }
}

// Corrupting any one byte must either still read or raise Amf3Error: never
// crash, hang or throw anything else.
TEST_P(Amf3Vectors, EverySingleByteCorruptionFailsCleanlyOrReads)
{
    const QByteArray& bytes = GetParam().bytes;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
            QByteArray corrupted = bytes;
            corrupted[at] = char(byte);
            Amf3Reader reader(corrupted);
            try {
                reader.readValue();
            } catch (const Amf3Error&) {
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, Amf3Vectors, ::testing::ValuesIn(vectors()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Amf3ValueTest, NumbersAreIntegersOnlyWhenWholeAndWithin29Bits)
{
    const std::vector<std::pair<double, Amf3Value::Type>> cases = {
        {0, Amf3Value::Type::Integer},
        {700, Amf3Value::Type::Integer},
        {-1, Amf3Value::Type::Integer},
        {(1 << 28) - 1, Amf3Value::Type::Integer},
        {-(1 << 28), Amf3Value::Type::Integer},
        {1 << 28, Amf3Value::Type::Double},
        {-(1 << 28) - 1.0, Amf3Value::Type::Double},
        {99.9, Amf3Value::Type::Double},
        {std::numeric_limits<double>::quiet_NaN(), Amf3Value::Type::Double},
        {std::numeric_limits<double>::infinity(), Amf3Value::Type::Double},
        {4294967295.0, Amf3Value::Type::Double},
    };
    for (const auto& [number, type] : cases)
        EXPECT_EQ(Amf3Value::number(number).type(), type) << number;
}

TEST(Amf3ValueTest, ReadingAValueAsAnotherKindThrows)
{
    const Amf3Value text = Amf3Value::string("x");
    EXPECT_THROW(text.toNumber(), Amf3Error);
    EXPECT_THROW(text.toArray(), Amf3Error);
    EXPECT_THROW(Amf3Value::null().toObject(), Amf3Error);
    EXPECT_THROW(Amf3Value::number(1.5).toInteger(), Amf3Error);
    EXPECT_DOUBLE_EQ(Amf3Value::number(1.5).toNumber(), 1.5);
    EXPECT_EQ(Amf3Value::number(-3).toNumber(), -3);
}

TEST(Amf3ReaderTest, ReferencesShareTheValueRead)
{
    // ["a", <string 0>, [], <object 1>]
    const Amf3Value value = decodeAll(hex("09 09 01 06 03 61 06 00 09 01 01 09 02"));
    const auto& items = value.toArray().dense;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].toString(), "a");
    EXPECT_EQ(&items[2].toArray(), &items[3].toArray());
}

TEST(Amf3ReaderTest, ReaderMatchesMembersOfAnyTraitsOrder)
{
    const Amf3Value value = decodeAll(hex("0A 23 07") + "Foo" + hex("03") + "b" + hex("03") + "a" + hex("04 02 04 01"));
    const auto& object = value.toObject();
    EXPECT_EQ(object.className, "Foo");
    ASSERT_NE(object.member("a"), nullptr);
    EXPECT_EQ(object.member("a")->toInteger(), 1);
    EXPECT_EQ(object.member("b")->toInteger(), 2);
    EXPECT_EQ(object.member("c"), nullptr);
}

TEST(Amf3ReaderTest, HostileInputIsRefused)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"cycle through the array itself", hex("09 03 01 09 00")},
        {"object reference out of range", hex("09 03 01 09 04")},
        {"string reference out of range", hex("06 02")},
        {"traits reference out of range", hex("0A 01")},
        {"vector reference out of range", hex("10 00")},
        {"huge dense count", hex("09 FF FF FF FF 01")},
        {"huge vector count", hex("10 FF FF FF FF 00 01")},
        {"huge string length", hex("06 FF FF FF FF")},
        {"huge member count", hex("0A FF FF FF F3 01")},
        {"dynamic object", hex("0A 0B 01 01")},
        {"externalizable object", hex("0A 07 07") + "Foo"},
        {"xml document", hex("07 01")},
        {"date", hex("08 01 00 00 00 00 00 00 00 00")},
        {"byte array", hex("0C 03 00")},
        {"integer vector", hex("0D 01 00")},
        {"dictionary", hex("11 01 00")},
        {"unknown marker", hex("FF")},
        {"empty input", QByteArray()},
    };
    for (const auto& [name, bytes] : cases) {
        Amf3Reader reader(bytes);
        EXPECT_THROW(reader.readValue(), Amf3Error) << name;
    }
}

TEST(Amf3ReaderTest, NestingIsBounded)
{
    auto nested = [](int depth) {
        QByteArray bytes;
        for (int i = 1; i < depth; ++i)
            bytes += hex("09 03 01");
        return bytes + hex("09 01 01");
    };
    EXPECT_NO_THROW(decodeAll(nested(Amf3Reader::kMaxDepth)));
    Amf3Reader tooDeep(nested(Amf3Reader::kMaxDepth + 1));
    EXPECT_THROW(tooDeep.readValue(), Amf3Error);
}

TEST(Amf3CodecTest, EachValueHasReferenceTablesOfItsOwn)
{
    Amf3Writer writer;
    writer.writeValue(Amf3Value::string("a"));
    writer.writeValue(Amf3Value::string("a"));
    EXPECT_EQ(writer.data(), hex("06 03 61 06 03 61"));

    Amf3Reader reader(hex("06 03 61 06 00"));
    EXPECT_EQ(reader.readValue().toString(), "a");
    EXPECT_THROW(reader.readValue(), Amf3Error);
}

TEST(Amf3CodecTest, RawDoublesAreBigEndianWithoutMarker)
{
    const std::vector<std::pair<double, QByteArray>> cases = {
        {-1, hex("BF F0 00 00 00 00 00 00")},
        {3000, hex("40 A7 70 00 00 00 00 00")},
    };
    for (const auto& [number, bytes] : cases) {
        Amf3Writer writer;
        writer.writeDouble(number);
        EXPECT_EQ(writer.data(), bytes);
        Amf3Reader reader(bytes);
        EXPECT_EQ(reader.readDouble(), number);
    }
    Amf3Reader shortReader(hex("40 A7 70 00 00 00 00"));
    EXPECT_THROW(shortReader.readDouble(), Amf3Error);
}

TEST(Amf3CodecTest, WriterRefusesAnEmptyAssociativeKey)
{
    EXPECT_THROW(encode(sparse({{"", Amf3Value::number(1)}})), Amf3Error);
}
} // namespace
