/*
 * Converts a progress content to Base64 text and back. Writing turns each id map into an array
 * value and each family into an object with a vector of members, then appends the salary as a bare
 * double. Reading takes the same eight items in the same order from one advancing reader, so both
 * sides have to change together. Malformed structure and impossible ages throw, whereas missing
 * uids are only reported in the result.
 */
#include "services/ProgressText.h"

#include "platform/Amf3Error.h"
#include "platform/Amf3Reader.h"
#include "platform/Amf3Value.h"
#include "platform/Amf3Writer.h"

#include <cmath>
#include <limits>

namespace {
// These strings are part of the stored bytes. With another alias, readFamily or readMember would
// throw on texts saved earlier; with another member name, their families would read as empty.
const QString kFamilyAlias = QStringLiteral("FamilyDAO");
const QString kMemberAlias = QStringLiteral("FamilyMemberDAO");
const QString kMembers = QStringLiteral("vecFamilyMembers");

// --- writing -------------------------------------------------------------

template <class Map, class Encode> Amf3Value sparseArray(const Map& entries, Encode encode)
{
    // Ids from 0 up to the first gap go into the dense portion, the rest
    // under their decimal text, in ascending order.
    Amf3Value::Array array;
    qint32 next = 0;
    for (const auto& [id, value] : entries) {
        // Ids 0, 1, 3 give a dense part of two elements and the key "3". Ids that start at 1 leave
        // the dense part empty and all go under text keys.
        if (id == next && array.associative.empty()) {
            array.dense.push_back(encode(value));
            ++next;
        } else {
            array.associative.emplace_back(QString::number(id), encode(value));
        }
    }
    return Amf3Value::array(std::move(array));
}

Amf3Value text(const QString& value)
{
    // A null string is kept apart from an empty one, because haveUids tests for null and accepts
    // an empty uid.
    return value.isNull() ? Amf3Value::null() : Amf3Value::string(value);
}

Amf3Value memberValue(const FamilyMemberDAO& member)
{
    return Amf3Value::object(Amf3Value::Object{kMemberAlias,
                                               {{"gender", text(member.gender)},
                                                {"age", Amf3Value::number(member.age)},
                                                {"internalId", Amf3Value::number(member.internalId)},
                                                {"isPartner", Amf3Value::boolean(member.isPartner)},
                                                {"uid", text(member.uid)}}});
}

Amf3Value familyValue(const FamilyDAO& family)
{
    Amf3Value::ObjectVector members{kMemberAlias, false, {}};
    for (const auto& member : family.vecFamilyMembers)
        members.items.push_back(memberValue(member));
    return Amf3Value::object(Amf3Value::Object{kFamilyAlias, {{kMembers, Amf3Value::objectVector(std::move(members))}}});
}

// --- reading -------------------------------------------------------------

// A whole number as a 32-bit field stores it: fraction dropped, wrapped at
// 32 bits, 0 for NaN and infinities.
qint32 toInt32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder is taken while still a double, since converting a value beyond the 64-bit
    // range to qint64 is undefined. Examples: 4294967301.7 becomes 5, and 4294967295 becomes -1
    // through the unsigned step.
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    return qint32(quint32(qint64(wrapped)));
}

// An array key that names an id: a canonical non-negative decimal.
bool parseId(const QString& key, qint32& id)
{
    // Leading zeros are refused so that "7" and "07" cannot both name id 7; "0" itself passes. Ten
    // characters are enough for the largest qint32 and keep toLongLong below from overflowing.
    if (key.isEmpty() || key.size() > 10 || (key.size() > 1 && key.front() == u'0'))
        return false;
    for (QChar c : key)
        if (c < u'0' || c > u'9')
            return false;
    const qint64 value = key.toLongLong();
    // 2147483647 is the last id accepted; 2147483648 also has ten digits but would not fit.
    if (value > std::numeric_limits<qint32>::max())
        return false;
    id = qint32(value);
    return true;
}

// Undoes sparseArray: a dense element's position is its id, a text key is parsed into one. Absent
// elements create no entry, so a hole does not turn into a 0 or false. Keys that are not ids are
// skipped without an error, and a key that repeats a dense id overwrites that entry.
template <class T, class Decode> std::map<qint32, T> readSparse(const Amf3Value& value, Decode decode)
{
    const auto& array = value.toArray();
    std::map<qint32, T> entries;
    for (size_t index = 0; index < array.dense.size(); ++index)
        if (!array.dense[index].isAbsent())
            entries[qint32(index)] = decode(array.dense[index]);
    for (const auto& [key, element] : array.associative) {
        qint32 id;
        if (parseId(key, id) && !element.isAbsent())
            entries[id] = decode(element);
    }
    return entries;
}

QString readText(const Amf3Value& value)
{
    return value.isAbsent() ? QString() : value.toString();
}

