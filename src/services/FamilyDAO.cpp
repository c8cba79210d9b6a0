#include "services/FamilyDAO.h"

#include <algorithm>
#include <cmath>

void FamilyDAO::clone(const FamilyDAO& in_FamilyDAO, FamilyDAO& out_FamilyDAO)
{
    std::vector<FamilyMemberDAO> copies;
    copies.reserve(in_FamilyDAO.vecFamilyMembers.size());
    for (const auto& member : in_FamilyDAO.vecFamilyMembers)
        copies.push_back(member.getClone());
    out_FamilyDAO.vecFamilyMembers = std::move(copies);
}

void FamilyDAO::agesFloatToInt(FamilyDAO& inOut_FamilyDAO)
{
    for (auto& member : inOut_FamilyDAO.vecFamilyMembers)
        member.ageFloatToInt();
}

void FamilyDAO::sort()
{
    // NaN would break the strict ordering std::stable_sort needs.
    std::stable_sort(vecFamilyMembers.begin(), vecFamilyMembers.end(),
                     [](const FamilyMemberDAO& a, const FamilyMemberDAO& b) {
                         if (std::isnan(a.age) || std::isnan(b.age))
                             return !std::isnan(a.age) && std::isnan(b.age);
                         return a.age < b.age;
                     });
}
