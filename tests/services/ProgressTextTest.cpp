/*
 * Fixes the saved form of the progress by comparing written bytes with hand-built ones and by
 * reading back both good and broken texts. A text is the base64 of eight parts in a fixed order:
 * selections for today and for later, typed values for today and for later, the two families, the
 * selected expenses and the salary. The constants and helpers below build those parts, so a test
 * can replace one and leave the others valid. Reading is all or nothing: a bad part throws
 * std::runtime_error, while unknown keys and bytes after the salary are skipped.
 */
#include "services/ProgressText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();

QByteArray hex(const char* text)
{
    // fromHex skips characters that are not hex digits, so the spaces only help the eye. Names are
    // joined on as plain text between the hex pieces.
    return QByteArray::fromHex(text);
}

// Stands for any of the list-like parts when empty: selections, typed values or selected expenses.
const QByteArray kEmptyArray = hex("09 01 01");
// Names the member class even though the family has no member.
const QByteArray kEmptyFamily =
    hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + hex("10 01 00 1F") + "FamilyMemberDAO";
const QByteArray kNoSalary = hex("BF F0 00 00 00 00 00 00");
// {2 -> 1, 3 -> 10, 4 -> 10}: a single employee's selections after the first set-up.
const QByteArray kSingleSelections = hex("09 01 03 32 04 01 03 33 04 0A 03 34 04 0A 01");
const QByteArray kFamilyFlag = hex("09 01 03 34 03 01");

FamilyMemberDAO member(const char* gender, double age, bool partner, const char* uid, qint32 internalId = 0)
{
    FamilyMemberDAO m;
    // A null pointer gives a null QString, which the tests tell apart from an empty one; it stands
    // for a gender or uid that was never set.
    m.gender = gender ? QString::fromLatin1(gender) : QString();
    m.age = age;
    m.isPartner = partner;
    m.uid = uid ? QString::fromLatin1(uid) : QString();
    m.internalId = internalId;
    return m;
}

ProgressText::Content singleEmployee()
{
    // The counterpart of kSingleSelections and kFamilyFlag: whoever changes the ids here has to
    // change those bytes as well. The salary keeps its default, which is written as kNoSalary.
    ProgressText::Content c;
    c.usedIds = {{2, 1}, {3, 10}, {4, 10}};
    c.usedIdsFuture = c.usedIds;
    c.selectedExpenses = {{4, true}};
    return c;
}

ProgressText::Content richContent()
{
    // Today and later differ in selections, values and family, so a reader that mixed up the two
    // would be caught. The content also covers ids of -1, one as large as 1073741824, a NaN value,
    // a fractional age and a member without a gender.
    ProgressText::Content c;
    c.usedIds = {{0, -1}, {1, 2}, {3, -1}, {4, 22}, {20, 1 << 30}};
    c.usedIdsFuture = {{1, 3}, {4, 20}, {9, -1}};
    c.overWriteValues = {{0, 300}, {3, 99.9}, {5, kNaN}};
    c.overWriteValuesFuture = {{9, 1234.56}, {18, -7}};
    c.family.vecFamilyMembers = {member("m", 5, false, "A-1", 3), member("f", 12.5, false, "B-2"),
                                 member(nullptr, 30, true, "C-3", -1)};
    c.familyFuture.vecFamilyMembers = {member("f", 55, true, "C-3")};
    c.selectedExpenses = {{1, true}, {4, true}, {9, true}};
    c.salary = 3000;
    return c;
}

void expectSameValues(const ProgressText::Values& actual, const ProgressText::Values& expected)
{
    // Equal sizes together with each expected id being found rule out extra entries. ASSERT also
    // stops the helper before at() could throw on a missing id.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [id, value] : expected) {
        ASSERT_TRUE(actual.count(id)) << "id " << id;
        // NaN is not equal to itself, so comparing the two maps directly would report a difference
        // where there is none.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(actual.at(id))) << "id " << id;
        else
            EXPECT_EQ(actual.at(id), value) << "id " << id;
    }
}

