#include "services/FamilyDAO.h"
#include "wizard/stageComponents/FamilyEditor.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A family of these ages; a negative age marks a partner of that age.
FamilyDAO familyOfAges(std::initializer_list<double> ages)
{
    FamilyDAO family;
    for (double age : ages) {
        FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
        member.age = std::abs(age);
        member.isPartner = age < 0;
        family.vecFamilyMembers.push_back(member);
    }
    return family;
}

TEST(FamilyEditorLimit, ChildrenMayBeAddedWhileFewerThanFiveMembersAreNotThePartner)
{
    const struct
    {
        std::initializer_list<double> ages;
        bool canAdd;
    } cases[] = {
        {{}, true},
        {{3, 5, 7, 9}, true},
        {{3, 5, 7, 9, 11}, false},
        {{35, 3, 5, 7, 9}, true},       // an adult partner does not count
        {{29.9, 3, 5, 7, 9}, false},    // a young partner does
        {{30, 31, 40, 50, 60, 70}, true},
        {{-25, 3, 5, 7, 9}, true},      // a partner of 25 is no child
        {{-25, 3, 5, 7, 9, 11}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyEditor::addChildAllowed(familyOfAges(c.ages)), c.canAdd);
}

TEST(FamilyEditorLimit, APartnerMayBeAddedOnlyWhileThereIsNone)
{
    const struct
    {
        std::initializer_list<double> ages;
        bool canAdd;
    } cases[] = {
        {{}, true},
        {{3, 5, 29.9}, true},
        {{3, 30}, false},
        {{-25, 3}, false}, // marked the partner, whatever its age
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyEditor::addPartnerAllowed(familyOfAges(c.ages)), c.canAdd);
}

} // namespace
