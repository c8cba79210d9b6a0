#include "wizard/stageComponents/FamilyEditor.h"

#include "services/FamilyDAO.h"

#include <algorithm>

bool FamilyEditor::canAddChild(const FamilyDAO& family)
{
    const auto young = std::count_if(family.vecFamilyMembers.begin(), family.vecFamilyMembers.end(),
                                     [](const FamilyMemberDAO& member) { return member.age < CHILD_AGE_LIMIT; });
    return young < qsizetype(FamilyDAO::MAX_CHILDS);
}