void expectSameContent(const ProgressText::Content& actual, const ProgressText::Content& expected)
{
    EXPECT_EQ(actual.usedIds, expected.usedIds);
    EXPECT_EQ(actual.usedIdsFuture, expected.usedIdsFuture);
    expectSameValues(actual.overWriteValues, expected.overWriteValues);
    expectSameValues(actual.overWriteValuesFuture, expected.overWriteValuesFuture);
    EXPECT_EQ(actual.family, expected.family);
    EXPECT_EQ(actual.familyFuture, expected.familyFuture);
    EXPECT_EQ(actual.selectedExpenses, expected.selectedExpenses);
    // Plain equality, which a NaN salary would fail even when both sides hold it.
    EXPECT_EQ(actual.salary, expected.salary);
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

TEST(ProgressTextTest, WritesTheSingleEmployeeAfterTheFirstSetupByteForByte)
{
    const QByteArray expected = kSingleSelections + kSingleSelections + kEmptyArray + kEmptyArray + kEmptyFamily
        + kEmptyFamily + kFamilyFlag + kNoSalary;
    // Compared as spaced hex so that a failure prints readable bytes; the same bytes are then
    // checked in their base64 form.
    EXPECT_EQ(ProgressText::writeBytes(singleEmployee()).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(ProgressText::write(singleEmployee()), base64(expected));
    expectSameContent(ProgressText::read(base64(expected)).content, singleEmployee());
}

TEST(ProgressTextTest, TypedValuesAndSalaryTakeTheirNumberKinds)
{
    ProgressText::Content c;
    // A whole number, a fraction and NaN side by side, so that each way of writing a typed value
    // occurs once. The salary takes eight bytes even when it is whole, as here.
    c.overWriteValues = {{0, 700}, {1, 99.9}, {2, kNaN}};
    c.salary = 3000;
    const QByteArray typed = hex("09 07 01 04 85 3C 05 40 58 F9 99 99 99 99 9A 05 7F F8 00 00 00 00 00 00");
    const QByteArray expected = kEmptyArray + kEmptyArray + typed + kEmptyArray + kEmptyFamily + kEmptyFamily
        + kEmptyArray + hex("40 A7 70 00 00 00 00 00");
    EXPECT_EQ(ProgressText::writeBytes(c).toHex(' '), expected.toHex(' '));
    expectSameContent(ProgressText::readBytes(expected).content, c);
}

TEST(ProgressTextTest, ReadingWhatWasWrittenGivesEverythingBack)
{
    const auto parsed = ProgressText::read(ProgressText::write(richContent()));
    expectSameContent(parsed.content, richContent());
    EXPECT_TRUE(parsed.familiesHaveUids);
    // Negative ids have to keep their sign, and a gender that was never set has to come back null
    // and not as an empty string.
    EXPECT_EQ(parsed.content.family.vecFamilyMembers[2].internalId, -1);
    EXPECT_TRUE(parsed.content.family.vecFamilyMembers[2].gender.isNull());
}

TEST(ProgressTextTest, DenseArrayWithUndefinedHolesReadsLikeTheSparseForm)
{
    // [undefined, null, 1, 10, 10]
    const QByteArray denseSelections = hex("09 0B 01 00 01 04 01 04 0A 04 0A");
    const QByteArray bytes = denseSelections + kSingleSelections + kEmptyArray + kEmptyArray + kEmptyFamily
        + kEmptyFamily + kFamilyFlag + kNoSalary;
    expectSameContent(ProgressText::readBytes(bytes).content, singleEmployee());
}

TEST(ProgressTextTest, KeysThatAreNoDecimalIdsAreIgnored)
{
    // {"x": 1, "03": 2, "-1": 3, "4294967296": 4, "7": 5.9 (a double), "8": null}
    const QByteArray selections = hex("09 01 03") + "x" + hex("04 01 05") + "03" + hex("04 02 05") + "-1"
        + hex("04 03 15") + "4294967296" + hex("04 04 03") + "7" + hex("05 40 17 99 99 99 99 99 9A 03") + "8"
        + hex("01 01");
    const QByteArray bytes = selections + kEmptyArray + kEmptyArray + kEmptyArray + kEmptyFamily + kEmptyFamily
        + kEmptyArray + kNoSalary;
    const auto content = ProgressText::readBytes(bytes).content;
    EXPECT_EQ(content.usedIds, (ProgressText::Selections{{7, 5}}));
}

TEST(ProgressTextTest, MembersAreMatchedByNameAndMissingOnesKeepTheirInitialValue)
{
    // One member listing only age and gender, in that order; no uid.
    const QByteArray family = hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + hex("10 03 00 1F")
        + "FamilyMemberDAO" + hex("0A 23 04 07") + "age" + hex("0D") + "gender" + hex("04 07 06 03") + "m";
    const QByteArray bytes = kEmptyArray + kEmptyArray + kEmptyArray + kEmptyArray + family + kEmptyFamily
        + kEmptyArray + kNoSalary;
    // The reader has to go by the member names listed in the data. Going by a fixed order would
    // put the age of 7 in the wrong place.
    const auto parsed = ProgressText::readBytes(bytes);
    ASSERT_EQ(parsed.content.family.vecFamilyMembers.size(), 1u);
    const auto& m = parsed.content.family.vecFamilyMembers[0];
    EXPECT_EQ(m.age, 7);
    EXPECT_EQ(m.gender, "m");
    EXPECT_EQ(m.internalId, 0);
    EXPECT_FALSE(m.isPartner);
    EXPECT_TRUE(m.uid.isNull());
    // One member without a uid is enough to turn this off, and the empty second family does not
    // make up for it.
    EXPECT_FALSE(parsed.familiesHaveUids);
}

TEST(ProgressTextTest, BytesAfterTheSalaryAreIgnored)
{
    // The reader stops once it has the salary, so whatever follows has no effect.
    const QByteArray bytes = ProgressText::writeBytes(richContent()) + hex("DE AD BE EF");
    expectSameContent(ProgressText::readBytes(bytes).content, richContent());
}

TEST(ProgressTextTest, EveryTruncationFails)
{
    // All or nothing: a text that ends anywhere before the end of the salary,
    // after the families included, yields nothing.
    const QByteArray bytes = ProgressText::writeBytes(richContent());
    // The cut is made on the bytes and the rest is encoded afresh, so each text is proper base64
    // and the failure comes from the missing content. The full length is left out because it must
    // read.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ProgressText::read(base64(bytes.left(length))), std::runtime_error) << length << " bytes";
}

TEST(ProgressTextTest, PartsOfTheWrongKindFail)
{
    const QByteArray familyOfNull = hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + hex("10 03 00 1F")
        + "FamilyMemberDAO" + hex("01");
    const QByteArray familyOfStranger = hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers"
        + hex("10 03 00 1F") + "FamilyMemberDAO" + hex("0A 13 07") + "Foo" + hex("07") + "uid" + hex("06 03") + "x";
    const QByteArray wrongClass = hex("0A 13 07") + "Foo" + hex("21") + "vecFamilyMembers" + hex("10 01 00 01");
    const QByteArray membersAsArray = hex("0A 13 13") + "FamilyDAO" + hex("21") + "vecFamilyMembers" + kEmptyArray;
    // Swaps the first part, the present family or the selected expenses and keeps the rest valid,
    // so that a failure can be put down to the one odd part.
    auto text = [&](const QByteArray& first, const QByteArray& family, const QByteArray& flags) {
        return first + kEmptyArray + kEmptyArray + kEmptyArray + family + kEmptyFamily + flags + kNoSalary;
    };
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"selections that are null", text(hex("01"), kEmptyFamily, kEmptyArray)},
        {"selections that are a family", text(kEmptyFamily, kEmptyFamily, kEmptyArray)},
        {"a selection that is a string", text(hex("09 03 01 06 03 61"), kEmptyFamily, kEmptyArray)},
        {"a family that is null", text(kEmptyArray, hex("01"), kEmptyArray)},
        {"a family that is an array", text(kEmptyArray, kEmptyArray, kEmptyArray)},
        {"a family of another class", text(kEmptyArray, wrongClass, kEmptyArray)},
        {"family members in an array", text(kEmptyArray, membersAsArray, kEmptyArray)},
        {"a null member", text(kEmptyArray, familyOfNull, kEmptyArray)},
        {"a member of another class", text(kEmptyArray, familyOfStranger, kEmptyArray)},
        {"a flag that is a number", text(kEmptyArray, kEmptyFamily, hex("09 03 01 04 01"))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(ProgressText::read(base64(bytes)), std::runtime_error) << name;
}

// A member no family can have: the progress is damaged as a whole.
TEST(ProgressTextTest, MembersOfImpossibleAgesFailAndTheOldestAndYoungestRead)
{
    const struct
    {
        double age;
        bool readable;
    } cases[] = {{0, true}, {120, true}, {-50, false}, {-0.5, false}, {120.5, false}, {kNaN, false},
                 {std::numeric_limits<double>::infinity(), false}};
    for (const auto& c : cases) {
        for (bool future : {false, true}) {
            ProgressText::Content content = richContent();
            FamilyDAO& family = future ? content.familyFuture : content.family;
            // Added behind members that are fine, so the check has to reach the last one, and it
            // has to do so in the present family and in the later one alike.
            family.vecFamilyMembers.push_back(member("f", c.age, false, "D-4"));
            // Writing stands outside the expectation and must not throw: an impossible age is
            // written without complaint and refused only on reading.
            const QString text = ProgressText::write(content);
            if (c.readable)
                EXPECT_NO_THROW(ProgressText::read(text)) << c.age << " future " << future;
            else
                EXPECT_THROW(ProgressText::read(text), std::runtime_error) << c.age << " future " << future;
        }
    }
}

TEST(ProgressTextTest, TextsThatAreNoBase64OrTooLongFail)
{
    // The starting point for two of the cases, which spoil a text that would otherwise read.
    const QString valid = ProgressText::write(singleEmployee());
    // The last case adds as many characters as the limit allows to a text that already has some,
    // so it passes the limit whatever its value is.
    const std::vector<std::pair<const char*, QString>> cases = {
        {"empty", QString()},
        {"outside the alphabet", QStringLiteral("@@@@")},
        {"non-Latin characters", valid.left(8) + QStringLiteral("€") + valid.mid(8)},
        {"too long", valid + QString(ProgressText::kMaxTextLength, u'A')},
    };
    for (const auto& [name, text] : cases)
        EXPECT_THROW(ProgressText::read(text), std::runtime_error) << name;
}
} // namespace
