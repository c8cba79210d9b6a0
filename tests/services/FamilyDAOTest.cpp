/*
 * Pins down the value types of the family: age groups, ids, cloning, sorting and cutting ages to
 * whole years, together with the event that announces family changes. An age of NaN stands for one
 * not yet set and runs through the tests as the special case, since it belongs to no group and
 * sorts last.
 */
#include "services/FamilyDAO.h"
#include "services/QuorbEvent.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
FamilyMemberDAO aged(double age)
{
    // Each call takes a fresh uid, so two members of the same age still differ in it.
    FamilyMemberDAO m = FamilyMemberDAO::getUniqueInstance();
    m.age = age;
    return m;
}

TEST(FamilyMemberDAOTest, AgeGroupsHaveTheirBounds)
{
    enum Group { Stroller, Kid, Teen, Adult, None };
    // Lower bounds belong to the group and upper ones do not: 1.99 is still a Stroller and 2
    // already a Kid, 29.9 a Teen and 30 an Adult. NaN fails each comparison and so falls in no
    // group.
    const std::vector<std::pair<double, Group>> cases = {
        {0, Stroller}, {1.99, Stroller}, {2, Kid}, {10.5, Kid}, {11, Teen}, {29.9, Teen}, {30, Adult},
        {std::numeric_limits<double>::quiet_NaN(), None},
    };
    for (const auto& [age, group] : cases) {
        const auto m = aged(age);
        EXPECT_EQ(m.isStroller(), group == Stroller) << age;
        EXPECT_EQ(m.isKid(), group == Kid) << age;
        EXPECT_EQ(m.isTeen(), group == Teen) << age;
        EXPECT_EQ(m.isAdult(), group == Adult) << age;
    }
}

TEST(FamilyMemberDAOTest, SameAgeTypeComparesGroups)
{
    EXPECT_TRUE(aged(5).isSameAgeType(aged(9)));
    EXPECT_FALSE(aged(9).isSameAgeType(aged(11)));
    EXPECT_TRUE(aged(31).isSameAgeType(aged(60)));
    const auto unset = aged(std::numeric_limits<double>::quiet_NaN());
    // Even compared with itself, a member without an age shares no group.
    EXPECT_FALSE(unset.isSameAgeType(unset));
}

TEST(FamilyMemberDAOTest, NewMembersAreUnsetAndUniqueOnesGetFreshIds)
{
    const FamilyMemberDAO plain;
    EXPECT_TRUE(plain.gender.isNull());
    EXPECT_TRUE(std::isnan(plain.age));
    EXPECT_EQ(plain.internalId, 0);
    EXPECT_FALSE(plain.isPartner);
    EXPECT_TRUE(plain.uid.isNull());

    const auto a = FamilyMemberDAO::getUniqueInstance();
    const auto b = FamilyMemberDAO::getUniqueInstance();
    EXPECT_FALSE(a.uid.isEmpty());
    EXPECT_NE(a.uid, b.uid);
}

TEST(FamilyMemberDAOTest, CloneIsEqualAndIndependent)
{
    auto original = aged(4.7);
    original.gender = "f";
    original.internalId = 3;
    auto clone = original.getClone();
    EXPECT_EQ(clone, original);
    clone.age = 40;
    EXPECT_EQ(original.age, 4.7);
    original.ageFloatToInt();
    // The fraction is cut off, not rounded: 4.7 becomes 4.
    EXPECT_EQ(original.age, 4);
}

TEST(FamilyDAOTest, CloneReplacesTheTargetsMembers)
{
    FamilyDAO source;
    source.vecFamilyMembers = {aged(1), aged(2), aged(3)};
    FamilyDAO target;
    target.vecFamilyMembers = {aged(50)};
    // The member of age 50 must vanish, since the target is replaced and not added to.
    FamilyDAO::clone(source, target);
    EXPECT_EQ(target, source);
    target.vecFamilyMembers[0].age = 9;
    EXPECT_EQ(source.vecFamilyMembers[0].age, 1);
}

TEST(FamilyDAOTest, SortOrdersByAgeAndAgesBecomeWhole)
{
    FamilyDAO family;
    // NaN is neither less nor greater than a number, so sorting by a bare less-than would not give
    // a valid order; the sort has to place it on purpose.
    family.vecFamilyMembers = {aged(10), aged(std::numeric_limits<double>::quiet_NaN()), aged(3.5), aged(31)};
    family.sort();
    ASSERT_EQ(family.vecFamilyMembers.size(), 4u);
    EXPECT_EQ(family.vecFamilyMembers[0].age, 3.5);
    EXPECT_EQ(family.vecFamilyMembers[1].age, 10);
    EXPECT_EQ(family.vecFamilyMembers[2].age, 31);
    EXPECT_TRUE(std::isnan(family.vecFamilyMembers[3].age));
    FamilyDAO::agesFloatToInt(family);
    EXPECT_EQ(family.vecFamilyMembers[0].age, 3);
}

TEST(QuorbEventTest, BubblesIsNotCancelableAndCarriesItsArguments)
{
    const QuorbEvent event(QuorbEvent::FAMILY_CHANGED, {1, "x"});
    EXPECT_EQ(event.type(), "QuorbEvent.familyChanged");
    EXPECT_TRUE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_EQ(event.args(), (QVariantList{1, "x"}));
    // The copy must still be a QuorbEvent, or its arguments would be lost with the base type.
    EXPECT_EQ(event.clone()->as<QuorbEvent>()->args(), event.args());
}
} // namespace
