#include "services/FamilyMemberDAO.h"

#include <QUuid>
#include <cmath>

FamilyMemberDAO FamilyMemberDAO::getUniqueInstance()
{
    FamilyMemberDAO member;
    member.uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    return member;
}

bool FamilyMemberDAO::isSameAgeType(const FamilyMemberDAO& f) const
{
    if (isAdult())
        return f.isAdult();
    if (isStroller())
        return f.isStroller();
    if (isKid())
        return f.isKid();
    if (isTeen())
        return f.isTeen();
    return false;
}

void FamilyMemberDAO::ageFloatToInt()
{
    age = std::floor(age);
}

bool FamilyMemberDAO::operator==(const FamilyMemberDAO& other) const
{
    // NaN ages compare equal here: two unset members are the same member.
    const bool sameAge = age == other.age || (std::isnan(age) && std::isnan(other.age));
    return gender == other.gender && gender.isNull() == other.gender.isNull() && sameAge
        && internalId == other.internalId && isPartner == other.isPartner && uid == other.uid
        && uid.isNull() == other.uid.isNull();
}
