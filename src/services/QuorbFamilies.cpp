/*
 * Keeps two member lists in step: a member added to or removed from today's list is carried into
 * the one at the pension start, by age shift and by uid, while changes to the later list stay
 * there. build() and add() fill both lists through addToday(), and syncFuture() makes the later
 * one anew from today's. Household ids are derived from the lists on every call, so none is stored
 * that could go stale.
 */
#include "services/QuorbFamilies.h"

#include "quorbmath/api/ChildVO.h"
#include "quorbmath/api/MasterData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Only "w" gives "f"; any other code, an empty one included, gives "m".
QString memberGender(const QString& recordSex)
{
    return recordSex == QLatin1String("w") ? QStringLiteral("f") : QStringLiteral("m");
}

std::vector<FamilyMemberDAO>::iterator memberAt(FamilyDAO& family, int index)
{
    if (index < 0 || size_t(index) >= family.vecFamilyMembers.size())
        throw std::out_of_range("No family member at position " + std::to_string(index));
    return family.vecFamilyMembers.begin() + index;
}

// The partner of a new member is 31, whatever age was asked for.
constexpr double ADDED_PARTNER_AGE = 31;
// The record's partner enters with the age cut to whole decades, 2 to 50.
constexpr int PARTNER_DECADE = 10;
constexpr int YOUNGEST_PARTNER_AGE = 2;
constexpr int OLDEST_PARTNER_AGE = 50;
constexpr quint32 FAMILY_ID_PER_ADULT = 10;

} // namespace

quint32 QuorbFamilies::numAdults(bool future) const
{
    const auto& members = family(future).vecFamilyMembers;
    // Several partners still count as one: the result is never above 2.
    return std::any_of(members.begin(), members.end(), [](const auto& m) { return m.isPartner; }) ? 2 : 1;
}

quint32 QuorbFamilies::numChildren(bool future) const
{
    // A partner is an adult of the household whatever the age says.
    const auto& members = family(future).vecFamilyMembers;
    return quint32(
        std::count_if(members.begin(), members.end(), [](const auto& m) { return !m.isPartner && !m.isAdult(); }));
}

quint32 QuorbFamilies::familyId(bool future) const
{
    return calcFamilyID(numAdults(future), numChildren(future));
}

quint32 QuorbFamilies::calcFamilyID(quint32 numAdults, quint32 numChildren)
{
    // The cap on children keeps the last digit clear of the next adult step: 2 adults with 3
    // children give 23, 1 adult with 7 children gives 15.
    return FAMILY_ID_PER_ADULT * numAdults + std::min<quint32>(FamilyDAO::MAX_CHILDS, numChildren);
}

// Only appends, so the caller has to empty both families first.
void QuorbFamilies::build(const MasterData& record, quint32 years)
{
    for (const ChildVO& child : record.children()) {
        FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
        member.gender = memberGender(child.sex());
        member.age = child.age();
        addToday(member, years);
    }
    if (record.inRelationship()) {
        FamilyMemberDAO partner = FamilyMemberDAO::getUniqueInstance();
        const int decades = record.marriagePartnerAge() / PARTNER_DECADE;
        // An age of 47 becomes 40, 63 becomes 60 and is capped at 50, 7 becomes 0 and is raised to
        // 2.
        partner.age = std::min(OLDEST_PARTNER_AGE, std::max(YOUNGEST_PARTNER_AGE, PARTNER_DECADE * decades));
        partner.gender = memberGender(record.marriagePartnerSex());
        partner.isPartner = true;
        addToday(partner, years);
    }
}

// Ages edited only in the later list are lost here too, since each member is cloned from today's.
void QuorbFamilies::syncFuture(quint32 years)
{
    std::vector<FamilyMemberDAO> atStart;
    for (const auto& member : family(false).vecFamilyMembers) {
        FamilyMemberDAO clone = agedClone(member, years);
        // With 7 years to go a child of 10 is 17 and stays; with 8 it is 18 and drops out.
        // Partners stay at any age.
        if (clone.isPartner || clone.age < AGE_TRESHOLD)
            atStart.push_back(std::move(clone));
    }
    family(true).vecFamilyMembers = std::move(atStart);
}

void QuorbFamilies::add(double age, int gender, bool future, quint32 years)
{
    if (gender < 1 || gender > 4)
        throw std::invalid_argument("Unknown family member code " + std::to_string(gender));
    FamilyMemberDAO member = FamilyMemberDAO::getUniqueInstance();
    member.gender = (gender == 1 || gender == 3) ? QStringLiteral("m") : QStringLiteral("f");
    member.isPartner = gender >= 3;
    member.age = member.isPartner ? ADDED_PARTNER_AGE : age;
    // For the pension start the age is taken as the age then, with no years added.
    if (future)
        family(true).vecFamilyMembers.push_back(member);
    else
        addToday(member, years);
}

void QuorbFamilies::remove(int index, bool future)
{
    FamilyDAO& members = family(future);
    const auto position = memberAt(members, index);
    // Copied before erase(), which invalidates the iterator it is read through.
    const QString uid = position->uid;
    members.vecFamilyMembers.erase(position);
    // Null uids are skipped because they would match every later member that has none.
    if (!future && !uid.isNull())
        std::erase_if(family(true).vecFamilyMembers, [&uid](const auto& m) { return m.uid == uid; });
}

void QuorbFamilies::editAge(int index, double age, bool future)
{
    // An edit of today's age reaches the later list only with the next syncFuture().
    memberAt(family(future), index)->age = age;
}

void QuorbFamilies::replace(FamilyDAO&& today, FamilyDAO&& atStart)
{
    _families = {std::move(today), std::move(atStart)};
}

void QuorbFamilies::clear()
{
    _families = {};
}

FamilyMemberDAO QuorbFamilies::agedClone(const FamilyMemberDAO& member, quint32 years)
{
    FamilyMemberDAO clone = member.getClone();
    clone.age += years;
    return clone;
}

void QuorbFamilies::addToday(const FamilyMemberDAO& member, quint32 years)
{
    FamilyMemberDAO clone = agedClone(member, years);
    family(false).vecFamilyMembers.push_back(member);
    if (clone.isPartner || clone.age < AGE_TRESHOLD)
        family(true).vecFamilyMembers.push_back(std::move(clone));
}
