#include "services/FamilyDAO.h"
#include "wizard/stageComponents/FamilyEditor.h"

#include <gtest/gtest.h>

namespace {

FamilyDAO familyOfAges(std::initializer_list<double> ages)
{
    FamilyDAO family;
    for (double age : ages) {
        FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
        member.age = age;
        family.vecFamilyMembers.push_back(member);
    }
    return family;
}

TEST(FamilyEditorLimit, ChildrenMayBeAddedWhileFewerThanFiveMembersAreUnderThirty)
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(FamilyEditor::canAddChild(familyOfAges(c.ages)), c.canAdd);
}

} // namespace
