#pragma once

#include "services/FamilyMemberDAO.h"

#include <QtGlobal>
#include <vector>

// A family as an ordered list of members: the partner and the children.
class FamilyDAO
{
public:
    // The most children a family holds. The calculator and the wizard keep to
    // it; the pension service does not check it.
    static constexpr quint32 MAX_CHILDS = 5;

    std::vector<FamilyMemberDAO> vecFamilyMembers;

    // Replaces the target's members by copies of the source's (uids kept).
    static void clone(const FamilyDAO& in_FamilyDAO, FamilyDAO& out_FamilyDAO);
    static void agesFloatToInt(FamilyDAO& inOut_FamilyDAO);

    // By age, ascending; members of unset age go last.
    void sort();

    bool operator==(const FamilyDAO& other) const = default;
};