FamilyMemberDAO readMember(const Amf3Value& value)
{
    const auto& object = value.toObject();
    if (object.className != kMemberAlias)
        throw Amf3Error("family member of class " + object.className.toStdString());
    // Members the traits leave out keep the value of a new member.
    FamilyMemberDAO member;
    // Fields are matched by name, so their order does not matter and unknown names are ignored. A
    // present field of the wrong kind still fails in its conversion.
    for (const auto& [name, field] : object.members) {
        if (field.isAbsent())
            continue;
        if (name == "gender")
            member.gender = readText(field);
        else if (name == "age")
            member.age = field.toNumber();
        else if (name == "internalId")
            member.internalId = toInt32(field.toNumber());
        else if (name == "isPartner")
            member.isPartner = field.toBool();
        else if (name == "uid")
            member.uid = readText(field);
    }
    return member;
}

FamilyDAO readFamily(const Amf3Value& value)
{
    const auto& object = value.toObject();
    if (object.className != kFamilyAlias)
        throw Amf3Error("family of class " + object.className.toStdString());
    FamilyDAO family;
    // A family object without the member list is read as a family with no members.
    if (const Amf3Value* members = object.member(kMembers))
        for (const auto& item : members->toObjectVector().items)
            family.vecFamilyMembers.push_back(readMember(item));
    return family;
}

// A member no family can have makes the whole progress unusable: its
// families could not be told apart from what the user set up.
void refuseImpossibleAges(const FamilyDAO& family)
{
    // The negated form also catches NaN, for which both comparisons are false; testing for below 0
    // or above the limit would let it through. Ages of exactly 0 and 120 pass.
    for (const auto& member : family.vecFamilyMembers)
        if (!(member.age >= 0 && member.age <= ProgressText::MAX_MEMBER_AGE))
            throw std::runtime_error("family member of age " + std::to_string(member.age) + " outside 0 to " +
                                     std::to_string(int(ProgressText::MAX_MEMBER_AGE)) + " years");
}

// One null uid in the family is enough for false; a family without members gives true.
bool haveUids(const FamilyDAO& family)
{
    for (const auto& member : family.vecFamilyMembers)
        if (member.uid.isNull())
            return false;
    return true;
}

qint32 readSelection(const Amf3Value& v)
{
    return toInt32(v.toNumber());
}

double readAmount(const Amf3Value& v)
{
    return v.toNumber();
}

bool readFlag(const Amf3Value& v)
{
    return v.toBool();
}
} // namespace

QByteArray ProgressText::writeBytes(const Content& content)
{
    auto selection = [](qint32 v) { return Amf3Value::number(v); };
    auto amount = [](double v) { return Amf3Value::number(v); };
    auto flag = [](bool v) { return Amf3Value::boolean(v); };
    Amf3Writer writer;
    // The order of these calls is the format, as nothing in the bytes names the items. readBytes
    // has to take them in the same sequence.
    writer.writeValue(sparseArray(content.usedIds, selection));
    writer.writeValue(sparseArray(content.usedIdsFuture, selection));
    writer.writeValue(sparseArray(content.overWriteValues, amount));
    writer.writeValue(sparseArray(content.overWriteValuesFuture, amount));
    writer.writeValue(familyValue(content.family));
    writer.writeValue(familyValue(content.familyFuture));
    writer.writeValue(sparseArray(content.selectedExpenses, flag));
    // Written with writeDouble instead of writeValue, so it has to be fetched with readDouble.
    writer.writeDouble(content.salary);
    return writer.data();
}

QString ProgressText::write(const Content& content)
{
    return QString::fromLatin1(writeBytes(content).toBase64());
}

ProgressText::Parsed ProgressText::read(const QString& text)
{
    // Checked before decoding, so at most 65536 characters, about 48 KB of bytes, reach the
    // reader.
    if (text.size() > kMaxTextLength)
        throw std::runtime_error("progress text too long: " + std::to_string(text.size()) + " characters");
    // Without the abort option Qt skips characters outside the Base64 alphabet and decodes the
    // rest, so a damaged text would yield shifted bytes instead of an error.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("progress text is not Base64");
    return readBytes(*decoded);
}

ProgressText::Parsed ProgressText::readBytes(const QByteArray& bytes)
{
    Amf3Reader reader(bytes);
    Parsed parsed;
    Content& c = parsed.content;
    // Each readValue call moves the reader on, so these statements cannot be reordered. The result
    // is local until the end: a throw at any step hands the caller nothing half read.
    c.usedIds = readSparse<qint32>(reader.readValue(), readSelection);
    c.usedIdsFuture = readSparse<qint32>(reader.readValue(), readSelection);
    c.overWriteValues = readSparse<double>(reader.readValue(), readAmount);
    c.overWriteValuesFuture = readSparse<double>(reader.readValue(), readAmount);
    c.family = readFamily(reader.readValue());
    c.familyFuture = readFamily(reader.readValue());
    refuseImpossibleAges(c.family);
    refuseImpossibleAges(c.familyFuture);
    // Missing uids do not throw; the caller gets the remaining content and decides by this flag
    // whether to take the families.
    parsed.familiesHaveUids = haveUids(c.family) && haveUids(c.familyFuture);
    c.selectedExpenses = readSparse<bool>(reader.readValue(), readFlag);
    c.salary = reader.readDouble();
    return parsed;
}
